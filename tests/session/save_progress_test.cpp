#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/undo.h"
#include "store/file_writer.h"
#include "store/player_keys.h"
#include "store/saved_game_table.h"
#include "store/saved_game_values.h"
#include "store/saved_games.h"
#include "support/fixtures.h"
#include "support/game_moves.h"
#include "support/session_fixture.h"

namespace cw {
namespace {

constexpr int Klondike = 1;
constexpr int StockPile = 12;

struct SavingFixture : ::testing::Test {
    test::SessionFixture f;
    FileWriter writer{[](std::function<void()> work) { work(); }, nullptr};

    SavingFixture() { f.settings.UseWriter(&writer); }
    ~SavingFixture() override { writer.WaitIdle(); }

    std::string SavedPath() const { return SavedGamePath(f.folder.Path(), 1, Klondike); }
    std::optional<std::string> OnDisk(const std::string& path) {
        writer.WaitIdle();
        return test::ReadBytes(path);
    }
    // What the next start restores.
    std::optional<std::string> Restored() {
        writer.WaitIdle();
        SettingsFile settings(f.settings.Path(), &f.host);
        AppContext app{settings, f.players, f.random, f.folder.Path()};
        Session next(f.host, app);
        if (!next.OpenTable(Klondike)) return std::nullopt;
        if (!LoadSavedGame(next.table, settings, f.folder.Path(), "Ann", 1)) return std::nullopt;
        return test::Snapshot(next.table);
    }
};

TEST_F(SavingFixture, EveryChangeOfThePositionIsSavedWithItsHistory) {
    ASSERT_TRUE(f.session->OpenTable(Klondike));
    long long now = 1'000'000;
    f.session->clock.Now = [&now] { return now; };
    f.session->DealNumbered(31337);
    now += 75'000;
    Placement placement{10, 20, 9000, 7000, 0, true};
    ASSERT_TRUE(f.session->SaveProgress(&placement));
    test::PressPile(f.table(), StockPile);
    test::PressPile(f.table(), StockPile);
    Undo(f.table());
    ASSERT_TRUE(f.session->SaveProgress(&placement));
    EXPECT_EQ(Restored(), test::Snapshot(f.table()));
    EXPECT_FALSE(f.table().RedoLog.empty());
    // The file and the deal number key beside it belong together.
    const std::string text = *OnDisk(SavedPath());
    EXPECT_EQ(text, WriteSavedGameText(f.table()));
    test::TestTable restored;
    test::SetUpKlondikeTable(restored.table);
    const SavedGameState state = StateOfSavedText(restored.table, text);
    EXPECT_EQ(VouchedDealNumber(f.Setting("Klondike", "AnnDealNumber"), state), 31337u);
    // So does the time key, though the file was still on its way when the time was written.
    EXPECT_EQ(ReadGameTime(f.settings, "Klondike", "Ann", state), 75);
    EXPECT_EQ(f.Setting("Global", "Width"), "9000");

    // Nothing changed: neither file is replaced.
    auto settingsStamp = ini::StampOf(f.settings.Path());
    auto savedStamp = ini::StampOf(SavedPath());
    ASSERT_TRUE(f.session->SaveProgress(&placement));
    writer.WaitIdle();
    EXPECT_EQ(ini::StampOf(f.settings.Path()), settingsStamp);
    EXPECT_EQ(ini::StampOf(SavedPath()), savedStamp);
    // A window moved since rewrites only the settings file.
    placement.width = 9100;
    ASSERT_TRUE(f.session->SaveProgress(&placement));
    writer.WaitIdle();
    EXPECT_NE(ini::StampOf(f.settings.Path()), settingsStamp);
    EXPECT_EQ(f.Setting("Global", "Width"), "9100");
    EXPECT_EQ(ini::StampOf(SavedPath()), savedStamp);
}

TEST_F(SavingFixture, AnEndedGameIsForgottenAtOnceAndNeverSavedAgain) {
    for (bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        ASSERT_TRUE(f.session->OpenTable(Klondike));
        f.session->DealNumbered(99);
        test::PressPile(f.table(), StockPile);
        ASSERT_TRUE(f.session->SaveProgress(nullptr));
        // Cancel in the box closes the table with the game ended.
        f.host.answers = {Answer::Cancel};
        const size_t shown = f.host.messages.size();
        if (won)
            f.session->GameWon();
        else
            f.session->GameLost();
        ASSERT_EQ(f.host.messages.size(), shown + 1);
        EXPECT_FALSE(OnDisk(SavedPath()));
        EXPECT_EQ(f.Setting("Klondike", "AnnSave"), "0");
        EXPECT_FALSE(f.session->SaveProgress(nullptr));
        f.session->CloseDown(nullptr);
        EXPECT_FALSE(OnDisk(SavedPath()));
        EXPECT_FALSE(Restored());
        f.Reopen();
    }
}

TEST_F(SavingFixture, WithGameSavingOffNothingIsWritten) {
    f.players.PlayerSaving = {false};
    ASSERT_TRUE(f.session->OpenTable(Klondike));
    f.session->DealNumbered(5);
    test::PressPile(f.table(), StockPile);
    EXPECT_FALSE(f.session->SaveProgress(nullptr));
    writer.WaitIdle();
    EXPECT_FALSE(std::filesystem::exists(f.settings.Path()));
    EXPECT_FALSE(std::filesystem::exists(SavedPath()));
}

}  // namespace
}  // namespace cw
