#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/table.h"

namespace cw {

enum class Verdict { Winnable, Lost, Unknown };

// One thing the player does, as the move input takes it.
enum class ActionKind : uint8_t {
    Drag,         // press on `card`, release over pile `toPile`
    Press,        // press and release on `card`, or on pile `fromPile`'s place when card is 0
    DoubleClick,  // a double click on `card`
    ReDeal,       // the table's redeal button
};

struct SolverMove {
    ActionKind kind = ActionKind::Drag;
    int16_t card = 0;
    int16_t fromPile = 0;
    // A drag's target; for the other kinds, where the pressed card lay after the move.
    int16_t toPile = 0;
    bool operator==(const SolverMove&) const = default;
};

struct SolverLimits {
    // CPU time of the searching thread, not wall time: a paused search spends none.
    double cpuSeconds = 10.0;
    std::size_t memoryBytes = std::size_t{256} << 20;
};

// Shared with the thread that asked: cancel stops the search at its next position, paused
// holds it (spending no CPU) until cleared or cancelled.
struct SolverControl {
    std::atomic<bool> cancel{false};
    std::atomic<bool> paused{false};
};

enum class StopReason { None, Time, Memory, Cancelled, Chance };

struct SolverResult {
    Verdict verdict = Verdict::Unknown;
    // Winnable: the whole solution, checked by a replay on a fresh copy of the position.
    std::vector<SolverMove> moves;
    // Unknown: the first move towards the most promising position seen, when there is one.
    std::optional<SolverMove> guess;
    StopReason stop = StopReason::None;
    uint64_t positions = 0;
    // Most cards gathered towards the win in any position the search reached.
    int bestProgress = 0;
    // The most the search held in memory at once.
    std::size_t peakBytes = 0;
};

// Searches the position of `position` (left untouched) with the game's own rules on a table of
// the search's own. Safe to call from any thread while `position` is not changed meanwhile.
SolverResult Solve(const Table& position, const SolverLimits& limits = {},
                   SolverControl* control = nullptr);

// Plays one move on a table through the move input. True when the pressed card was where the
// move expects it and the press took it. For a press, `pickedUp` tells whether it picked a
// card up before the release.
bool PlayMove(Table& t, const SolverMove& m, bool* pickedUp = nullptr);

}  // namespace cw
