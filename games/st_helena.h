#pragma once

#include "core/table.h"

namespace cw {

void DealStHelena(Table& t);
// Takes back a move from one foundation row's far side while the first deal lasts.
void StHelenaAfterMove(Table& t);
// During the first deal a card may not go to the foundation row on the far side.
bool StHelenaMoveRefused(const Table& t, int card, int from, int to);
void StHelenaTableClicked(Table& t, double x, double y);
// Gathers the twelve piles and deals them round again; the move log starts afresh.
void GatherAndRedeal(Table& t);

}  // namespace cw
