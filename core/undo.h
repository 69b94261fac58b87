#pragma once

#include "core/table.h"

namespace cw {

void LogMove(Table& t, int kind, int card, int from, int to);
void LogMove(Table& t, const MoveRecord& r);
void PushRedo(Table& t, const MoveRecord& r);
void Undo(Table& t);
void Redo(Table& t);
// Empties both logs and disables Undo and Redo.
void ClearMoveLogs(Table& t);
// How many times Undo can be chosen before the log is empty: a block, a round or a pair is one
// step, and a card turned up goes back with the move that exposed it.
int UndoSteps(const Table& t);
// Sets the enabled state of Undo and Redo from the logs.
void SyncUndoMenu(Table& t);

}  // namespace cw
