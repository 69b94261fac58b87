#pragma once

#include "core/table.h"

namespace cw {

void DealPerpetualMotion(Table& t);
void PerpetualMotionPress(Table& t, int card, int x, int y);
// When the four top cards share a rank they go to the discard pile; true when they went.
bool DiscardFourOfAKind(Table& t);
// The pressed top card (DragCard) goes onto the first pile to its left showing the same rank.
void ClickToMatchingPile(Table& t);
// The redeal button: the four piles, in pile order, become the new face-down stock.
void GatherPiles(Table& t);
void PerpetualMotionRestored(Table& t);

}  // namespace cw
