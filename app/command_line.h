#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "session/commands.h"

namespace cw {

constexpr const char* ProgramVersion = "2.0a";

enum class Command { Window, PrintDeal, Solve, Paths, Help, Version };

struct CommandLine {
    Command command = Command::Window;
    int game = 0;  // 0 when none was given
    std::optional<uint32_t> deal;
    std::string dataDir;
    OptionSettings options;
    std::optional<double> seconds;
    std::optional<std::size_t> memoryMiB;
    bool stats = false;
    bool quitAfterFirstPaint = false;
    // Test-only: how long the first window stays once shown before the program quits.
    std::optional<double> quitAfterShown;
    // Test-only: the seed of random play on the table opened by --game.
    std::optional<uint64_t> playRandomly;
};

struct ParsedCommandLine {
    CommandLine line;
    std::string error;  // one line; the program then exits with status 2
};

// The program's arguments without its own name.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

// Whether the arguments ask for a command that runs before any window system starts.
bool AsksForWindowlessCommand(const std::vector<std::string>& args);

// Whether some argument starts with a single '-', as the toolkit's own options do.
bool HasToolkitOptions(const std::vector<std::string>& args);

// The --help text, made from the table of options.
std::string HelpText();

}  // namespace cw
