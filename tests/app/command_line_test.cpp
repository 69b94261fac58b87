#include "app/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace cw {
namespace {

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

TEST(CommandLine, ReadsWhatIsGiven) {
    ParsedCommandLine p =
        ParseCommandLine({"--game", "La Belle Lucie", "--deal=4294967295", "--print-deal",
                          "--option", "RuleType=1", "--option=AutoPlay=0", "--data-dir", "/x"});
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.line.command, Command::PrintDeal);
    EXPECT_EQ(p.line.game, 23);
    EXPECT_EQ(p.line.deal, 4294967295u);
    EXPECT_EQ(p.line.dataDir, "/x");
    EXPECT_EQ(p.line.options, (OptionSettings{{"RuleType", "1"}, {"AutoPlay", "0"}}));

    p = ParseCommandLine(Words("--game 11 --deal 7 --solve --seconds 2.5"));
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.line.command, Command::Solve);
    EXPECT_EQ(p.line.game, 11);
    EXPECT_EQ(p.line.seconds, 2.5);
    EXPECT_EQ(p.line.memoryMiB, std::nullopt);
    EXPECT_FALSE(p.line.stats);

    p = ParseCommandLine(Words("--stats --game 11 --memory=1024 --solve"));
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.line.command, Command::Solve);
    EXPECT_EQ(p.line.memoryMiB, 1024u);
    EXPECT_TRUE(p.line.stats);
    EXPECT_EQ(ParseCommandLine(Words("--game 1 --solve --memory 1048576")).line.memoryMiB,
              1048576u);

    p = ParseCommandLine(Words("--game 1 --quit-after-shown 3"));
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.line.quitAfterShown, 3.0);

    p = ParseCommandLine(Words("--game freecell --deal 1"));
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.line.command, Command::Window);
    EXPECT_EQ(p.line.game, 11);

    EXPECT_EQ(ParseCommandLine({}).line.command, Command::Window);
    EXPECT_EQ(ParseCommandLine(Words("--bogus --help")).line.command, Command::Window);
    EXPECT_EQ(ParseCommandLine(Words("--game 1 --print-deal --help")).line.command, Command::Help);
    EXPECT_EQ(ParseCommandLine(Words("--version")).line.command, Command::Version);
    EXPECT_EQ(ParseCommandLine(Words("--paths --data-dir d")).line.command, Command::Paths);
}

TEST(CommandLine, RefusesBadArgumentsWithOneLine) {
    for (const char* args : {
             "--bogus",
             "stray",
             "-x",
             "--game",
             "--game 0",
             "--game 31",
             "--game Klondyke",
             "--game 1 --game 2",
             "--deal 5",
             "--game 1 --deal 0",
             "--game 1 --deal 4294967296",
             "--game 1 --deal -3",
             "--game 1 --deal 12x",
             "--game 1 --deal +4",
             "--print-deal",
             "--game 1 --print-deal --solve",
             "--game 1 --print-deal --paths",
             "--game 1 --option KingOnly=0",
             "--game 1 --print-deal --option KingOnly",
             "--game 1 --print-deal --option =1",
             "--game 1 --print-deal --seconds 5",
             "--game 1 --solve --seconds 0",
             "--game 1 --solve --seconds -1",
             "--game 1 --solve --seconds nan",
             "--game 1 --solve --seconds 3s",
             "--game 1 --solve --memory",
             "--game 1 --solve --memory 0",
             "--game 1 --solve --memory -1",
             "--game 1 --solve --memory 64.5",
             "--game 1 --solve --memory 64M",
             "--game 1 --solve --memory 1048577",
             "--game 1 --solve --memory 99999999999999999999999",
             "--game 1 --solve --memory 64 --memory 64",
             "--game 1 --print-deal --memory 64",
             "--game 1 --deal 3 --memory 64",
             "--game 1 --solve --stats=yes",
             "--game 1 --solve --stats --stats",
             "--game 1 --print-deal --stats",
             "--stats",
             "--help=yes",
             "--data-dir=",
             "--game 1 --print-deal --quit-after-first-paint",
             "--game 1 --quit-after-shown 0",
             "--game 1 --quit-after-shown",
             "--paths --quit-after-shown 3",
         }) {
        ParsedCommandLine p = ParseCommandLine(Words(args));
        EXPECT_NE(p.error, "") << args;
        EXPECT_EQ(p.error.find('\n'), std::string::npos) << args;
    }
}

TEST(CommandLine, WindowlessCommandsAreSeenBeforeTheToolkitStarts) {
    EXPECT_TRUE(AsksForWindowlessCommand(Words("--game 1 --print-deal")));
    EXPECT_TRUE(AsksForWindowlessCommand(Words("--version --bogus")));
    EXPECT_FALSE(AsksForWindowlessCommand(Words("--game 1 --deal 5")));
    EXPECT_FALSE(AsksForWindowlessCommand(Words("--data-dir --help-me")));
    EXPECT_TRUE(HasToolkitOptions(Words("-platform offscreen --game 1")));
    EXPECT_FALSE(HasToolkitOptions(Words("--game 1 -")));
}

TEST(CommandLine, HelpListsEveryOptionButTheHiddenOne) {
    const std::string help = HelpText();
    for (const char* option :
         {"--game NAME", "--deal N", "--data-dir DIR", "--print-deal", "--solve", "--seconds S",
          "--memory MiB", "--stats", "--option KEY=VALUE", "--paths", "--help", "--version"})
        EXPECT_NE(help.find(std::string("\n  ") + option + " "), std::string::npos) << option;
    EXPECT_NE(help.find("prints the help file found and the data folder the program would use"),
              std::string::npos);
    EXPECT_NE(help.find("at most S s of CPU time (10 by default)"), std::string::npos);
    EXPECT_NE(
        help.find("at most MiB mebibytes (" + std::to_string(DefaultSolveMiB) + " by default)"),
        std::string::npos);
    EXPECT_EQ(help.find("quit-after"), std::string::npos);
    EXPECT_NE(help.find("Exit status: 0"), std::string::npos);
}

}  // namespace
}  // namespace cw
