#include "store/players.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "store/ini_file.h"
#include "store/settings.h"
#include "store/statistics.h"
#include "support/fixtures.h"
#include "support/temp_folder.h"

namespace cw {
namespace {

using test::ReadBytes;
using test::WriteBytes;

const char* const NamePrompt =
    "Please enter a player name.  Settings, statistics, and games are saved for each player.";

class PlayersTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    test::ScriptedHost host;
    std::string path = folder.Path("Cardwrt2.ini");
    SettingsFile settings{path, &host};
    Players players;
    std::vector<std::string> calls;  // what the saved-games callbacks were asked

    std::string Read(const std::string& section, const std::string& key) {
        return settings.ReadSetting(section, key, "<none>");
    }

    bool Delete() {
        return DeletePlayer(
            players, settings, host,
            [this](int position) {
                calls.push_back("delete " + std::to_string(position) + " keys " +
                                Read("Klondike", PlayerKey(players.CurrentName(), "Wins")));
            },
            [this](int from, int to) {
                calls.push_back("rename " + std::to_string(from) + ">" + std::to_string(to) +
                                " keys " + Read("Klondike", "BobWins"));
            });
    }

    void Store(const std::vector<std::string>& names) {
        Players list;
        for (const auto& name : names) {
            list.PlayerNames.push_back(name);
            list.PlayerSaving.push_back(true);
            list.PlayerStats.push_back(true);
        }
        ASSERT_TRUE(SavePlayers(list, settings));
        for (const auto& name : names) {
            ASSERT_TRUE(settings.WriteInt("Klondike", PlayerKey(name, "Wins"), 5));
            ASSERT_TRUE(settings.WriteFlag("FreeCell", PlayerKey(name, "AutoPlay"), false));
        }
        LoadPlayers(players, settings, host);
    }
};

TEST_F(PlayersTest, FirstStartAsksForANameAndSavesTheList) {
    host.texts = {"Ann"};
    LoadPlayers(players, settings, host);
    ASSERT_EQ(host.prompts, std::vector<std::string>{NamePrompt});
    EXPECT_EQ(players.PlayerNames, std::vector<std::string>{"Ann"});
    EXPECT_EQ(players.CurrentPlayer, 1);
    EXPECT_TRUE(players.CurrentSaving());
    EXPECT_TRUE(players.CurrentStats());
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_TRUE(SavePlayers(players, settings));
    EXPECT_EQ(ReadBytes(path),
              "[Global]\r\nPlayers=1\r\nPlayer1=Ann\r\nAnnSaving=-1\r\nAnnStats=-1\r\n"
              "Current=1\r\n");
}

TEST_F(PlayersTest, LoadsNamesFlagsAndCurrentWithFallbacks) {
    WriteBytes(path,
               "[Global]\r\nPlayers=3\r\nPlayer1=Ann\r\nPlayer3=Cy=x\r\nAnnSaving=0\r\n"
               "AnnStats=0\r\nNamelessStats=0\r\nCurrent=7\r\n");
    LoadPlayers(players, settings, host);
    EXPECT_TRUE(host.prompts.empty());
    // A name that cannot form keys is kept, with its switches on.
    EXPECT_EQ(players.PlayerNames, (std::vector<std::string>{"Ann", "Nameless", "Cy=x"}));
    EXPECT_EQ(players.PlayerSaving, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(players.PlayerStats, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(players.CurrentPlayer, 1);
}

// A count that no stored name backs would invent players and write them all.
TEST_F(PlayersTest, DamagedPlayerCountIsCutToTheHighestStoredPlayer) {
    struct CountCase {
        const char* what;
        std::string list;
        std::vector<std::string> names;
    };
    const CountCase cases[] = {
        {"far above", "Players=40000\r\nPlayer1=Ann\r\n", {"Ann"}},
        {"beyond 32 bits", "Players=2147483648\r\nPlayer1=Ann\r\n", {"Ann"}},
        {"above 16 bits with names that far",
         "Players=40000\r\nPlayer1=Ann\r\nPlayer3=Cy\r\n",
         {"Ann", "Nameless", "Cy"}},
        {"negative", "Players=-2\r\nPlayer2=Bob\r\n", {"Nameless", "Bob"}},
        {"a little above", "Players=5\r\nPlayer1=Ann\r\nplayer2=Bob\r\n", {"Ann", "Bob"}},
        {"a gap below the highest",
         "Players=3\r\nPlayer1=Ann\r\nPlayer3=Cy\r\n",
         {"Ann", "Nameless", "Cy"}},
        {"not counted in plain decimal",
         "Players=9\r\nPlayer1=Ann\r\nPlayer07=Gus\r\nPlayer 8=Hal\r\nPlayerX=Ix\r\n",
         {"Ann"}},
        {"within the names", "Players=1\r\nPlayer1=Ann\r\nPlayer2=Bob\r\n", {"Ann"}},
        {"a stray key with a huge number",
         "Players=40000\r\nPlayer1=Ann\r\nPlayer999999999=Zed\r\n",
         {"Ann", "Nameless"}},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(path, "[Global]\r\n" + c.list);
        LoadPlayers(players, settings, host);
        EXPECT_EQ(players.PlayerNames, c.names);
        EXPECT_TRUE(host.prompts.empty());
    }
    // Nothing stored behind the count: the first player is asked for.
    WriteBytes(path, "[Global]\r\nPlayers=40000\r\n");
    host.texts = {std::nullopt};
    LoadPlayers(players, settings, host);
    EXPECT_EQ(players.PlayerCount(), 0);
    EXPECT_EQ(host.prompts.size(), 1u);
}

TEST_F(PlayersTest, TenThousandPlayersSurviveARun) {
    constexpr int Many = 10000;
    std::string text = "[Global]\r\nPlayers=" + std::to_string(Many) + "\r\n";
    for (int i = 1; i <= Many; ++i)
        text += "Player" + std::to_string(i) + "=P" + std::to_string(i) + "\r\n";
    text += "Current=9999\r\n";
    WriteBytes(path, text);
    LoadPlayers(players, settings, host);
    ASSERT_EQ(players.PlayerCount(), Many);
    EXPECT_EQ(players.CurrentPlayer, 9999);
    ASSERT_TRUE(SavePlayers(players, settings));
    Players again;
    SettingsFile reread(path, &host);
    LoadPlayers(again, reread, host);
    EXPECT_EQ(again.PlayerNames, players.PlayerNames);
    EXPECT_EQ(again.PlayerNames.back(), "P10000");
    EXPECT_EQ(reread.ReadSetting("Global", "P10000Stats", ""), "-1");
}

// Names the typing rules refuse but a hand edit put there: kept, written back to read the same,
// and never the cause of a key line.
TEST_F(PlayersTest, HandEditedNamesReadBackTheSame) {
    const std::string before =
        "[Global]\r\nPlayers=7\r\nPlayer1=Ann=Eve\r\nPlayer2=[Bob]\r\nPlayer3=;semi\r\n"
        "Player4=\" Ann \"\r\nPlayer5=Cy\r\nPlayer6=\"'q'\"\r\nPlayer7=\"Dee\r\n"
        "CySaving=0\r\nAnnSaving=0\r\nCurrent=4\r\n";
    WriteBytes(path, before);
    LoadPlayers(players, settings, host);
    const std::vector<std::string> names = {"Ann=Eve", "[Bob]", ";semi", " Ann ",
                                            "Cy",      "'q'",   "\"Dee"};
    EXPECT_EQ(players.PlayerNames, names);
    EXPECT_EQ(players.PlayerSaving, (std::vector<bool>{true, true, true, true, false, true, true}));
    EXPECT_EQ(players.CurrentPlayer, 4);
    // Names with blanks around, or in a pair of quotes, go back in double quotes.
    players.PlayerNames.push_back("\tEve");
    players.PlayerNames.push_back("\"x\"");
    players.PlayerSaving.resize(9, true);
    players.PlayerStats.resize(9, true);
    ASSERT_TRUE(SavePlayers(players, settings));
    EXPECT_EQ(ReadBytes(path),
              "[Global]\r\nPlayers=9\r\nPlayer1=Ann=Eve\r\nPlayer2=[Bob]\r\nPlayer3=;semi\r\n"
              "Player4=\" Ann \"\r\nPlayer5=Cy\r\nPlayer6=\"'q'\"\r\nPlayer7=\"Dee\r\n"
              "CySaving=0\r\nAnnSaving=0\r\nCurrent=4\r\nCyStats=-1\r\n\"DeeSaving=-1\r\n"
              "\"DeeStats=-1\r\nPlayer8=\"\tEve\"\r\n"
              "Player9=\"\"x\"\"\r\n");
    EXPECT_TRUE(host.messages.empty());
    Players again;
    LoadPlayers(again, settings, host);
    EXPECT_EQ(again.PlayerNames, players.PlayerNames);

    // Deleting such a player removes no key of another.
    players.CurrentPlayer = 4;
    host.answers = {Answer::Yes};
    ASSERT_TRUE(DeletePlayer(players, settings, host, nullptr, nullptr));
    EXPECT_EQ(Read("Global", "AnnSaving"), "0");
    EXPECT_EQ(Read("Global", "Player4"), "Cy");
}

TEST_F(PlayersTest, SavingIsAllOrNothing) {
    Store({"Ann"});
    const auto before = ReadBytes(path);
    players.PlayerNames.push_back("Bad\nName");
    players.PlayerSaving.push_back(true);
    players.PlayerStats.push_back(true);
    EXPECT_FALSE(SavePlayers(players, settings));
    EXPECT_EQ(ReadBytes(path), before);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Ini File error");
    EXPECT_EQ(host.quits, 1);
}

TEST_F(PlayersTest, StoredNameOf150CharactersReadsAs99) {
    const std::string longName(150, 'n');
    WriteBytes(path, "[Global]\r\nPlayers=1\r\nPlayer1=" + longName + "\r\n");
    LoadPlayers(players, settings, host);
    EXPECT_EQ(players.PlayerNames, std::vector<std::string>{longName.substr(0, 99)});
}

TEST_F(PlayersTest, RefusedFirstNameLeavesTheUnnamedPlayer) {
    host.texts = {std::nullopt};
    LoadPlayers(players, settings, host);
    EXPECT_EQ(players.PlayerCount(), 0);
    EXPECT_EQ(players.CurrentName(), "");
    EXPECT_TRUE(players.CurrentStats());
    ASSERT_TRUE(CountWin(settings, "Klondike", players));
    EXPECT_EQ(Read("Klondike", "Wins"), "1");
    players.SetCurrentSaving(false);
    ASSERT_TRUE(SavePlayers(players, settings));
    EXPECT_EQ(Read("Global", "Players"), "0");
    EXPECT_EQ(Read("Global", "Saving"), "0");

    host.texts = {"Ann"};
    LoadPlayers(players, settings, host);
    EXPECT_EQ(host.prompts.size(), 2u);
    EXPECT_EQ(players.PlayerNames, std::vector<std::string>{"Ann"});
}

TEST_F(PlayersTest, RefusedNamesAreExplainedAndAskedAgain) {
    const std::string refused[] = {
        "A=B",  "[Ann",  "Ann]",    "Ann\nBob", "Ann\rBob",           "   ",
        ";Ann", "'Ann'", "\"Ann\"", "Ann\tBob", std::string(100, 'a')};
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        players = Players{};
        host.messages.clear();
        host.prompts.clear();
        host.texts = {name, "Ann"};
        EXPECT_TRUE(AddPlayer(players, host));
        EXPECT_EQ(players.PlayerNames, std::vector<std::string>{"Ann"});
        EXPECT_EQ(host.prompts.size(), 2u);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_FALSE(host.messages[0].text.empty());
        EXPECT_EQ(host.messages[0].title, "Cardwright");
        EXPECT_EQ(host.messages[0].icon, Icon::Exclamation);
        EXPECT_EQ(host.messages[0].buttons, Buttons::Ok);
    }
}

TEST_F(PlayersTest, AcceptedNamesKeepTheirTextWithoutSurroundingBlanks) {
    const std::pair<std::string, std::string> accepted[] = {
        {"Ann", "Ann"},
        {"  Anne Marie  ", "Anne Marie"},
        {"O'Brien", "O'Brien"},
        {"Zoë", "Zoë"},
        {std::string(99, 'a'), std::string(99, 'a')},
    };
    for (const auto& [typed, kept] : accepted) {
        SCOPED_TRACE(typed);
        players = Players{};
        host.texts = {typed};
        EXPECT_TRUE(AddPlayer(players, host));
        EXPECT_EQ(players.PlayerNames, std::vector<std::string>{kept});
        ASSERT_TRUE(SavePlayers(players, settings));
        Players reloaded;
        LoadPlayers(reloaded, settings, host);
        EXPECT_EQ(reloaded.PlayerNames, std::vector<std::string>{kept});
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(PlayersTest, CancelThenEveAppendsEveAfterTheLastPlayer) {
    Store({"Ann", "Bob"});
    players.CurrentPlayer = 2;
    host.texts = {std::nullopt};
    EXPECT_FALSE(AddPlayer(players, host));
    host.texts = {""};
    EXPECT_FALSE(AddPlayer(players, host));
    EXPECT_EQ(players.PlayerCount(), 2);
    host.texts = {"Eve"};
    EXPECT_TRUE(AddPlayer(players, host));
    EXPECT_EQ(players.PlayerNames, (std::vector<std::string>{"Ann", "Bob", "Eve"}));
    EXPECT_EQ(players.PlayerSaving[2], true);
    EXPECT_EQ(players.PlayerStats[2], true);
    EXPECT_EQ(players.CurrentPlayer, 2);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(Read("Global", "Players"), "2");
}

TEST_F(PlayersTest, ChoosingAPlayerFromTheBox) {
    Store({"Ann", "Bob", "Cy"});
    ChoosePlayer(players, 2);
    EXPECT_EQ(players.CurrentName(), "Cy");
    ChoosePlayer(players, -1);
    ChoosePlayer(players, 3);
    EXPECT_EQ(players.CurrentPlayer, 3);
}

TEST_F(PlayersTest, DeletingBobMovesTheLaterPlayersDown) {
    Store({"Ann", "Bob", "Cy", "Dee"});
    players.CurrentPlayer = 2;
    host.answers = {Answer::Yes};
    ASSERT_TRUE(Delete());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Are you sure you want to delete player Bob?");
    EXPECT_EQ(host.messages[0].title, "Delete Player");
    EXPECT_EQ(host.messages[0].icon, Icon::Question);
    EXPECT_EQ(host.messages[0].buttons, Buttons::YesNo);
    // Saved games go while the keys are still there; renames come after the keys are gone.
    EXPECT_EQ(calls, (std::vector<std::string>{"delete 2 keys 5", "rename 3>2 keys <none>",
                                               "rename 4>3 keys <none>"}));
    EXPECT_EQ(players.PlayerNames, (std::vector<std::string>{"Ann", "Cy", "Dee"}));
    EXPECT_EQ(players.CurrentPlayer, 1);
    EXPECT_EQ(Read("Global", "Players"), "3");
    EXPECT_EQ(Read("Global", "Player1"), "Ann");
    EXPECT_EQ(Read("Global", "Player2"), "Cy");
    EXPECT_EQ(Read("Global", "Player3"), "Dee");
    EXPECT_EQ(Read("Global", "Player4"), "<none>");
    EXPECT_EQ(Read("Global", "Current"), "1");
    EXPECT_EQ(Read("Global", "BobSaving"), "<none>");
    EXPECT_EQ(Read("FreeCell", "BobAutoPlay"), "<none>");
    EXPECT_EQ(Read("Klondike", "CyWins"), "5");
    EXPECT_FALSE(std::filesystem::exists(folder.Path("Tempini.ini")));
}

// With one suffix ending another, player "AnnShow"'s "Stats" would read as "Ann"'s "ShowStats".
TEST(PlayerSuffixes, NoSuffixIsTheEndingOfAnother) {
    for (std::string_view a : PlayerSuffixes)
        for (std::string_view b : PlayerSuffixes) {
            if (a != b) {
                EXPECT_FALSE(a.ends_with(b)) << a << " ends with " << b;
            }
        }
}

TEST_F(PlayersTest, DeletingBobTakesHisViewSwitchesWithHim) {
    Store({"Ann", "Bob"});
    settings.WriteFlag("Global", "BobAnimations", false);
    settings.WriteFlag("Global", "BobDropTargets", false);
    settings.WriteFlag("Global", "AnnAnimations", false);
    players.CurrentPlayer = 2;
    host.answers = {Answer::Yes};
    ASSERT_TRUE(Delete());
    EXPECT_EQ(Read("Global", "BobAnimations"), "<none>");
    EXPECT_EQ(Read("Global", "BobDropTargets"), "<none>");
    EXPECT_EQ(Read("Global", "AnnAnimations"), "0");
}

TEST_F(PlayersTest, AnsweringNoDeletesNothing) {
    Store({"Ann", "Bob"});
    const auto before = ReadBytes(path);
    host.answers = {Answer::No};
    ASSERT_TRUE(Delete());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(players.PlayerCount(), 2);
    EXPECT_EQ(ReadBytes(path), before);
}

TEST_F(PlayersTest, DeletingTheOnlyPlayerAsksForANewOne) {
    Store({"Ann"});
    host.answers = {Answer::Yes};
    host.texts = {"Eve"};
    ASSERT_TRUE(Delete());
    EXPECT_EQ(calls, std::vector<std::string>{"delete 1 keys 5"});
    EXPECT_EQ(players.PlayerNames, std::vector<std::string>{"Eve"});
    EXPECT_TRUE(players.CurrentStats());
    EXPECT_EQ(Read("Global", "Players"), "0");
    ASSERT_TRUE(SavePlayers(players, settings));
    EXPECT_EQ(Read("Global", "Player1"), "Eve");
}

TEST_F(PlayersTest, DeletingWithoutPlayersDoesNothing) {
    ASSERT_TRUE(Delete());
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(calls.empty());
}

TEST_F(PlayersTest, DeletingRobKeepsRobinsKeys) {
    Store({"Rob", "Robin"});
    WriteBytes(path, *ReadBytes(path) +
                         "[Golf]\r\n ROBWINS = 3\r\nrobLosses=1\r\nRobinLosses=4\r\nRobNotes=x\r\n"
                         ";RobWins=2\r\nRob\r\n");
    host.answers = {Answer::Yes};
    ASSERT_TRUE(Delete());
    EXPECT_EQ(players.PlayerNames, std::vector<std::string>{"Robin"});
    EXPECT_EQ(Read("Klondike", "RobinWins"), "5");
    EXPECT_EQ(Read("Global", "RobinSaving"), "-1");
    EXPECT_EQ(Read("Klondike", "RobWins"), "<none>");
    EXPECT_EQ(Read("Global", "RobStats"), "<none>");
    auto text = *ReadBytes(path);
    EXPECT_NE(text.find("[Golf]\r\nRobinLosses=4\r\nRobNotes=x\r\n;RobWins=2\r\nRob\r\n"),
              std::string::npos)
        << text;
}

TEST_F(PlayersTest, TwoPlayersNamedAnnShareTheirKeys) {
    Store({"Ann", "Ann"});
    ChoosePlayer(players, 0);
    ASSERT_TRUE(CountWin(settings, "Klondike", players));
    ChoosePlayer(players, 1);
    ASSERT_TRUE(CountWin(settings, "Klondike", players));
    EXPECT_EQ(ReadWins(settings, "Klondike", "Ann"), 7);

    ChoosePlayer(players, 0);
    host.answers = {Answer::Yes};
    ASSERT_TRUE(Delete());
    EXPECT_EQ(players.PlayerNames, std::vector<std::string>{"Ann"});
    EXPECT_EQ(ReadWins(settings, "Klondike", "Ann"), 0);
    EXPECT_EQ(Read("FreeCell", "AnnAutoPlay"), "<none>");
    EXPECT_EQ(Read("Global", "AnnStats"), "-1");
}

TEST_F(PlayersTest, RemovingKeysCopiesEveryOtherLineUnchanged) {
    const std::string before =
        "\xEF\xBB\xBF; kept\r\nAnnWins=0\r\n[Global]\r\nPlayers=1\r\nAnnSaving=-1\n"
        "junk\r\n\r\n[Klondike]\r\nAnnWins=2\r\nBobWins=1\r\nannbackcolor = 255";
    WriteBytes(path, before);
    players.PlayerNames = {"Ann"};
    players.PlayerSaving = {true};
    players.PlayerStats = {true};
    ASSERT_TRUE(RemovePlayerKeys(players, settings, 1));
    EXPECT_EQ(ReadBytes(path),
              "\xEF\xBB\xBF; kept\r\n[Global]\r\nPlayers=1\r\njunk\r\n\r\n[Klondike]\r\n"
              "BobWins=1\r\n");
    std::filesystem::remove(path);
    ASSERT_TRUE(RemovePlayerKeys(players, settings, 1));
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(PlayersTest, FailedKeyRemovalKeepsTheSettings) {
    Store({"Ann", "Bob"});
    const auto before = ReadBytes(path);
    std::filesystem::create_directory(folder.Path("Tempini.ini"));
    host.answers = {Answer::Yes};
    EXPECT_FALSE(Delete());
    EXPECT_EQ(ReadBytes(path), before);
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[1].text, "Ini File error");
    EXPECT_EQ(host.quits, 1);
}

TEST_F(PlayersTest, StatisticsSwitchFollowsTheCurrentPlayer) {
    Store({"Ann", "Bob"});
    ChoosePlayer(players, 1);
    players.SetCurrentStats(false);
    EXPECT_EQ(players.PlayerStats, (std::vector<bool>{true, false}));
    ASSERT_TRUE(SavePlayers(players, settings));
    EXPECT_EQ(Read("Global", "BobStats"), "0");
    ReadPlayerFlags(players, settings, 1);
    EXPECT_TRUE(players.PlayerStats[0]);
}

}  // namespace
}  // namespace cw

namespace cw {
namespace {

TEST(PlayerSuffixes, NoSuffixEndsWithAnother) {
    for (std::string_view a : PlayerSuffixes)
        for (std::string_view b : PlayerSuffixes) {
            if (a == b) continue;
            EXPECT_FALSE(b.size() >= a.size() && ini::EqualNoCase(b.substr(b.size() - a.size()), a))
                << b << " ends with " << a;
        }
}

}  // namespace
}  // namespace cw

namespace cw {
namespace {

// What the name box answers to each kind of name it refuses, in the English the program shows.
TEST(PlayerNameProblem, SaysWhyANameIsRefused) {
    struct Case {
        std::string typed;
        std::string problem;
    };
    const Case cases[] = {
        {"", "A player name cannot be empty."},
        {"   ", "A player name cannot be only blanks."},
        {"Ann\nBob", "A player name must fit on one line."},
        {"Ann\tBob", "A player name cannot contain control characters."},
        {"Ann=1", "A player name cannot contain \"=\", \"[\" or \"]\"."},
        {" ;Ann", "A player name cannot start with \";\"."},
        {"'Ann'", "A player name cannot start and end with the same quotation mark."},
        {std::string(100, 'a'),
         "A player name can have at most 99 characters (fewer with accented letters)."},
        {std::string(99, 'a'), ""},
        {"%1 Ann", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlayerNameProblem(c.typed), c.problem) << c.typed;
        EXPECT_EQ(PlayerNameProblemPhrase(c.typed).text.empty(), c.problem.empty()) << c.typed;
    }
}

TEST_F(PlayersTest, TheDeleteQuestionPutsInANameThatLooksLikeAPlaceholderAsItIs) {
    Store({"%1 Ann", "Bob"});
    players.CurrentPlayer = 1;
    host.answers = {Answer::No};
    ASSERT_TRUE(Delete());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Are you sure you want to delete player %1 Ann?");
    EXPECT_EQ(players.PlayerNames, (std::vector<std::string>{"%1 Ann", "Bob"}));
}

}  // namespace
}  // namespace cw
