#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include "support/shell_command.h"
#include "support/temp_folder.h"

namespace {

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the built program as a player's shell would, with no display of any kind.
ProgramRun RunProgram(const std::string& args) {
    cw::test::TempFolder folder;
    const std::string errPath = folder.Path("stderr.txt");
    const std::string command = "cd '" + folder.Path() +
                                "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                                CARDWRIGHT_PROGRAM + "' " + args + " 2>'" + errPath + "'";
    const cw::test::ShellRun shell = cw::test::RunShell(command);
    ProgramRun run;
    run.status = shell.status;
    run.out = shell.out;
    std::ifstream err(errPath);
    std::stringstream text;
    text << err.rdbuf();
    run.err = text.str();
    // Nothing may be left behind: no settings file, no saved game, no lock.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        ++files;
    if (files != 1) run.err += "files were written";
    return run;
}

TEST(Program, PrintsTheSameDealOnEveryRunWithoutADisplay) {
    ProgramRun first = RunProgram("--game FreeCell --deal 11982 --print-deal --data-dir .");
    ProgramRun second = RunProgram("--print-deal --deal=11982 --game=11");
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.err, "");
    EXPECT_EQ(first.out, second.out);
    EXPECT_EQ(first.out.rfind("FreeCell, deal 11982, options: AutoPlay=-1 KingOnly=-1\n1: ", 0), 0u)
        << first.out;
    // One line for each of the sixteen piles.
    int lines = 0;
    for (char c : first.out) lines += c == '\n';
    EXPECT_EQ(lines, 1 + 16);

    ProgramRun other = RunProgram("--game FreeCell --deal 11983 --print-deal");
    EXPECT_NE(other.out, first.out);
}

TEST(Program, HelpAndVersionNeedNoDisplay) {
    ProgramRun help = RunProgram("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--print-deal"), std::string::npos);
    ProgramRun version = RunProgram("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "Cardwright 2.0a\n");
}

// The --stats line's positions and peak MiB; nullopt when the text is not that one line.
struct StatsLine {
    double cpu = 0;
    unsigned long long positions = 0;
    double peakMiB = 0;
};
std::optional<StatsLine> ReadStatsLine(const std::string& err) {
    static const std::regex shape(
        R"(search: ([0-9]+\.[0-9]{3}) s CPU, ([0-9]+) positions, ([0-9]+\.[0-9]) MiB peak\n)");
    std::smatch m;
    if (!std::regex_match(err, m, shape)) return std::nullopt;
    return StatsLine{std::stod(m[1]), std::stoull(m[2]), std::stod(m[3])};
}

TEST(Program, SolveStatsGoToStderrOnlyWhenAsked) {
    ProgramRun plain = RunProgram("--game FreeCell --deal 1 --solve");
    ProgramRun counted = RunProgram("--game FreeCell --deal 1 --solve --stats --memory 64");
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(plain.err, "");
    EXPECT_EQ(counted.status, 0) << counted.err;
    EXPECT_EQ(counted.out, plain.out);
    EXPECT_EQ(counted.out.rfind("winnable\n", 0), 0u) << counted.out;
    const std::optional<StatsLine> stats = ReadStatsLine(counted.err);
    ASSERT_TRUE(stats) << counted.err;
    EXPECT_GT(stats->positions, 0u);
    EXPECT_GT(stats->peakMiB, 0.0);
    EXPECT_LE(stats->peakMiB, 64.0);

    // A cap far below what the deal needs: the search gives up within it, and says so.
    ProgramRun capped =
        RunProgram("--game FreeCell --deal 38 --option KingOnly=-1 --solve --memory 1 --stats");
    EXPECT_EQ(capped.status, 0) << capped.err;
    EXPECT_EQ(capped.out.rfind("unknown\n", 0), 0u) << capped.out;
    const std::optional<StatsLine> tight = ReadStatsLine(capped.err);
    ASSERT_TRUE(tight) << capped.err;
    EXPECT_LE(tight->peakMiB, 1.0);
}

TEST(Program, BadArgumentsExitWithTwoAndOneLine) {
    for (const char* args :
         {"--bogus", "--game 99", "--game 1 --deal 0 --print-deal",
          "--game 11 --deal 1 --solve --memory 0", "--game 11 --deal 1 --solve --memory lots",
          "--game 11 --deal 1 --print-deal --stats", "--game 21 --print-deal --option NumTrunk=16",
          "--game Klondike --print-deal --option NumTrunk=15", "stray"}) {
        ProgramRun run = RunProgram(args);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_EQ(run.out, "") << args;
        ASSERT_FALSE(run.err.empty()) << args;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << args << ": " << run.err;
    }
}

}  // namespace
