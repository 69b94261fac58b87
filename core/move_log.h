#pragma once

#include "core/table.h"

// The recording side of the move logs, below the pile operations that record into them; Undo and
// Redo, which replay the operations, sit above both in core/undo.

namespace cw {

// Appends r to the undo log; a new move (not one Redo replays) empties the redo log.
void LogMove(Table& t, const MoveRecord& r);
void LogMove(Table& t, int kind, int card, int from, int to);
// Hands a step Undo took back to the redo log.
void PushRedo(Table& t, const MoveRecord& r);
// Empties both logs and disables Undo and Redo.
void ClearMoveLogs(Table& t);
// Sets the enabled state of Undo and Redo from the logs.
void SyncUndoMenu(Table& t);

}  // namespace cw
