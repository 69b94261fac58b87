#pragma once

#include "core/table.h"

namespace cw {

void DealStrategy(Table& t);
// Puts the stock's top card on the tableau pile p, or on the pile at (x, y) when p is 0.
void PlaceStockCard(Table& t, int p, int x, int y);
void StrategyPress(Table& t, int card, int x, int y);
// An Ace on top of the stock goes to the first empty foundation.
void PlayStockAce(Table& t);
// Once the stock is used up: everything that can go home goes, then the win or the loss.
void FinishStrategy(Table& t);
// The win test: false always, since FinishStrategy reports the result itself.
bool StrategyEnded(Table& t);

}  // namespace cw
