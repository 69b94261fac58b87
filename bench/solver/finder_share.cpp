// Runs the background search of Winnable Deals Only alone, as the window runs it while the list
// for the game and options is short, and prints the share of one core it took over the run: the
// process's CPU time over the wall time. Options whose list is empty keep it searching all the
// way (Klondike with AutoPlay and King Only both off, by default). On a busy machine the lowest
// priority alone keeps it near nothing; --normal-priority shows what its rests hold it to when
// the processor is free.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "core/silent_table.h"
#include "session/commands.h"
#include "session/winnable_deals.h"

namespace {

double ProcessCpuSeconds() {
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    auto seconds = [](const timeval& v) {
        return static_cast<double>(v.tv_sec) + static_cast<double>(v.tv_usec) * 1e-6;
    };
    return seconds(used.ru_utime) + seconds(used.ru_stime);
}

}  // namespace

int main(int argc, char** argv) {
    int game = 1;
    double seconds = 120;
    cw::OptionSettings options;
    bool optionsGiven = false;
    bool lowest = true;
    for (int i = 1; i < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--normal-priority") {
            lowest = false;
            --i;
            continue;
        }
        std::string v = i + 1 < argc ? argv[i + 1] : "";
        if (a == "--game") {
            game = std::atoi(v.c_str());
        } else if (a == "--seconds") {
            seconds = std::atof(v.c_str());
        } else if (a == "--option" && v.find('=') != std::string::npos) {
            options.emplace_back(v.substr(0, v.find('=')), v.substr(v.find('=') + 1));
            optionsGiven = true;
        } else {
            std::fprintf(stderr,
                         "usage: cardwright_finder_share [--game G] [--option KEY=VALUE]... "
                         "[--seconds S] [--normal-priority]\n");
            return 2;
        }
    }
    if (!optionsGiven && game == 1) options = {{"AutoPlay", "0"}, {"KingOnly", "0"}};
    cw::SilentTable s;
    std::string problem = cw::SetUpCommandTable(s, game, options);
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuSeconds();
    std::size_t proven = 0;
    {
        cw::WinnableDealFinder finder(s.table, 7, 4.0, lowest);
        finder.SetWanted(true);
        while (std::chrono::steady_clock::now() - start < std::chrono::duration<double>(seconds)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            proven += finder.TakeProven().size();
        }
        std::printf("%d searches, %zu proven\n", finder.Tried(), proven);
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = ProcessCpuSeconds() - cpuStart;
    std::printf("%.1f s of CPU in %.1f s: %.1f%% of one core\n", cpu, wall, 100.0 * cpu / wall);
    return 0;
}
