#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "core/random_source.h"
#include "core/table.h"
#include "solver/solver.h"

namespace cw {

// Looks in the background for deal numbers of one game, with the table's options, that the
// solver proves winnable, one ahead of the next New Game.
class WinnableDealFinder {
public:
    // Candidates are drawn from `seed`; each gets `secondsEach` of search.
    WinnableDealFinder(const Table& options, uint64_t seed, double secondsEach = 2.0);
    WinnableDealFinder(const WinnableDealFinder&) = delete;
    WinnableDealFinder& operator=(const WinnableDealFinder&) = delete;
    ~WinnableDealFinder();

    struct Found {
        uint32_t number = NoDealNumber;
        bool proven = false;
    };
    // A proven-winnable number when one is ready (the search for the next one starts at once);
    // otherwise nothing.
    std::optional<uint32_t> TakeProven();
    // The number to deal when waiting is over: a proven one, else the candidate whose search
    // got furthest (most cards home), unproven.
    Found TakeBest();
    void SetPaused(bool paused) { control_.paused = paused; }
    // While held back, a proven number is kept and not handed over, as if none were proven yet.
    void HoldBack(bool hold) { heldBack_ = hold; }
    // For tests: runs on the search thread, under the lock, whenever it has found the stop flag
    // clear and is about to sleep until its proven number is taken.
    void SetSleepHook(std::function<void()> hook);
    // Candidates tried so far, for a progress display.
    int Tried() const { return tried_.load(); }
    // Whether the finder searches with these options.
    bool SameOptions(const Table& t) const {
        return t.GameNumber == game_ && static_cast<const PlayOptions&>(t) == options_;
    }

private:
    void Run();

    int game_;
    PlayOptions options_;
    Size tableSize_;
    RandomSource random_;
    double secondsEach_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    SolverControl control_;
    std::atomic<int> tried_{0};
    std::atomic<bool> heldBack_{false};
    std::mutex mutex_;
    std::condition_variable wanted_;
    std::optional<uint32_t> proven_;
    std::function<void()> sleepHook_;
    uint32_t best_ = NoDealNumber;
    int bestProgress_ = -1;
};

}  // namespace cw
