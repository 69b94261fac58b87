#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "core/silent_table.h"
#include "solver/solver.h"

namespace cw {

// The window's own searches, each on a budget of its own so that the player's machine stays
// free: a verdict shown after every move gives up early and says Unknown, while Hint and Solve,
// asked for, may think longer.
constexpr std::size_t WindowSearchMemory = std::size_t{64} << 20;
constexpr SolverLimits VerdictSearchLimits{.cpuSeconds = 3.0, .memoryBytes = WindowSearchMemory};
constexpr SolverLimits AskedSearchLimits{.cpuSeconds = 10.0, .memoryBytes = WindowSearchMemory};

// One search at a time on a thread of its own, for a window that must never wait for it. The
// position is copied when the search starts, so the table may change at once afterwards.
class SolverRunner {
public:
    SolverRunner() = default;
    SolverRunner(const SolverRunner&) = delete;
    SolverRunner& operator=(const SolverRunner&) = delete;
    ~SolverRunner() { Cancel(); }

    // Cancels any search still running, then searches the position as it is now.
    void Start(const Table& position, const SolverLimits& limits);
    // Stops the search at its next position and waits for its thread; its result is dropped.
    void Cancel();
    // A paused search holds where it is and spends no processor time.
    void SetPaused(bool paused);
    bool Running() const { return thread_.joinable() && !Finished(); }
    // The result of the search last started, once, when it is done.
    std::optional<SolverResult> TakeResult();

private:
    bool Finished() const;

    std::unique_ptr<SilentTable> snapshot_;
    std::unique_ptr<SolverControl> control_;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::optional<SolverResult> result_;
    bool done_ = false;
    bool paused_ = false;
};

}  // namespace cw
