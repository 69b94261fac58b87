#include "session/winnable_deals.h"

#include "core/silent_table.h"
#include "games/dispatch.h"
#include "session/session.h"
#include "session/solver_runner.h"
#include "solver/solver.h"

namespace cw {

WinnableDealFinder::WinnableDealFinder(const Table& options, uint64_t seed, double secondsEach)
    : game_(options.GameNumber),
      options_(options),
      tableSize_(options.host.TableSize()),
      random_(seed),
      secondsEach_(secondsEach) {
    thread_ = std::thread([this] { Run(); });
}

WinnableDealFinder::~WinnableDealFinder() {
    {
        // Set under the lock, so that the thread cannot test the flag, miss it and then sleep
        // through the wake-up that follows.
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    control_.cancel = true;
    wanted_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void WinnableDealFinder::Run() {
    while (!stop_) {
        {
            // One proven number in hand is enough until it is taken.
            std::unique_lock<std::mutex> lock(mutex_);
            wanted_.wait(lock, [this] {
                if (stop_ || !proven_) return true;
                if (sleepHook_) sleepHook_();
                return false;
            });
            if (stop_) return;
        }
        uint32_t number = random_.PickDealNumber();
        SilentTable s;
        s.host.SizeTable(tableSize_.width, tableSize_.height);
        SetUpGame(s.table, game_);
        static_cast<PlayOptions&>(s.table) = options_;
        s.table.Lib.SetOffSet(s.table.FaceUpOffset);
        DealNumberOn(s.table, number);
        SolverResult r = Solve(
            s.table, {.cpuSeconds = secondsEach_, .memoryBytes = WindowSearchMemory}, &control_);
        ++tried_;
        std::lock_guard<std::mutex> lock(mutex_);
        if (r.verdict == Verdict::Winnable) {
            proven_ = number;
        } else if (r.bestProgress > bestProgress_) {
            bestProgress_ = r.bestProgress;
            best_ = number;
        }
    }
}

void WinnableDealFinder::SetSleepHook(std::function<void()> hook) {
    std::lock_guard<std::mutex> lock(mutex_);
    sleepHook_ = std::move(hook);
}

std::optional<uint32_t> WinnableDealFinder::TakeProven() {
    if (heldBack_) return std::nullopt;
    std::lock_guard<std::mutex> lock(mutex_);
    std::optional<uint32_t> n = proven_;
    if (n) {
        proven_.reset();
        wanted_.notify_all();
    }
    return n;
}

WinnableDealFinder::Found WinnableDealFinder::TakeBest() {
    if (std::optional<uint32_t> n = TakeProven()) return {*n, true};
    std::lock_guard<std::mutex> lock(mutex_);
    Found f{best_, false};
    best_ = NoDealNumber;
    bestProgress_ = -1;
    return f;
}

}  // namespace cw
