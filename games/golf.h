#pragma once

#include "core/table.h"

namespace cw {

void DealGolf(Table& t);
// Every press on the Golf table: a tableau top card to the waste, or the stock's top card over.
void GolfClick(Table& t, int card, int x, int y);

}  // namespace cw
