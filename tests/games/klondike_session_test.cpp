/*
 * Tests whole sessions, mainly of Klondike: playing to a win through mouse input, counting wins
 * and losses, reading and writing options, and opening and closing the table. Most tests write
 * settings first, then open a table, act on it, and close it to see what was stored; the order
 * matters, because options are read at the opening. A scripted host records messages and gives the
 * queued answers. Winnable games come from a deck stacked after the first deal and dealt again by
 * a restart, which does not shuffle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/move_input.h"
#include "core/piles.h"
#include "core/undo.h"
#include "games/catalogue.h"
#include "store/ini_file.h"
#include "support/game_moves.h"
#include "support/playout.h"
#include "support/session_fixture.h"

namespace cw {
namespace {

using test::CardFromName;
using test::SessionFixture;

// Card of foundation-building order k (0-based): all Aces, then all 2s, and so on.
int OrderCard(int k) {
    // The remainder picks the suit and the quotient the rank: k = 5 gives 1 * 13 + 1 + 1 = 15, the
    // 2 of the second suit. k must lie in 0 to 51.
    return (k % 4) * 13 + k / 4 + 1;
}

// A Klondike deck in which every tableau card lies under cards needed before it, so the
// tableau can be cleared top down; the stock holds the 8s to Kings.
void StackWinnableKlondike(Table& t) {
    // One tableau card: its position in the deck, its pile, and its place in that pile counted
    // from 1 at the bottom.
    struct Slot {
        int d, pile, place;
    };
    std::vector<Slot> slots;
    int d = 1;
    int count[8] = {};
    // Repeats the order of the deal: round r gives one card to each of the piles r to 7, 28 in
    // all. Afterwards count holds the final height of each pile, which the sort below needs.
    for (int r = 1; r <= 7; ++r)
        for (int p = r; p <= 7; ++p) slots.push_back({d++, p, ++count[p]});
    // Top cards first, then the cards one below the top, and so on.
    std::stable_sort(slots.begin(), slots.end(), [&](const Slot& a, const Slot& b) {
        // The difference is the number of cards lying on top, 0 for a top card. Equal depths keep
        // their deal order, so the seven top cards get the four Aces and three 2s, with the first
        // Ace on pile 1.
        return count[a.pile] - a.place < count[b.pile] - b.place;
    });
    for (size_t k = 0; k < slots.size(); ++k)
        t.Deck[static_cast<size_t>(slots[k].d)] =
            static_cast<int16_t>(OrderCard(static_cast<int>(k)));
    // k = 28 gives the first 8 and k = 51 the last King; they fill deck positions 29 to 52, behind
    // the tableau.
    for (int k = 28; k < 52; ++k)
        t.Deck[static_cast<size_t>(k + 1)] = static_cast<int16_t>(OrderCard(k));
}

void Press(Table& t, int x, int y) {
    MousePress(t, MouseButton::Left, x, y);
    MouseRelease(t, MouseButton::Left, x, y);
}

// Sends a full click first, then the double click in place of a second press, and a last release.
// The double click carries no point, so the click before it has to hit the card.
void DoubleClick(Table& t, int card) {
    int x, y;
    test::PressPoint(t, card, x, y);
    Press(t, x, y);
    MouseDoubleClick(t);
    MouseRelease(t, MouseButton::Left, x, y);
}

// Plays any tableau or waste top card that goes home, else presses the stock, until the host
// has shown a message.
bool PlayGreedily(Table& t, const test::ScriptedHost& host, int limit) {
    // The limit ends a game that gets stuck; the result is then false, as no message has come.
    for (int i = 0; i < limit && host.messages.empty(); ++i) {
        bool played = false;
        for (int p : {1, 2, 3, 4, 5, 6, 7, 13}) {
            int card = TopCard(t, p);
            if (card == 0) continue;
            // Whether the card went home is seen from the undo log, which grows only if the double
            // click moved something.
            size_t before = t.UndoLog.size();
            DoubleClick(t, card);
            if (t.UndoLog.size() != before) {
                played = true;
                // After a move the search starts again at pile 1, since the move may have freed a
                // card in a pile already passed over.
                break;
            }
        }
        if (played) continue;
        const Pile& stock = t.Piles[12];
        Press(t, stock.Left + 10, stock.Top + 10);
    }
    return !host.messages.empty();
}

struct KlondikeSession : SessionFixture {
    KlondikeSession() {
        // Written before the table is opened, since a later change to the file would not reach the
        // options already read.
        settings.WriteFlag("Klondike", "AnnAutoPlay", false);
        EXPECT_TRUE(session->OpenTable(1));
        session->NewGame();
    }
};

TEST(KlondikeSession, WinsThroughTheMoveInputAndCountsOneWin) {
    KlondikeSession f;
    Table& t = f.table();
    StackWinnableKlondike(t);
    f.session->Restart();
    // The first Ace is dragged home by hand; the rest is played by double clicks and the stock.
    int ace = TopCard(t, 1);
    ASSERT_EQ(CardLibrary::GetCardValue(ace), 1);
    int x, y;
    test::PressPoint(t, ace, x, y);
    const Pile& foundation = t.Piles[8];
    // Where inside the card it was grasped. Adding this to the release point puts the card's
    // corner 10 right of and 5 below the foundation's corner, wherever the press hit the card.
    int grabX = x - t.Lib.GetCardX(ace);
    int grabY = y - t.Lib.GetCardY(ace);
    MousePress(t, MouseButton::Left, x, y);
    MouseMove(t, x + 30.5, y - 40.25);
    MouseRelease(t, MouseButton::Left, foundation.Left + 10 + grabX, foundation.Top + 5 + grabY);
    EXPECT_EQ(t.Piles[8].CardCount, 1) << test::Snapshot(t);
    EXPECT_TRUE(t.Menu.mnuUndo.enabled);
    ASSERT_TRUE(PlayGreedily(t, f.host, 2000));
    ASSERT_EQ(f.host.messages.size(), 1u);
    const test::ShownMessage& won = f.host.messages[0];
    EXPECT_EQ(won.text, "You won the game!");
    EXPECT_EQ(won.title, "Congratulations!");
    EXPECT_EQ(won.icon, Icon::Exclamation);
    EXPECT_EQ(won.buttons, Buttons::RetryCancel);
    // No answer was queued, and the table asks to be closed; with Retry, as in the next test, it
    // does not.
    EXPECT_EQ(f.host.closeRequests, 1);
    f.session->CloseDown(nullptr);
    EXPECT_EQ(f.Setting("Klondike", "AnnWins"), "1");
    // Closing after the win must not add a loss for the same game.
    EXPECT_EQ(f.Setting("Klondike", "AnnLosses"), "");
}

TEST(KlondikeSession, RetryAfterAWinDealsAgainAndCountsOnlyTheWin) {
    KlondikeSession f;
    Table& t = f.table();
    StackWinnableKlondike(t);
    f.session->Restart();
    // Queued before play starts, because the message is answered within the winning move.
    f.host.answers = {Answer::Retry};
    ASSERT_TRUE(PlayGreedily(t, f.host, 2000));
    EXPECT_FALSE(t.GameOver);
    EXPECT_EQ(f.host.closeRequests, 0);
    EXPECT_EQ(t.Piles[12].CardCount, 24);
    EXPECT_EQ(f.Setting("Klondike", "AnnWins"), "1");
    EXPECT_EQ(f.Setting("Klondike", "AnnLosses"), "");
}

TEST(KlondikeSession, NewGameCountsALossEachTime) {
    KlondikeSession f;
    f.session->MenuNewGame();
    f.session->MenuNewGame();
    // The deal made in the fixture by NewGame counts nothing; only the two menu commands give up a
    // game.
    EXPECT_EQ(f.Setting("Klondike", "AnnLosses"), "2");
    EXPECT_EQ(test::CheckInvariants(f.table()), "");
}

TEST(KlondikeSession, NothingIsCountedWithStatisticsOff) {
    KlondikeSession f;
    f.players.PlayerStats = {false};
    // With saving off, the close would normally count a loss, so both the menu command and the
    // close are tested against the switched-off statistics.
    f.players.PlayerSaving = {false};
    f.session->MenuNewGame();
    f.session->CloseDown(nullptr);
    EXPECT_EQ(f.Setting("Klondike", "AnnLosses"), "");
}

TEST(KlondikeSession, RestartShowsTheSameDealWithUndoAndRedoOff) {
    KlondikeSession f;
    Table& t = f.table();
    std::string dealt = test::Snapshot(t);
    const Pile& stock = t.Piles[12];
    // Two turned cards and one undo leave something both to undo and to redo, so the restart has
    // two entries to switch off.
    Press(t, stock.Left + 5, stock.Top + 5);
    Press(t, stock.Left + 5, stock.Top + 5);
    Undo(t);
    EXPECT_TRUE(t.Menu.mnuRedo.enabled);
    f.session->Restart();
    EXPECT_EQ(test::Snapshot(t), dealt);
    EXPECT_FALSE(t.Menu.mnuUndo.enabled);
    EXPECT_FALSE(t.Menu.mnuRedo.enabled);
}

TEST(KlondikeSession, ClosingAnUnfinishedGameCountsALossWhenNotSaving) {
    KlondikeSession f;
    f.players.PlayerSaving = {false};
    // An earlier game of this table ended in a win and was followed by Retry.
    f.table().Close = CloseReason::Unfinished;
    f.session->CloseDown(nullptr);
    EXPECT_EQ(f.Setting("Klondike", "AnnLosses"), "1");
    // The close writes the options back too: the flag the fixture turned off and the default card
    // back.
    EXPECT_EQ(f.Setting("Klondike", "AnnAutoPlay"), "0");
    EXPECT_EQ(f.Setting("Global", "CardBack"), "3");
}

TEST(GameOptions, StoredValuesOutsideTheirRangeFallBack) {
    struct Case {
        const char* game;
        const char* key;
        const char* stored;
        int expected;
        // A pointer to member lets one loop check a different option in each case.
        int Table::*field;
    };
    // Values out of range are paired with legal ones. The 0 for shuffles is kept, so a legal zero
    // must not be mistaken for a missing value.
    const Case cases[] = {
        {"Eagle Wing", "AnnNumTrunk", "14", 13, &Table::NumTrunk},
        {"Eagle Wing", "AnnNumTrunk", "17", 17, &Table::NumTrunk},
        {"Eagle Wing", "AnnMaxShuffles", "5", 2, &Table::MaxShuffles},
        {"Eagle Wing", "AnnMaxShuffles", "0", 0, &Table::MaxShuffles},
        {"Klondike", "AnnRuleType", "3", 0, &Table::RuleType},
        {"Klondike", "AnnRuleType", "1", 1, &Table::RuleType},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.stored);
        // A new fixture for each case keeps the settings of one from reaching the next.
        SessionFixture f;
        f.settings.WriteSetting(c.game, c.key, c.stored);
        ASSERT_TRUE(f.session->OpenTable(GameNumberByName(c.game)));
        EXPECT_EQ(f.table().*c.field, c.expected);
    }
}

TEST(GameOptions, FlagsKeepOnlyMinusOneAndZero) {
    SessionFixture f;
    f.settings.WriteSetting("Klondike", "AnnAutoPlay", "7");
    f.settings.WriteSetting("Klondike", "AnnKingOnly", "7");
    ASSERT_TRUE(f.session->OpenTable(1));
    // An unknown value is not treated like a missing one: 7 turns AutoPlay off, although it is on
    // when nothing is stored. KingOnly comes out on in both situations.
    EXPECT_FALSE(f.table().AutoPlay);
    EXPECT_FALSE(f.table().Menu.mnuAuto.checked);
    EXPECT_TRUE(f.table().KingOnly);
    EXPECT_TRUE(f.table().Menu.mnuKing.checked);
}

TEST(GameOptions, TheCheckedEntriesShowTheValuesRead) {
    SessionFixture f;
    f.settings.WriteSetting("Eagle Wing", "AnnNumTrunk", "14");
    f.settings.WriteSetting("Eagle Wing", "AnnMaxShuffles", "5");
    ASSERT_TRUE(f.session->OpenTable(21));
    const MenuState& m = f.table().Menu;
    EXPECT_TRUE(m.mnuCards[0].checked);
    EXPECT_FALSE(m.mnuCards[1].checked);
    EXPECT_TRUE(m.mnuShuf[2].checked);
    // The close stores the corrected values, so 14 and 5 do not survive in the file.
    f.session->CloseDown(nullptr);
    EXPECT_EQ(f.Setting("Eagle Wing", "AnnNumTrunk"), "13");
    EXPECT_EQ(f.Setting("Eagle Wing", "AnnMaxShuffles"), "2");
}

TEST(GameOptions, AStoredColourWithTheTopBitSetIsWrittenBackUnchanged) {
    SessionFixture f;
    f.settings.WriteSetting("Klondike", "AnnBackColor", "-16777216");
    ASSERT_TRUE(f.session->OpenTable(1));
    // As a 32-bit number, -16777216 is FF000000: the low three bytes are 0 and only the top byte
    // is set. Writing back just the colour part would change the stored number.
    EXPECT_EQ(f.session->BackColor() & 0xFFFFFFu, 0u);
    f.session->CloseDown(nullptr);
    EXPECT_EQ(f.Setting("Klondike", "AnnBackColor"), "-16777216");
}

TEST(GameOptions, FirstOpeningWithNoSettingsFile) {
    SessionFixture f;
    ASSERT_TRUE(f.session->OpenTable(1));
    Table& t = f.table();
    EXPECT_EQ(t.CardBack, 3);
    EXPECT_TRUE(t.Menu.mnuBacks[2].checked);
    EXPECT_TRUE(t.AutoPlay);
    EXPECT_TRUE(t.KingOnly);
    EXPECT_EQ(t.RuleType, 0);
    EXPECT_TRUE(t.Menu.mnuRuleType[0].checked);
    EXPECT_TRUE(t.Menu.mnuStatistics.visible);
    EXPECT_TRUE(t.Menu.mnuSave.checked);
}

TEST(GameOptions, CardBackOutOfRangeBecomesThreeAndZeroIsKept) {
    for (auto [stored, expected] : {std::pair{"9", 3}, std::pair{"0", 0}, std::pair{"6", 6}}) {
        SessionFixture f;
        f.settings.WriteSetting("Global", "CardBack", stored);
        ASSERT_TRUE(f.session->OpenTable(1));
        EXPECT_EQ(f.table().CardBack, expected);
        // Entry i stands for card back i + 1, so back 0 leaves all six entries unchecked.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(f.table().Menu.mnuBacks[static_cast<size_t>(i)].checked, i + 1 == expected);
        f.session->CloseDown(nullptr);
        EXPECT_EQ(f.Setting("Global", "CardBack"), std::to_string(expected));
    }
}

TEST(GameOptions, RuleChangesAskFirstAndCancelChangesNothing) {
    SessionFixture f;
    ASSERT_TRUE(f.session->OpenTable(21));
    f.session->NewGame();
    f.session->ChooseTrunk(0);  // already checked: nothing asked
    EXPECT_TRUE(f.host.messages.empty());
    f.host.answers = {Answer::Cancel};
    // Entry 2 stands for 17 cards and entry 0 for 13. After Cancel both the value and the check
    // mark must stay at 13.
    f.session->ChooseTrunk(2);
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0].title, "Warning!");
    EXPECT_EQ(f.table().NumTrunk, 13);
    EXPECT_TRUE(f.table().Menu.mnuCards[0].checked);
    f.host.answers = {Answer::Ok};
    f.session->ChooseTrunk(2);
    EXPECT_EQ(f.table().NumTrunk, 17);
    EXPECT_TRUE(f.table().Menu.mnuCards[2].checked);
    // Accepting the change gives up the game in progress, which counts as a loss; the cancelled
    // attempt added none.
    EXPECT_EQ(f.Setting("Eagle Wing", "AnnLosses"), "1");
}

TEST(GameOptions, KingOnlyAppliesToTheTableauAtOnce) {
    KlondikeSession f;
    f.session->ToggleKingOnly();
    EXPECT_FALSE(f.table().KingOnly);
    // The piles change without a new deal, so the rule holds for the game already on the table.
    for (int p = 1; p <= 7; ++p) EXPECT_EQ(f.table().PileAt(p).EmptyRank, EmptyRank::Any);
    f.session->ToggleKingOnly();
    for (int p = 1; p <= 7; ++p) EXPECT_EQ(f.table().PileAt(p).EmptyRank, EmptyRank::King);
}

TEST(GameOptions, BabySpideretteStoredLetsMixedRunsMove) {
    SessionFixture f;
    f.settings.WriteSetting("Spiderette", "AnnRuleType", "1");
    ASSERT_TRUE(f.session->OpenTable(5));
    EXPECT_EQ(f.table().SequenceRule, SequenceRule::DownAnySuit);
    f.session->ChooseRuleType(0);
    EXPECT_EQ(f.table().SequenceRule, SequenceRule::DownInSuit);
}

TEST(GameOptions, LaBelleLucieAfterCanfieldStartsWithDragAndDrop) {
    SessionFixture f;
    ASSERT_TRUE(f.session->OpenTable(10));
    // This game opens with rule type 1, which must not carry over to the one opened after it.
    EXPECT_EQ(f.table().RuleType, 1);
    f.session->CloseDown(nullptr);
    f.Reopen();
    ASSERT_TRUE(f.session->OpenTable(23));
    EXPECT_EQ(f.table().RuleType, 0);
    EXPECT_TRUE(f.table().Menu.mnuRuleType[0].checked);
}

TEST(Lifecycle, APaintRequestWhileSuspendedDrawsNothing) {
    KlondikeSession f;
    Table& t = f.table();
    ASSERT_TRUE(t.PaintSuspended);
    // Clears the damage left by the deal, so that the later call reports only what the redraw
    // request added.
    t.Lib.TakeDamage();
    int before = t.Lib.ShownCount();
    f.session->RedrawTable();
    EXPECT_TRUE(t.Lib.TakeDamage().Empty());
    EXPECT_EQ(t.Lib.ShownCount(), before);
}

TEST(Lifecycle, TheSmallScreenKeepsLargeGamesShut) {
    SessionFixture f;
    f.host.screen = {640, 480};
    EXPECT_FALSE(f.session->OpenTable(22));
    EXPECT_EQ(f.table().Close, CloseReason::NotOpened);
    // Closing a table that was refused must not count a loss, since no game was played.
    f.session->CloseDown(nullptr);
    EXPECT_EQ(f.Setting("Spider", "AnnLosses"), "");
}

// Random presses, drags, stock presses, undos and redos keep every card in one pile, and
// undoing everything gives back the deal.
TEST(Playouts, KlondikeYukonEastHavenKeepTheirInvariants) {
    for (int game : {1, 2, 3}) {
        for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
            SCOPED_TRACE("game " + std::to_string(game) + " seed " + std::to_string(seed));
            EXPECT_EQ(test::PlayoutKeepsItsPromises(game, seed, 400), "");
        }
    }
}

}  // namespace
}  // namespace cw

namespace cw {
namespace {

// The number in the name of the next temporary file of this process.
unsigned long NextTempNumber() {
    std::string name = ini::UniqueTempPath("x");
    // The number follows the last dash of the name. Asking for it uses one up, which the caller
    // has to allow for.
    return std::stoul(name.substr(name.rfind('-') + 1));
}

// Options, card back, placement and the saved marker or the counted loss: one replacement of
// the settings file (and one of the saved game when it is stored).
TEST(Lifecycle, TheCloseDownWritesTheSettingsFileOnce) {
    struct CloseCase {
        const char* what;
        bool saving;
        unsigned long temporaryFiles;
    };
    // Counting a loss needs only the settings file, while saving the game writes a second file.
    const CloseCase cases[] = {{"loss counted", false, 1}, {"game saved", true, 2}};
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.what);
        test::SessionFixture f;
        f.players.PlayerSaving = {c.saving};
        ASSERT_TRUE(f.session->OpenTable(1));
        f.session->NewGame();
        // Changed from its default, so the close has a new option value to store.
        f.table().AutoPlay = false;
        Placement placement{100, 200, 9000, 7000, 0};
        unsigned long before = NextTempNumber();
        f.session->CloseDown(&placement);
        // The extra 1 is the number taken by this second call. For a counted loss starting at n,
        // the close uses n + 1 and the call gets n + 2, a difference of 2.
        EXPECT_EQ(NextTempNumber() - before, c.temporaryFiles + 1);
        EXPECT_EQ(f.Setting("Klondike", "AnnAutoPlay"), "0");
        EXPECT_EQ(f.Setting("Global", "Width"), "9000");
        EXPECT_EQ(f.Setting("Klondike", c.saving ? "AnnSave" : "AnnLosses"), c.saving ? "-1" : "1");
        EXPECT_TRUE(f.host.messages.empty());
    }
}

}  // namespace
}  // namespace cw

namespace cw {
namespace {

// A hand-edited name that cannot form keys plays with the defaults and writes no key of its own.
TEST(Lifecycle, APlayerWhoseKeysAreNotStoredPlaysWithTheDefaults) {
    // Each name would break a key in its own way: an equals sign ends the key, a bracket opens a
    // section, a semicolon starts a comment, and outer blanks may be trimmed.
    for (const std::string name : {"Ann=Eve", "[Bob]", ";semi", " Ann "}) {
        SCOPED_TRACE(name);
        test::SessionFixture f;
        // Both entries are bait. The first would match the name with blanks if it were trimmed,
        // the second is what the name with the equals sign would produce. AutoPlay must stay on in
        // spite of them.
        test::WriteBytes(f.folder.Path("Cardwrt2.ini"),
                         "[Klondike]\r\nAnnAutoPlay=0\r\nAnn=EveAutoPlay=0\r\n");
        f.players.PlayerNames = {name};
        ASSERT_TRUE(f.session->OpenTable(1));
        EXPECT_TRUE(f.table().AutoPlay);
        f.session->NewGame();
        // This would normally count a loss, and the close would store options or a game, so each
        // gets a chance to write a key it must not write.
        f.session->MenuNewGame();
        f.session->CloseDown(nullptr);
        EXPECT_TRUE(f.host.messages.empty());
        EXPECT_EQ(f.host.quits, 0);
        // The earlier lines have to come back byte for byte; only the card back, which belongs to
        // no player, is added.
        EXPECT_EQ(test::ReadBytes(f.folder.Path("Cardwrt2.ini")),
                  "[Klondike]\r\nAnnAutoPlay=0\r\nAnn=EveAutoPlay=0\r\n[Global]\r\nCardBack=3\r\n");
        EXPECT_FALSE(std::filesystem::exists(f.folder.Path("P1G1.cwg")));
    }
}

}  // namespace
}  // namespace cw
