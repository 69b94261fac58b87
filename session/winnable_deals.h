#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "core/random_source.h"
#include "core/table.h"
#include "solver/solver.h"

namespace cw {

// Proves deal numbers of one game winnable, with the table's options, in the background while
// the list of proven numbers for them runs short. It is a guest on the player's computer: one
// search at a time, at the lowest priority, within the window's memory cap, resting three
// times as long as each search took, and paused while the window's own searches run.
class WinnableDealFinder {
public:
    // Candidates are drawn from `seed`; each gets `secondsEach` of search. Off, lowestPriority
    // leaves the thread at the program's own priority, for tests on a busy machine, where a
    // thread at the lowest may wait minutes for its turn.
    WinnableDealFinder(const Table& options, uint64_t seed, double secondsEach = 4.0,
                       bool lowestPriority = true);
    WinnableDealFinder(const WinnableDealFinder&) = delete;
    WinnableDealFinder& operator=(const WinnableDealFinder&) = delete;
    ~WinnableDealFinder();

    // Searches only while wanted.
    void SetWanted(bool wanted);
    // The numbers proven since the last call, in the order found.
    std::vector<uint32_t> TakeProven();
    // Paused by the window (while it is hidden, say) and while its own searches run.
    void SetPaused(bool paused);
    void SetYielding(bool yielding);
    // While held back, proven numbers are kept and not handed over, as if none were proven yet.
    void HoldBack(bool hold) { heldBack_ = hold; }
    // For tests: runs on the search thread, under the lock, whenever it has found the stop flag
    // clear and is about to sleep until it is wanted.
    void SetSleepHook(std::function<void()> hook);
    // Searches finished so far.
    int Tried() const { return tried_.load(); }
    // The search thread's CPU time so far, in seconds.
    double CpuSeconds() const;
    // Whether the finder searches with these options.
    bool SameOptions(const Table& t) const {
        return t.GameNumber == game_ && static_cast<const PlayOptions&>(t) == options_;
    }

private:
    void Run();
    void UpdatePause();

    int game_;
    PlayOptions options_;
    Size tableSize_;
    RandomSource random_;
    double secondsEach_;
    bool lowestPriority_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    SolverControl control_;
    std::atomic<int> tried_{0};
    std::atomic<bool> heldBack_{false};
    std::atomic<bool> paused_{false};
    std::atomic<bool> yielding_{false};
    std::atomic<double> cpuSeconds_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool wanted_ = false;
    std::vector<uint32_t> proven_;
    std::function<void()> sleepHook_;
};

}  // namespace cw
