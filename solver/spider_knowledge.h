#pragma once

#include "core/table.h"

namespace cw {

// Where a card lifted from the tableau lands only on the next higher card of its suit, or, a
// King, on an empty pile, and the game is won only with every card but the Kings lying on the
// next higher card of its suit: every card not yet there must itself be lifted once, after the
// card lying on its landing card and, while it lies face down, after the card lying on it. True
// when those needs make a ring, so that none of the cards in it can be lifted first, or wait
// for a card that lies on its own landing card and so never leaves it: the game is lost.
bool LiftsMakeARing(const Table& t);

}  // namespace cw
