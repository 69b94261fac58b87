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
    // A name that cannot form keys is read like a missing one.
    EXPECT_EQ(players.PlayerNames, (std::vector<std::string>{"Ann", "Nameless", "Nameless"}));
    EXPECT_EQ(players.PlayerSaving, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(players.PlayerStats, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(players.CurrentPlayer, 1);
}

TEST_F(PlayersTest, DamagedPlayerCountIsBounded) {
    WriteBytes(path, "[Global]\r\nPlayers=99999\r\nPlayer1=Ann\r\n");
    LoadPlayers(players, settings, host);
    EXPECT_EQ(players.PlayerCount(), 1000);
    EXPECT_EQ(players.PlayerNames[0], "Ann");
    EXPECT_EQ(players.PlayerNames[999], "Nameless");
}

TEST_F(PlayersTest, SavingIsAllOrNothing) {
    Store({"Ann"});
    const auto before = ReadBytes(path);
    players.PlayerNames.push_back("Bad=Name");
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
