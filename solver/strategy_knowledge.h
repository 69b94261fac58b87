#pragma once

#include <vector>

#include "core/table.h"
#include "solver/solver.h"

namespace cw {

// In a one-deck game whose tableau cards leave only for foundations built up in suit, every
// card must go home after the card below it in its suit and after every card that lies over it
// on its pile. True when that order has a ring (no card of the ring can be the first of it to go
// home), or when a card the foundations must start from lies on the tableau and no empty
// foundation takes it from there: either way the game is lost.
bool HomeOrderBroken(const Table& t);

// The moves that would take the stock's or the waste's top card home: a drag onto every
// foundation. Which of them the rules take is for the move input to say.
std::vector<SolverMove> HomeCandidates(const Table& t);

}  // namespace cw
