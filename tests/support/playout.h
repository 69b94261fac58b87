#pragma once

#include <cstdint>
#include <string>

#include "core/table.h"

namespace cw::test {

struct PlayoutResult {
    int steps = 0;
    int moves = 0;        // steps that changed the undo log
    std::string failure;  // empty when every invariant held
};

// Plays `steps` random actions through the move input (drags of single cards and runs, double
// clicks, presses on the stock and on empty places) mixed with Undo and Redo, checking the
// model's invariants after every step. Stops early when the game ends.
PlayoutResult RandomPlayout(Table& t, uint64_t seed, int steps, bool checkInvariants = true);

// The round trip of every game's playout: random play with the invariants checked after each
// step and at least minMoves moves made, then Undo of everything gives back the position before
// the first logged move and Redo of everything the end. Empty when all held, else what failed.
std::string PlayoutRoundTrip(Table& t, uint64_t seed, int steps, int minMoves = 10);

// From the end of play: Undo of everything gives back `start` and Redo of everything the end,
// and the invariants hold. Empty when all held, else what failed.
std::string UndoRedoRoundTrip(Table& t, const std::string& start);

// Undoes every logged move; returns the number of Undo commands it took.
int UndoAll(Table& t);
int RedoAll(Table& t);

// Where a press lands on a card: a few pixels inside its visible corner.
void PressPoint(const Table& t, int card, int& x, int& y);
// A press and release of the left button at a point, and on a card at its press point.
void Click(Table& t, int x, int y);
void ClickCard(Table& t, int card);

}  // namespace cw::test
