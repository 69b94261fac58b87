// Runs the solver over a fixed list of deal numbers per game (1..N), one deal per thread: every
// deal with 1 s, then the deals still open with the whole budget (at most --open-cap of them).
// Prints per game the share decided within 1 s and within the budget, the median time to a
// verdict and the most memory one search held. Times are the searching thread's CPU time.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "games/catalogue.h"
#include "solver/solver.h"
#include "support/numbered_deal.h"

namespace {

struct Outcome {
    cw::Verdict verdict = cw::Verdict::Unknown;
    double seconds = 0;
    std::size_t peakBytes = 0;
};

double ThreadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

const char* VerdictName(cw::Verdict v) {
    switch (v) {
        case cw::Verdict::Winnable:
            return "winnable";
        case cw::Verdict::Lost:
            return "lost";
        default:
            return "unknown";
    }
}

}  // namespace

int main(int argc, char** argv) {
    int deals = 200;
    double seconds = 10;
    int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<int> games;
    bool verbose = false;
    int openCap = 1 << 30;
    // To try another search order than the game's own: "best", "depth" or "detours".
    std::string order;
    // The window holds each search to 64 MiB; the default is the solver's own cap.
    std::size_t memoryBytes = cw::SolverLimits{}.memoryBytes;
    // To try a beam of another width than the game's own; -1 keeps the game's.
    int beam = -1;
    double beamShare = -1;
    // The same for the measure's weights; -1000 keeps the game's.
    int inSuit = -1000, stockWorth = -1000, redealWorth = -1000;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&] { return i + 1 < argc ? std::string(argv[++i]) : std::string(); };
        if (a == "--deals")
            deals = std::atoi(next().c_str());
        else if (a == "--seconds")
            seconds = std::atof(next().c_str());
        else if (a == "--threads")
            threads = std::atoi(next().c_str());
        else if (a == "--game") {
            // A number or a game's exact name.
            std::string g = next();
            int number = cw::GameNumberByName(g);
            if (number == 0) number = std::atoi(g.c_str());
            if (!cw::FindGame(number)) {
                std::fprintf(stderr, "no game %s\n", g.c_str());
                return 2;
            }
            games.push_back(number);
        } else if (a == "--open-cap")
            openCap = std::atoi(next().c_str());
        else if (a == "--order")
            order = next();
        else if (a == "--memory")
            memoryBytes = static_cast<std::size_t>(std::atof(next().c_str()) * (1 << 20));
        else if (a == "--beam")
            beam = std::atoi(next().c_str());
        else if (a == "--in-suit")
            inSuit = std::atoi(next().c_str());
        else if (a == "--stock-worth")
            stockWorth = std::atoi(next().c_str());
        else if (a == "--beam-share")
            beamShare = std::atof(next().c_str());
        else if (a == "--redeal-worth")
            redealWorth = std::atoi(next().c_str());
        else if (a == "--verbose")
            verbose = true;
        else {
            std::fprintf(
                stderr,
                "usage: cardwright_solver_run [--deals N] [--seconds S] [--threads J] "
                "[--game G]... [--open-cap N] [--order best|depth|detours] [--memory MiB] "
                "[--beam N] [--beam-share F] [--in-suit N] [--stock-worth N] [--redeal-worth N] "
                "[--verbose]\n");
            return 2;
        }
    }
    for (int g : games)
        if (!cw::FindGame(g)) {
            std::fprintf(stderr, "no such game: %d\n", g);
            return 2;
        }
    if (games.empty())
        for (int g = 1; g <= cw::GameCount; ++g) games.push_back(g);
    std::printf("%-20s %6s %6s %6s %7s %7s %8s %8s %6s\n", "game", "deals", "won", "lost", "<=1s",
                "<=max", "median", "peakMiB", "rerun");
    for (int game : games) {
        std::vector<Outcome> out(static_cast<std::size_t>(deals));
        cw::GameRecord record = *cw::FindGame(game);
        if (order == "best") record.solver.order = cw::SearchOrder::BestFirst;
        if (order == "depth") record.solver.order = cw::SearchOrder::DepthFirst;
        if (order == "detours") record.solver.order = cw::SearchOrder::FewestDetours;
        if (beam >= 0) record.solver.beamWidth = beam;
        if (beamShare >= 0) record.solver.beamShare = beamShare;
        if (inSuit != -1000) record.solver.inSuitWorth = inSuit;
        if (stockWorth != -1000) record.solver.stockWorth = stockWorth;
        if (redealWorth != -1000) record.solver.redealWorth = redealWorth;
        std::mutex printing;
        // Runs the deals of `which` with a budget, one deal per thread.
        auto run = [&](const std::vector<int>& which, double budget) {
            std::atomic<std::size_t> next{0};
            auto work = [&] {
                for (std::size_t k = next++; k < which.size(); k = next++) {
                    int i = which[k];
                    // The fixed list: deal numbers 1..deals.
                    auto number = static_cast<uint32_t>(i + 1);
                    cw::test::NumberedDeal deal(game, number);
                    deal.table.game = &record;
                    double start = ThreadSeconds();
                    cw::SolverResult r =
                        cw::Solve(deal.table, {.cpuSeconds = budget, .memoryBytes = memoryBytes});
                    Outcome& o = out[static_cast<std::size_t>(i)];
                    o.verdict = r.verdict;
                    o.seconds = ThreadSeconds() - start;
                    o.peakBytes = std::max(o.peakBytes, r.peakBytes);
                    if (verbose) {
                        std::lock_guard<std::mutex> lock(printing);
                        std::printf("  %s deal %u %s %.3f s %zu moves %llu positions best %d\n",
                                    cw::GameName(game), number, VerdictName(r.verdict), o.seconds,
                                    r.moves.size(), static_cast<unsigned long long>(r.positions),
                                    r.bestProgress);
                    }
                }
            };
            std::vector<std::thread> pool;
            for (int k = 0; k < threads; ++k) pool.emplace_back(work);
            for (std::thread& th : pool) th.join();
        };
        std::vector<int> all;
        for (int i = 0; i < deals; ++i) all.push_back(i);
        run(all, std::min(1.0, seconds));
        int fast = 0;
        std::vector<int> open;
        for (int i = 0; i < deals; ++i)
            if (out[static_cast<std::size_t>(i)].verdict == cw::Verdict::Unknown)
                open.push_back(i);
            else
                ++fast;
        // The deals still open after 1 s get the whole budget, at most `openCap` of them.
        if (open.size() > static_cast<std::size_t>(openCap))
            open.resize(static_cast<std::size_t>(openCap));
        if (seconds > 1.0) run(open, seconds);
        int won = 0, lost = 0, decided = 0;
        std::vector<double> times;
        std::size_t peak = 0;
        for (const Outcome& o : out) {
            peak = std::max(peak, o.peakBytes);
            if (o.verdict == cw::Verdict::Unknown) continue;
            ++decided;
            (o.verdict == cw::Verdict::Winnable ? won : lost)++;
            times.push_back(o.seconds);
        }
        std::sort(times.begin(), times.end());
        double median = times.empty() ? 0 : times[times.size() / 2];
        std::printf("%-20s %6d %6d %6d %6.1f%% %6.1f%% %7.3fs %8.1f %6zu\n", cw::GameName(game),
                    deals, won, lost, 100.0 * fast / deals, 100.0 * decided / deals, median,
                    static_cast<double>(peak) / (1 << 20), open.size());
        std::fflush(stdout);
    }
    return 0;
}
