#include "app/command_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "games/catalogue.h"
#include "store/ini_file.h"

namespace cw {

namespace {

// A tebibyte: past it the count is surely a typing slip.
constexpr std::size_t MaxMemoryMiB = 1 << 20;

static_assert(DefaultSolveSeconds == 10 && DefaultSolveMiB == 256,
              "the help of --seconds and --memory names these defaults");

enum class Id {
    Game,
    Deal,
    DataDir,
    PrintDeal,
    Solve,
    Seconds,
    Memory,
    Stats,
    Option,
    Paths,
    Help,
    Version,
    QuitAfterFirstPaint,
    QuitAfterShown,
    PlayRandomly
};

struct OptionSpec {
    Id id;
    const char* name;
    const char* value;  // nullptr for an option without a value
    const char* help;   // nullptr keeps it out of --help
    bool windowless = false;
};

constexpr OptionSpec Options[] = {
    {Id::Game, "game", "NAME", "opens the table of game NAME or NUMBER (1-30)"},
    {Id::Deal, "deal", "N", "deals number N (1-4294967295) of that game"},
    {Id::DataDir, "data-dir", "DIR", "keeps the settings file and the saved games in DIR"},
    {Id::PrintDeal, "print-deal", nullptr,
     "prints the deal of --game and --deal, one line per pile, and exits", true},
    {Id::Solve, "solve", nullptr,
     "searches the deal of --game and --deal and prints its verdict and moves", true},
    {Id::Seconds, "seconds", "S",
     "with --solve: gives the search at most S s of CPU time (10 by default)"},
    {Id::Memory, "memory", "MiB",
     "with --solve: gives the search at most MiB mebibytes (256 by default)"},
    {Id::Stats, "stats", nullptr,
     "with --solve: prints its CPU time, positions and peak memory on stderr"},
    {Id::Option, "option", "KEY=VALUE",
     "with --print-deal or --solve: sets a game option (NumTrunk=15, KingOnly=0)"},
    {Id::Paths, "paths", nullptr,
     "prints the help file found and the data folder the program would use", true},
    {Id::Help, "help", nullptr, "prints this help and exits", true},
    {Id::Version, "version", nullptr, "prints the version and exits", true},
    {Id::QuitAfterFirstPaint, "quit-after-first-paint", nullptr, nullptr},
    {Id::QuitAfterShown, "quit-after-shown", "S", nullptr},
    {Id::PlayRandomly, "play-randomly", "SEED", nullptr},
};

const OptionSpec* FindOption(std::string_view name) {
    for (const OptionSpec& o : Options)
        if (name == o.name) return &o;
    return nullptr;
}

// "--name" or "--name=value": the name and, after '=', the value.
bool SplitArgument(const std::string& arg, std::string_view& name,
                   std::optional<std::string>& inlineValue) {
    if (arg.size() < 3 || arg.compare(0, 2, "--") != 0) return false;
    std::string_view rest(arg);
    rest.remove_prefix(2);
    size_t eq = rest.find('=');
    name = rest.substr(0, eq);
    if (eq != std::string_view::npos) inlineValue = std::string(rest.substr(eq + 1));
    return true;
}

int ParseGame(const std::string& text) {
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (!text.empty() && ec == std::errc() && end == text.data() + text.size())
        return n >= 1 && n <= GameCount ? n : 0;
    for (const GameRecord& g : Games())
        if (ini::EqualNoCase(text, g.name)) return g.number;
    return 0;
}

std::optional<double> ParseSeconds(const std::string& text) {
    double s = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), s);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (!std::isfinite(s) || s <= 0) return std::nullopt;
    return s;
}

std::optional<std::size_t> ParseMemory(const std::string& text) {
    std::size_t mib = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), mib);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (mib < 1 || mib > MaxMemoryMiB) return std::nullopt;
    return mib;
}

std::string Dashed(const OptionSpec& o) {
    return std::string("--") + o.name;
}

