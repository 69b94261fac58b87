/*
 * Keeps the undo and redo logs and the enabled state of their two menu entries in step, so a
 * change to a log also updates the entries it affects.
 */
#include "core/move_log.h"

namespace cw {

namespace {

void SetEnabled(Table& t, MenuEntry& entry, bool enabled) {
    // The host hears only of real changes, not of each logged record.
    if (entry.enabled == enabled) return;
    entry.enabled = enabled;
    t.host.MenuChanged();
}

}  // namespace

void LogMove(Table& t, const MoveRecord& r) {
    t.UndoLog.push_back(r);
    SetEnabled(t, t.Menu.mnuUndo, true);
    // During a redo the log still holds the steps left to replay, so it must survive.
    if (!t.Redoing) {
        t.RedoLog.clear();
        SetEnabled(t, t.Menu.mnuRedo, false);
    }
}

void LogMove(Table& t, int kind, int card, int from, int to) {
    LogMove(t, MoveRecord{static_cast<int16_t>(kind), static_cast<int16_t>(card),
                          static_cast<int16_t>(from), static_cast<int16_t>(to)});
}

void PushRedo(Table& t, const MoveRecord& r) {
    t.RedoLog.push_back(r);
    SetEnabled(t, t.Menu.mnuRedo, true);
}

void ClearMoveLogs(Table& t) {
    t.UndoLog.clear();
    t.RedoLog.clear();
    SyncUndoMenu(t);
}

void SyncUndoMenu(Table& t) {
    SetEnabled(t, t.Menu.mnuUndo, !t.UndoLog.empty());
    SetEnabled(t, t.Menu.mnuRedo, !t.RedoLog.empty());
}

}  // namespace cw
