#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "core/piles.h"
#include "core/undo.h"
#include "games/catalogue.h"
#include "store/player_keys.h"
#include "store/saved_game_table.h"
#include "store/saved_games.h"
#include "store/settings.h"
#include "support/fixtures.h"
#include "support/temp_folder.h"

namespace cw {
namespace {

namespace fs = std::filesystem;
using test::TestTable;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

const std::vector<std::string>& GameNames = cw::GameNames();

struct Store {
    test::TempFolder folder;
    test::ScriptedHost host;
    SettingsFile settings{JoinPath(folder.Path(), "Cardwrt2.ini"), &host};

    int Marker(const std::string& section, const std::string& player) const {
        return settings.ReadInt16(section, PlayerKey(player, "Save"), 99);
    }
    std::string Saved(int position, int game) const {
        return SavedGamePath(folder.Path(), position, game);
    }
};

TEST(SaveGame, SavedGameComesBackForTheSamePlayerAndGame) {
    Store store;
    TestTable played(3);
    Table& t = played.table;
    test::PlayKlondikePosition(t);
    ASSERT_TRUE(SaveGame(t, store.settings, store.folder.Path(), "Ann", 2));
    EXPECT_EQ(store.Marker("Klondike", "Ann"), -1);
    EXPECT_EQ(ReadFile(store.Saved(2, 1)), WriteSavedGameText(t));
    for (const auto& entry : fs::directory_iterator(store.folder.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos);

    TestTable reopened;
    test::SetUpKlondikeTable(reopened.table);
    ASSERT_TRUE(LoadSavedGame(reopened.table, store.settings, store.folder.Path(), "Ann", 2));
    EXPECT_EQ(test::Snapshot(reopened.table), test::Snapshot(t));
    EXPECT_EQ(reopened.table.UndoLog, t.UndoLog);
    EXPECT_EQ(reopened.table.RedoLog, t.RedoLog);
    EXPECT_TRUE(reopened.table.Menu.mnuUndo.enabled);
    EXPECT_TRUE(reopened.table.Menu.mnuRedo.enabled);
    // Restoring keeps the file; the next close overwrites it.
    EXPECT_TRUE(fs::exists(store.Saved(2, 1)));
    EXPECT_EQ(store.Marker("Klondike", "Ann"), -1);
    EXPECT_TRUE(store.host.messages.empty());
}

TEST(LoadSavedGame, NeedsTheMarker) {
    Store store;
    TestTable played;
    test::PlayKlondikePosition(played.table);
    ASSERT_TRUE(SaveGame(played.table, store.settings, store.folder.Path(), "Ann", 1));
    store.settings.WriteFlag("Klondike", "AnnSave", false);

    TestTable reopened;
    test::SetUpKlondikeTable(reopened.table);
    EXPECT_FALSE(LoadSavedGame(reopened.table, store.settings, store.folder.Path(), "Ann", 1));
    // Another player's marker does not count either.
    EXPECT_FALSE(LoadSavedGame(reopened.table, store.settings, store.folder.Path(), "Bob", 1));
}

TEST(LoadSavedGame, FileDeletedByHandGivesANewDealAndKeepsTheMarker) {
    Store store;
    TestTable played;
    test::PlayKlondikePosition(played.table);
    ASSERT_TRUE(SaveGame(played.table, store.settings, store.folder.Path(), "Ann", 1));
    fs::remove(store.Saved(1, 1));

    TestTable reopened;
    Table& t = reopened.table;
    test::SetUpKlondikeTable(t);
    Shuffle(t);
    test::DealKlondikeTable(t);
    LogMove(t, MoveKind::Single, t.Piles[1].Cards[1], 1, 8);
    EXPECT_FALSE(LoadSavedGame(t, store.settings, store.folder.Path(), "Ann", 1));
    EXPECT_EQ(store.Marker("Klondike", "Ann"), -1);
    EXPECT_EQ(t.PileTotal, 13);
    for (int p = 1; p <= 13; ++p) EXPECT_EQ(t.PileAt(p).CardCount, 0);
    EXPECT_TRUE(t.UndoLog.empty());
    EXPECT_FALSE(t.Menu.mnuUndo.enabled);
    EXPECT_EQ(t.Lib.ShownCount(), 0);
    EXPECT_TRUE(store.host.messages.empty());
}

TEST(LoadSavedGame, DamagedFileGivesANewDealAndKeepsTheMarker) {
    Store store;
    TestTable played;
    test::PlayKlondikePosition(played.table);
    ASSERT_TRUE(SaveGame(played.table, store.settings, store.folder.Path(), "Ann", 1));
    std::string text = ReadFile(store.Saved(1, 1));
    WriteFile(store.Saved(1, 1), text.substr(0, text.size() / 3));

    TestTable reopened;
    test::SetUpKlondikeTable(reopened.table);
    EXPECT_FALSE(LoadSavedGame(reopened.table, store.settings, store.folder.Path(), "Ann", 1));
    EXPECT_EQ(store.Marker("Klondike", "Ann"), -1);
    EXPECT_EQ(reopened.table.Lib.ShownCount(), 0);
}

// The folder path names a regular file, so nothing can be created in it, not even by root.
TEST(SaveGame, FailedWriteLeavesTheMarkerAtZero) {
    Store store;
    const std::string notAFolder = JoinPath(store.folder.Path(), "plain-file");
    WriteFile(notAFolder, "x");
    TestTable played;
    test::PlayKlondikePosition(played.table);
    EXPECT_FALSE(SaveGame(played.table, store.settings, notAFolder, "Ann", 1));
    EXPECT_EQ(store.Marker("Klondike", "Ann"), 0);
    EXPECT_EQ(ReadFile(notAFolder), "x");
    EXPECT_TRUE(store.host.messages.empty());
    EXPECT_EQ(store.host.quits, 0);
}

TEST(SaveGame, ReplacesAnEarlierSave) {
    Store store;
    TestTable first(1), second(2);
    test::PlayKlondikePosition(first.table);
    test::PlayKlondikePosition(second.table);
    ASSERT_NE(WriteSavedGameText(first.table), WriteSavedGameText(second.table));
    ASSERT_TRUE(SaveGame(first.table, store.settings, store.folder.Path(), "Ann", 1));
    ASSERT_TRUE(SaveGame(second.table, store.settings, store.folder.Path(), "Ann", 1));
    EXPECT_EQ(ReadFile(store.Saved(1, 1)), WriteSavedGameText(second.table));
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(store.folder.Path()))
        files.push_back(entry.path().filename());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<fs::path>{"Cardwrt2.ini", "P1G1.cwg"}));
}

