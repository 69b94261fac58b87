#include "support/redeal_playout.h"

#include "support/fixtures.h"
#include "support/playout.h"

namespace cw::test {

namespace {

std::string StartOfLog(Table& t) {
    UndoAll(t);
    std::string start = Snapshot(t);
    RedoAll(t);
    return start;
}

}  // namespace

std::string PlayoutAcrossRedeals(Table& t, uint64_t seed, int steps, int* redeals, int* moves) {
    std::string start = StartOfLog(t);
    int redealsSeen = 0;
    int movesSeen = 0;
    for (int step = 0; step < steps && !t.GameOver; ++step) {
        int before = t.RedealsDone;
        PlayoutResult r = RandomPlayout(t, seed * 100003 + static_cast<uint64_t>(step), 1);
        if (!r.failure.empty()) return "step " + std::to_string(step) + ": " + r.failure;
        movesSeen += r.moves;
        if (t.RedealsDone != before) {
            ++redealsSeen;
            if (!t.RedoLog.empty()) return "a redeal left moves to redo";
            start = StartOfLog(t);
        }
    }
    if (redeals) *redeals = redealsSeen;
    if (moves) *moves = movesSeen;
    return UndoRedoRoundTrip(t, start);
}

}  // namespace cw::test
