#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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

TEST(Program, BadArgumentsExitWithTwoAndOneLine) {
    for (const char* args : {"--bogus", "--game 99", "--game 1 --deal 0 --print-deal",
                             "--game 21 --print-deal --option NumTrunk=16",
                             "--game Klondike --print-deal --option NumTrunk=15", "stray"}) {
        ProgramRun run = RunProgram(args);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_EQ(run.out, "") << args;
        ASSERT_FALSE(run.err.empty()) << args;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << args << ": " << run.err;
    }
}

}  // namespace
