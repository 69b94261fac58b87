#pragma once

#include "core/table.h"

namespace cw {

void DealFourteenOut(Table& t);
void DealFivePiles(Table& t);

// The cards of a drop that make a pair go to the discard pile together.
void RemoveDroppedPair(Table& t);
void RemovePairThenCheckNoPairs(Table& t);

void FivePilesStockClicked(Table& t);
void FivePilesPress(Table& t, int card, int x, int y);
// A King on top of a pile other than the discard pile goes to the discard pile alone.
void DiscardKing(Table& t, int king);
// Reports the loss when the stock is empty and no King or pair is left among the top cards.
void CheckNoPairs(Table& t);

}  // namespace cw
