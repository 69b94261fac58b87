#pragma once

#include "core/table.h"

namespace cw {

void DealLaBelleLucie(Table& t);
void DealShamrocks(Table& t);
// Shamrocks: a King dealt above a card of its own suit is moved to the bottom of its fan.
void SinkKings(Table& t);
// La Belle Lucie: the fans are gathered, mixed and dealt again three to a fan.
void RedealFans(Table& t);
void LaBelleLucieTableClicked(Table& t, double x, double y);
// La Belle Lucie's press handler: in click mode a fan's top card goes to the first fan it fits.
void LaBelleLuciePress(Table& t, int card, int x, int y);
void ClickToFan(Table& t);

}  // namespace cw
