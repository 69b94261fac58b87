#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/silent_table.h"
#include "solver/solver.h"

namespace cw {

// What a command without a window prints, and its exit status: 0 done, 2 bad arguments (err
// then holds one line).
struct CommandOutput {
    int status = 0;
    std::string out;
    std::string err;
    // --solve: "search: 0.412 s CPU, 183452 positions, 21.3 MiB peak", for --stats.
    std::string stats;
};

constexpr double DefaultSolveSeconds = 10;
constexpr std::size_t DefaultSolveMiB = SolverLimits{}.memoryBytes >> 20;

// --option KEY=VALUE pairs in the order given.
using OptionSettings = std::vector<std::pair<std::string, std::string>>;

// Sets up game on the silent table with the game's default options, changed by `options`
// (flags as 1, -1 or 0). Empty when done, else what is wrong with an option.
std::string SetUpCommandTable(SilentTable& s, int game, const OptionSettings& options);

// "Klondike, deal 7, options: AutoPlay=-1 KingOnly=-1" (options: none, for a game without).
std::string DealHeading(const Table& t);

// One line per pile in pile-number order, "3: 5C 4D* 3S", bottom card first.
std::string PilesText(const Table& t);

// --print-deal: the heading, then the piles as dealt.
CommandOutput PrintDeal(int game, uint32_t number, const OptionSettings& options);

// --solve: the verdict ("winnable", "lost" or "unknown"), the heading, then for a winnable
// deal one move per line as MoveText writes it. The search gets `seconds` of CPU time and may
// hold `memoryMiB` mebibytes.
CommandOutput SolveDeal(int game, uint32_t number, const OptionSettings& options, double seconds,
                        std::size_t memoryMiB = DefaultSolveMiB);

}  // namespace cw
