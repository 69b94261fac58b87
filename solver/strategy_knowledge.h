#pragma once

#include "core/table.h"

namespace cw {

// In a one-deck game whose tableau cards leave only for foundations built up in suit, every
// card must go home after the card below it in its suit and after every card that lies over it
// on its pile. True when that order has a ring (no card of the ring can be the first of it to go
// home), or when a card the foundations must start from lies on the tableau and no empty
// foundation takes it from there, or (where the record says the stock's cards go only home or
// onto the tableau) when the stock's cards cannot all find a pile to lie on for good: in each
// case the game is lost.
bool HomeOrderBroken(const Table& t);

}  // namespace cw
