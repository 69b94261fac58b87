#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "core/move_log.h"
#include "core/table.h"

namespace cw {

void Undo(Table& t);
void Redo(Table& t);
// How many times Undo can be chosen before the log is empty: a block, a round or a pair is one
// step, and a card turned up goes back with the move that exposed it.
int UndoSteps(const Table& t);

// A step is what one Undo or one Redo takes from the end of its log. A block and a dealing round
// are logged after their single-card moves, a pair's second card after its first; Undo hands a
// step to the redo log with its parts still before the record that closes it, so that both logs
// read alike.

// The records of the step that ends `log`, the closing record included; 0 when `log` lacks some
// of the parts that record names or holds one of another kind in their place. Neither Undo nor
// Redo goes past such a step.
size_t StepLength(std::span<const MoveRecord> log);

// A card turned up goes back with the move that exposed it: Undo takes the step before such a
// record along with it, while Redo takes the record as a step of its own.
bool UndoTakesStepBefore(const MoveRecord& r);

// The cards of each pile, bottom card first; pile p is piles[p], and piles[0] stays empty.
using PileCards = std::vector<std::vector<int>>;
enum class LogSide { Undo, Redo };

// Whether Undo (for the undo log) or Redo (for the redo log) can take the whole log, step after
// step, starting from these piles: every step has its parts, every card a step moves lies on top
// of the pile it is taken from, and a step that moves a number of top cards finds them there. A
// log that fails would have Undo take cards from inside piles, or Undo and Redo part ways.
bool LogFits(PileCards piles, std::span<const MoveRecord> log, LogSide side);

// The piles as Undo leaves them once it has taken the whole undo log back: where the history
// starts. nullopt where LogFits would refuse the log.
std::optional<PileCards> HistoryStart(PileCards piles, std::span<const MoveRecord> undoLog);

}  // namespace cw