TEST(ForgetSavedGame, ClearsTheMarkerAndDeletesTheFile) {
    Store store;
    TestTable played;
    test::PlayKlondikePosition(played.table);
    ASSERT_TRUE(SaveGame(played.table, store.settings, store.folder.Path(), "Ann", 1));
    ForgetSavedGame(played.table, store.settings, store.folder.Path(), "Ann", 1);
    EXPECT_EQ(store.Marker("Klondike", "Ann"), 0);
    EXPECT_FALSE(fs::exists(store.Saved(1, 1)));
    // Again, with the file already gone: still no complaint.
    ForgetSavedGame(played.table, store.settings, store.folder.Path(), "Ann", 1);
    EXPECT_EQ(store.Marker("Klondike", "Ann"), 0);
    EXPECT_TRUE(store.host.messages.empty());
}

TEST(StoreOnClose, SavesUnfinishedForgetsEndedAndLeavesUnopenedAlone) {
    Store store;
    TestTable played;
    Table& t = played.table;
    test::PlayKlondikePosition(t);
    const std::string folder = store.folder.Path();

    StoreOnClose(t, store.settings, folder, "Ann", 1, CloseReason::NotOpened);
    EXPECT_EQ(store.Marker("Klondike", "Ann"), 99);
    EXPECT_FALSE(fs::exists(store.Saved(1, 1)));

    StoreOnClose(t, store.settings, folder, "Ann", 1, CloseReason::Unfinished);
    EXPECT_EQ(store.Marker("Klondike", "Ann"), -1);
    EXPECT_TRUE(fs::exists(store.Saved(1, 1)));

    StoreOnClose(t, store.settings, folder, "Ann", 1, CloseReason::NotOpened);
    EXPECT_TRUE(fs::exists(store.Saved(1, 1)));

    StoreOnClose(t, store.settings, folder, "Ann", 1, CloseReason::Ended);
    EXPECT_EQ(store.Marker("Klondike", "Ann"), 0);
    EXPECT_FALSE(fs::exists(store.Saved(1, 1)));
}