// Records one option; an error text when its value is wrong.
std::string Apply(CommandLine& line, const OptionSpec& o, const std::string& value,
                  std::vector<Command>& commands, std::vector<Id>& seen) {
    bool repeated = false;
    for (Id id : seen) repeated = repeated || id == o.id;
    if (repeated && o.id != Id::Option) return Dashed(o) + " is given twice";
    seen.push_back(o.id);
    switch (o.id) {
        case Id::Game:
            line.game = ParseGame(value);
            if (line.game == 0) return "unknown game: " + value;
            break;
        case Id::Deal:
            line.deal = ParseDealNumber(value);
            if (!line.deal) return "--deal needs a number from 1 to 4294967295, not " + value;
            break;
        case Id::DataDir:
            if (value.empty()) return "--data-dir needs a folder";
            line.dataDir = value;
            break;
        case Id::Seconds:
            line.seconds = ParseSeconds(value);
            if (!line.seconds) return "--seconds needs a number of seconds above 0, not " + value;
            break;
        case Id::Memory:
            line.memoryMiB = ParseMemory(value);
            if (!line.memoryMiB)
                return "--memory needs a whole number of MiB from 1 to " +
                       std::to_string(MaxMemoryMiB) + ", not " + value;
            break;
        case Id::Stats:
            line.stats = true;
            break;
        case Id::Option: {
            size_t eq = value.find('=');
            if (eq == 0 || eq == std::string::npos) return "--option needs KEY=VALUE, not " + value;
            line.options.emplace_back(value.substr(0, eq), value.substr(eq + 1));
            break;
        }
        case Id::PrintDeal:
            commands.push_back(Command::PrintDeal);
            break;
        case Id::Solve:
            commands.push_back(Command::Solve);
            break;
        case Id::Paths:
            commands.push_back(Command::Paths);
            break;
        case Id::Help:
            commands.push_back(Command::Help);
            break;
        case Id::Version:
            commands.push_back(Command::Version);
            break;
        case Id::QuitAfterFirstPaint:
            line.quitAfterFirstPaint = true;
            break;
        case Id::QuitAfterShown:
            line.quitAfterShown = ParseSeconds(value);
            if (!line.quitAfterShown)
                return "--quit-after-shown needs a number of seconds above 0, not " + value;
            break;
        case Id::PlayRandomly: {
            uint64_t seed = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
            if (value.empty() || ec != std::errc() || end != value.data() + value.size())
                return "--play-randomly needs a seed, not " + value;
            line.playRandomly = seed;
            break;
        }
    }
    return "";
}

bool Has(const std::vector<Command>& commands, Command c) {
    for (Command x : commands)
        if (x == c) return true;
    return false;
}

// The combinations that make no sense.
std::string Check(const CommandLine& line) {
    bool deals = line.command == Command::PrintDeal || line.command == Command::Solve;
    if (deals && line.game == 0) return "--print-deal and --solve need --game";
    if (line.deal && line.game == 0) return "--deal needs --game";
    if (!line.options.empty() && !deals) return "--option goes with --print-deal or --solve";
    if (line.seconds && line.command != Command::Solve) return "--seconds goes with --solve";
    if (line.memoryMiB && line.command != Command::Solve) return "--memory goes with --solve";
    if (line.stats && line.command != Command::Solve) return "--stats goes with --solve";
    if (line.quitAfterFirstPaint && line.command != Command::Window)
        return "--quit-after-first-paint opens a window";
    if (line.quitAfterShown && line.command != Command::Window)
        return "--quit-after-shown opens a window";
    if (line.playRandomly && (line.command != Command::Window || line.game == 0))
        return "--play-randomly needs the window of --game";
    return "";
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine result;
    CommandLine& line = result.line;
    std::vector<Command> commands;
    std::vector<Id> seen;
    auto fail = [&result](std::string text) {
        result.error = std::move(text);
        return result;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view name;
        std::optional<std::string> value;
        if (!SplitArgument(args[i], name, value))
            return fail("unexpected argument " + args[i] + " (see --help)");
        const OptionSpec* o = FindOption(name);
        if (!o) return fail("unknown option --" + std::string(name) + " (see --help)");
        if (o->value && !value) {
            if (i + 1 >= args.size()) return fail(Dashed(*o) + " needs " + o->value);
            value = args[++i];
        } else if (!o->value && value) {
            return fail(Dashed(*o) + " takes no value");
        }
        std::string problem = Apply(line, *o, value.value_or(""), commands, seen);
        if (!problem.empty()) return fail(problem);
    }
    if (Has(commands, Command::Help)) {
        line.command = Command::Help;
        return result;
    }
    if (Has(commands, Command::Version)) {
        line.command = Command::Version;
        return result;
    }
    if (commands.size() > 1) return fail("choose one of --print-deal, --solve and --paths");
    if (!commands.empty()) line.command = commands.front();
    std::string problem = Check(line);
    if (!problem.empty()) return fail(problem);
    return result;
}

bool AsksForWindowlessCommand(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        std::string_view name;
        std::optional<std::string> value;
        if (!SplitArgument(arg, name, value)) continue;
        const OptionSpec* o = FindOption(name);
        if (o && o->windowless) return true;
    }
    return false;
}

bool HasToolkitOptions(const std::vector<std::string>& args) {
    for (const std::string& arg : args)
        if (arg.size() > 1 && arg[0] == '-' && arg[1] != '-') return true;
    return false;
}

std::string HelpText() {
    std::string text =
        "Usage: cardwright [options]\n"
        "Cardwright, 30 patience games. Without a command it opens the game selection window,\n"
        "or with --game the table of that game.\n\nOptions:\n";
    size_t width = 0;
    for (const OptionSpec& o : Options)
        if (o.help) width = std::max(width, Dashed(o).size() + (o.value ? 1 + strlen(o.value) : 0));
    for (const OptionSpec& o : Options) {
        if (!o.help) continue;
        std::string left = Dashed(o) + (o.value ? std::string(" ") + o.value : "");
        text += "  " + left + std::string(width - left.size() + 2, ' ') + o.help + "\n";
    }
    text +=
        "\n--print-deal, --solve, --paths, --help and --version need no display, read and write "
        "no\n"
        "file and use a 1024 x 768 screen with the game's default options.\n"
        "Exit status: 0 done, 2 bad arguments (with a one-line message).\n";
    return text;
}

}  // namespace cw
