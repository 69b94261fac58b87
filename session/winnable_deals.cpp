#include "session/winnable_deals.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <chrono>

#include "core/silent_table.h"
#include "games/dispatch.h"
#include "session/session.h"
#include "session/solver_runner.h"
#include "solver/solver.h"

namespace cw {

namespace {

double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The calling thread runs only when nothing else wants the processor: SCHED_IDLE where the
// system allows it, and the weakest nice value in any case.
void LowestPriority() {
    sched_param none{};
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &none);
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
}

// The rest after each search, as a multiple of its CPU time: a quarter of one core over time.
constexpr double RestPerSecond = 3.0;

}  // namespace

WinnableDealFinder::WinnableDealFinder(const Table& options, uint64_t seed, double secondsEach,
                                       bool lowestPriority)
    : game_(options.GameNumber),
      options_(options),
      tableSize_(options.host.TableSize()),
      random_(seed),
      secondsEach_(secondsEach),
      lowestPriority_(lowestPriority) {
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
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void WinnableDealFinder::Run() {
    if (lowestPriority_) LowestPriority();
    while (!stop_) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] {
                if (stop_ || wanted_) return true;
                if (sleepHook_) sleepHook_();
                return false;
            });
            if (stop_) return;
        }
        // Laying the deal out counts as well as the search.
        const double started = ThreadCpuSeconds();
        uint32_t number = random_.PickDealNumber();
        SilentTable s;
        s.host.SizeTable(tableSize_.width, tableSize_.height);
        SetUpGame(s.table, game_);
        static_cast<PlayOptions&>(s.table) = options_;
        s.table.Lib.SetOffSet(s.table.FaceUpOffset);
        DealNumberOn(s.table, number);
        SolverResult r = Solve(
            s.table, {.cpuSeconds = secondsEach_, .memoryBytes = WindowSearchMemory}, &control_);
        const double spent = ThreadCpuSeconds() - started;
        cpuSeconds_ = ThreadCpuSeconds();
        ++tried_;
        std::unique_lock<std::mutex> lock(mutex_);
        if (r.verdict == Verdict::Winnable) proven_.push_back(number);
        wake_.wait_for(lock, std::chrono::duration<double>(RestPerSecond * spent),
                       [this] { return stop_.load(); });
    }
}

void WinnableDealFinder::SetWanted(bool wanted) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        wanted_ = wanted;
    }
    wake_.notify_all();
}

void WinnableDealFinder::SetPaused(bool paused) {
    paused_ = paused;
    UpdatePause();
}

void WinnableDealFinder::SetYielding(bool yielding) {
    yielding_ = yielding;
    UpdatePause();
}

void WinnableDealFinder::UpdatePause() {
    control_.paused = paused_ || yielding_;
}

double WinnableDealFinder::CpuSeconds() const {
    return cpuSeconds_.load();
}

void WinnableDealFinder::SetSleepHook(std::function<void()> hook) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        sleepHook_ = std::move(hook);
    }
    // A thread asleep already runs the hook as it goes back to sleep.
    wake_.notify_all();
}

std::vector<uint32_t> WinnableDealFinder::TakeProven() {
    if (heldBack_) return {};
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<uint32_t> taken;
    taken.swap(proven_);
    return taken;
}

}  // namespace cw