TEST(DeleteSavedGames, ForgetsEveryGameOfThePlayerOnly) {
    Store store;
    TestTable played;
    Table& t = played.table;
    test::PlayKlondikePosition(t);
    const std::string folder = store.folder.Path();
    for (int game : {1, 11, 30}) {
        t.GameNumber = game;
        t.GameSection = GameNames[static_cast<size_t>(game - 1)];
        ASSERT_TRUE(SaveGame(t, store.settings, folder, "Ann", 2));
        ASSERT_TRUE(SaveGame(t, store.settings, folder, "Bob", 3));
    }
    // A file left behind by a failed save, marker 0.
    WriteFile(store.Saved(2, 5), "stale");

    DeleteSavedGames(store.settings, folder, "Ann", 2, GameNames);
    for (int game : {1, 5, 11, 30}) {
        SCOPED_TRACE(game);
        EXPECT_FALSE(fs::exists(store.Saved(2, game)));
    }
    for (int game : {1, 11, 30}) {
        const std::string& section = GameNames[static_cast<size_t>(game - 1)];
        EXPECT_EQ(store.Marker(section, "Ann"), 0);
        EXPECT_EQ(store.Marker(section, "Bob"), -1);
        EXPECT_TRUE(fs::exists(store.Saved(3, game)));
    }
    // Games that had no saved game get no marker written.
    EXPECT_EQ(store.Marker("Yukon", "Ann"), 99);
}

TEST(RenameSavedGames, MovesAPlayersFilesToItsNewPosition) {
    Store store;
    const std::string folder = store.folder.Path();
    WriteFile(store.Saved(3, 1), "game 1 of player 3");
    WriteFile(store.Saved(3, 22), "game 22 of player 3");
    WriteFile(store.Saved(2, 22), "stale game 22");
    WriteFile(store.Saved(2, 7), "stale game 7");
    WriteFile(store.Saved(4, 7), "game 7 of player 4");

    RenameSavedGames(folder, 3, 2);
    EXPECT_EQ(ReadFile(store.Saved(2, 1)), "game 1 of player 3");
    EXPECT_EQ(ReadFile(store.Saved(2, 22)), "game 22 of player 3");
    EXPECT_FALSE(fs::exists(store.Saved(3, 1)));
    EXPECT_FALSE(fs::exists(store.Saved(3, 22)));
    // Nothing of player 3 for game 7: the old file at position 2 must not pass for its.
    EXPECT_FALSE(fs::exists(store.Saved(2, 7)));
    EXPECT_EQ(ReadFile(store.Saved(4, 7)), "game 7 of player 4");

    RenameSavedGames(folder, 4, 3);
    EXPECT_EQ(ReadFile(store.Saved(3, 7)), "game 7 of player 4");
    EXPECT_FALSE(fs::exists(store.Saved(4, 7)));
}

TEST(ConfirmSavingOff, AsksWithAStopIconAndTakesOnlyYes) {
    test::ScriptedHost host;
    host.answers = {Answer::Yes, Answer::No};
    EXPECT_TRUE(ConfirmSavingOff(host, "Ann"));
    EXPECT_FALSE(ConfirmSavingOff(host, "Ann"));
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0].text,
              "Turning Game Saving off will destroy all currently saved games for Ann.  Do you "
              "want to remove Game Saving?");
    EXPECT_EQ(host.messages[0].title, "Game Saving");
    EXPECT_EQ(host.messages[0].icon, Icon::Stop);
    EXPECT_EQ(host.messages[0].buttons, Buttons::YesNo);
}

}  // namespace
}  // namespace cw
