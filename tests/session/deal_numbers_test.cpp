/*
 * Plays whole sessions against a settings file and saved games to check that a deal number alone
 * decides a table, and that the number survives restarting, closing and restoring. Tables are
 * compared as text snapshots, often between two separate fixtures, so that nothing but the number
 * can link them. CloseDown followed by Reopen on one fixture stands for the next program run: the
 * saved game and the "Ann" keys are what passes between the two. After that, OpenTable must come
 * before NewGame, which brings back the saved game when there is one instead of dealing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/move_input.h"
#include "store/checksum.h"
#include "store/saved_games.h"
#include "store/statistics.h"
#include "support/fixtures.h"
#include "support/session_fixture.h"
#include "support/temp_folder.h"

namespace cw {
namespace {

constexpr int Klondike = 1;
constexpr int FreeCell = 11;
constexpr int Spider = 22;
constexpr int LaBelleLucie = 23;

// The "<missing>" text keeps an absent file apart from one that exists but is empty.
std::string SavedText(test::SessionFixture& f, int game) {
    return test::ReadBytes(SavedGamePath(f.folder.Path(), 1, game)).value_or("<missing>");
}

// Press and release land on the same point, so this is a click and not a drag. The 23 is an index
// into the table's piles, not the game number of the same value.
void PressRedeal(Table& t) {
    const Pile& pile = t.PileAt(23);
    MousePress(t, MouseButton::Left, pile.Left + 30, pile.Top + 40);
    MouseRelease(t, MouseButton::Left, pile.Left + 30, pile.Top + 40);
}

TEST(DealNumbers, ANumberGivesItsDealAgainAndRestartKeepsIt) {
    for (int game : {Klondike, FreeCell, Spider, LaBelleLucie}) {
        SCOPED_TRACE(game);
        test::SessionFixture f;
        ASSERT_TRUE(f.session->OpenTable(game));
        f.session->DealNumbered(123456789);
        const std::string first = test::Snapshot(f.table());
        EXPECT_EQ(f.session->CurrentDealNumber(), 123456789u);
        f.session->Restart();
        EXPECT_EQ(test::Snapshot(f.table()), first);
        EXPECT_EQ(f.session->CurrentDealNumber(), 123456789u);
        // A second number must give another table; otherwise a deal that ignored its number would
        // pass the checks above.
        f.session->DealNumbered(LastDealNumber);
        EXPECT_NE(test::Snapshot(f.table()), first);

        // Another program run, whatever its own source picked before, deals the same.
        test::SessionFixture other(99);
        ASSERT_TRUE(other.session->OpenTable(game));
        other.session->NewGame();
        other.session->DealNumbered(123456789);
        EXPECT_EQ(test::Snapshot(other.table()), first);
    }
}

TEST(DealNumbers, NewGameDealsTheNumberItPicks) {
    test::SessionFixture f(3);
    ASSERT_TRUE(f.session->OpenTable(Klondike));
    f.session->NewGame();
    const uint32_t first = f.session->CurrentDealNumber();
    const std::string dealt = test::Snapshot(f.table());
    f.session->NewGame();
    EXPECT_NE(f.session->CurrentDealNumber(), NoDealNumber);
    EXPECT_NE(f.session->CurrentDealNumber(), first);

    // Only the number passes from the first fixture to this one, so equal tables show that New
    // Game dealt exactly the number it reported.
    test::SessionFixture g;
    ASSERT_TRUE(g.session->OpenTable(Klondike));
    g.session->DealNumbered(first);
    EXPECT_EQ(test::Snapshot(g.table()), dealt);
}

// Select Deal leaves the game as New Game does: one loss and no saved game.
TEST(DealNumbers, SelectDealCountsALossAndForgetsTheSavedGame) {
    test::SessionFixture f;
    ASSERT_TRUE(f.session->OpenTable(Klondike));
    f.session->DealNumbered(500);
    f.session->CloseDown(nullptr);
    ASSERT_EQ(f.Setting("Klondike", "AnnSave"), "-1");
    f.Reopen();
    ASSERT_TRUE(f.session->OpenTable(Klondike));
    f.session->NewGame();
    // Deal 500 coming back shows that NewGame restored the saved game rather than dealing a new
    // one. No card has been moved, so even an untouched deal is saved, and is later counted as a
    // loss.
    ASSERT_EQ(f.session->CurrentDealNumber(), 500u);

    f.session->MenuSelectDeal(77);
    EXPECT_EQ(ReadLosses(f.settings, "Klondike", "Ann"), 1);
    EXPECT_EQ(f.Setting("Klondike", "AnnSave"), "0");
    EXPECT_EQ(f.Setting("Klondike", "AnnDealNumber"), "");
    EXPECT_EQ(SavedText(f, Klondike), "<missing>");
    EXPECT_EQ(f.session->CurrentDealNumber(), 77u);
    // Choosing the number already on the table is still leaving a game: the losses go from 1 to 2,
    // this time with no saved game behind them.
    f.session->MenuSelectDeal(77);
    EXPECT_EQ(ReadLosses(f.settings, "Klondike", "Ann"), 2);
}

TEST(DealNumbers, OpeningADealCountsOnlyASavedGameThatWouldComeBack) {
    struct Case {
        const char* name;
        bool saved;
        bool saving;
        // Losses expected after OpenDeal, starting from none.
        int losses;
    };
    for (Case c : {Case{"saved game", true, true, 1}, Case{"none", false, true, 0},
                   Case{"saving off", false, false, 0}}) {
        SCOPED_TRACE(c.name);
        test::SessionFixture f;
        if (c.saved) {
            ASSERT_TRUE(f.session->OpenTable(FreeCell));
            f.session->DealNumbered(9);
            f.session->CloseDown(nullptr);
            f.Reopen();
        }
        f.players.PlayerSaving = {c.saving};
        ASSERT_TRUE(f.session->OpenTable(FreeCell));
        // NewGame is not called first, so a saved game is still waiting in its file here. OpenDeal
        // gives it up, which costs one loss in the first case; with nothing saved there is nothing
        // to count.
        f.session->OpenDeal(31337);
        EXPECT_EQ(ReadLosses(f.settings, "FreeCell", "Ann"), c.losses);
        EXPECT_EQ(f.session->CurrentDealNumber(), 31337u);
        EXPECT_NE(f.Setting("FreeCell", "AnnSave"), "-1");

        // DealNumbered in a separate session is the yardstick: OpenDeal has to lay out the same
        // table for 31337.
        test::SessionFixture fresh;
        ASSERT_TRUE(fresh.session->OpenTable(FreeCell));
        fresh.session->DealNumbered(31337);
        EXPECT_EQ(test::Snapshot(f.table()), test::Snapshot(fresh.table()));
    }
}

// The saved game's number comes back only while the key vouches for the saved game: the newer
// form through the game's history, the older one while its checksum matches the file.
TEST(DealNumbers, ASavedGameKeepsItsNumberWhileTheKeyVouchesForIt) {
    struct Case {
        const char* name;
        std::string key;  // "" keeps what was written, "<none>" removes it, "<old>" the older form
        // The number expected after the restore; 0 means that none is known, and then the next
        // close must leave the key empty.
        uint32_t restored;
    };
    // 4000000000 is above 2147483647, the largest signed 32-bit value, so the number has to stay
    // unsigned on its way to the file and back.
    for (const Case& c : {Case{"as written", "", 4000000000u}, Case{"removed", "<none>", 0},
                          Case{"older form", "<old>", 4000000000u},
                          Case{"other checksum", "4000000000,00000000", 0},
                          Case{"other position", "4000000000,p00000000", 0},
                          Case{"no checksum", "4000000000", 0}, Case{"garbage", "x,y", 0}}) {
        SCOPED_TRACE(c.name);
        test::SessionFixture f;
        ASSERT_TRUE(f.session->OpenTable(Klondike));
        f.session->DealNumbered(4000000000u);
        f.session->CloseDown(nullptr);
        const std::string written = f.Setting("Klondike", "AnnDealNumber");
        ASSERT_TRUE(written.starts_with("4000000000,p")) << written;
        // Eight hex digits and the closing null. The %08x below pads with zeros, so a checksum of
        // 0x1a2b becomes "00001a2b". It is taken from the file as CloseDown left it, which is the
        // file the restore will read.
        char crc[9];
        std::snprintf(crc, sizeof crc, "%08x", static_cast<unsigned>(Crc32(SavedText(f, 1))));
        if (c.key == "<none>") {
            f.settings.DeleteSettingKey("Klondike", "AnnDealNumber");
        } else if (c.key == "<old>") {
            ASSERT_TRUE(f.settings.WriteSetting("Klondike", "AnnDealNumber",
                                                std::string("4000000000,") + crc));
        } else if (!c.key.empty()) {
            ASSERT_TRUE(f.settings.WriteSetting("Klondike", "AnnDealNumber", c.key));
        }
        f.Reopen();
        ASSERT_TRUE(f.session->OpenTable(Klondike));
        f.session->NewGame();
        // The saved-game mark stays in every case: a rejected key costs the number, not the game.
        EXPECT_EQ(f.Setting("Klondike", "AnnSave"), "-1");
        EXPECT_EQ(f.session->CurrentDealNumber(), c.restored);
        // Closing again writes the key in the newer form, or leaves none for an unknown number.
        f.session->CloseDown(nullptr);
        // No move was made between the two closes, so the position is the same and the older form,
        // too, must end up as exactly the text first written.
        EXPECT_EQ(f.Setting("Klondike", "AnnDealNumber"), c.restored ? written : "");
    }
}

// A redeal must follow from the deal number and the state of the game, not from how often this
// session has already shuffled. Two presses record the expected tables; the same presses are then
// repeated after a restart and after a restore.
TEST(DealNumbers, LaBelleLucieRedealsTheSameAfterRestartAndRestore) {
    test::SessionFixture f;
    ASSERT_TRUE(f.session->OpenTable(LaBelleLucie));
    f.session->DealNumbered(2024);
    PressRedeal(f.table());
    ASSERT_EQ(f.table().RedealsDone, 1);
    const std::string once = test::Snapshot(f.table());
    PressRedeal(f.table());
    const std::string twice = test::Snapshot(f.table());
    EXPECT_NE(once, twice);

    f.session->Restart();
    PressRedeal(f.table());
    EXPECT_EQ(test::Snapshot(f.table()), once);

    // The game is closed with one redeal done, so the press after the restore is the second one
    // and is compared with `twice`, not `once`.
    f.session->CloseDown(nullptr);
    f.Reopen();
    ASSERT_TRUE(f.session->OpenTable(LaBelleLucie));
    f.session->NewGame();
    ASSERT_EQ(f.table().RedealsDone, 1);
    PressRedeal(f.table());
    EXPECT_EQ(test::Snapshot(f.table()), twice);
}

}  // namespace
}  // namespace cw
