/*
 * Checks Golf from the deal through single clicks to the end of the game. The rule tests deal on a
 * bare table and mostly replace the deal with a small arranged position, so that one click has one
 * known outcome. The end-of-game tests run a whole session instead, where a scripted host collects
 * the messages and supplies the answers, and wins and losses are read back from the settings.
 * Clicks do all the playing: a card goes to the waste or stays where it is, without a drag.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/move_input.h"
#include "core/piles.h"
#include "core/undo.h"
#include "games/catalogue.h"
#include "games/dispatch.h"
#include "support/fixtures.h"
#include "support/playout.h"
#include "support/positions.h"
#include "support/session_fixture.h"

namespace cw {
namespace {

using test::Arrange;
using test::CardFromName;
using test::Click;
using test::ClickCard;
using test::PileText;

constexpr int Golf = 16;

// Presses near the left edge of the stock, which hits a lower card while many are left and the
// bare place once none are. Both count as a press on the stock.
void ClickStock(Table& t) {
    const Pile& stock = t.Piles[8];
    Click(t, stock.Left + 3, stock.Top + 10);
}

// The caller shuffles first, because the deal takes the cards from the deck as it stands.
void DealGolf(Table& t) {
    t.GameSection = GameName(Golf);
    SetUpGame(t, Golf);
    DealGame(t);
}

TEST(GolfDeal, SevenPilesOfFiveAStockOfSixteenAndOneWasteCard) {
    test::TestTable tt;
    Table& t = tt.table;
    Shuffle(t);
    DealGolf(t);
    EXPECT_EQ(test::CheckInvariants(t), "");
    for (int p = 1; p <= 7; ++p) {
        const Pile& pile = t.PileAt(p);
        ASSERT_EQ(pile.CardCount, 5);
        for (int k = 1; k <= 5; ++k) {
            int card = pile.Cards[static_cast<size_t>(k)];
            // Cards are dealt pile by pile, not in rounds: the second card of pile 3 is deck
            // position 5 * 2 + 2 = 12.
            EXPECT_EQ(card, t.Deck[static_cast<size_t>(5 * (p - 1) + k)]);
            EXPECT_TRUE(t.Lib.GetCardStatus(card));
            EXPECT_EQ(t.Lib.GetCardY(card), 8 + (k - 1) * 18);
        }
    }
    const Pile& stock = t.Piles[8];
    const Pile& waste = t.Piles[9];
    EXPECT_EQ(stock.CardCount, 16);
    for (int k = 1; k <= 16; ++k) EXPECT_FALSE(t.Lib.GetCardStatus(stock.Cards[k]));
    // The stock takes deck positions 36 to 51, so 51 lies on top and is turned first, while 36
    // comes last. GolfSession below depends on this.
    EXPECT_EQ(stock.Cards[16], t.Deck[51]);
    ASSERT_EQ(waste.CardCount, 1);
    EXPECT_EQ(waste.Cards[1], t.Deck[52]);
    EXPECT_TRUE(t.Lib.GetCardStatus(waste.Cards[1]));
    EXPECT_TRUE(t.UndoLog.empty());
    // On a 640 x 480 table.
    EXPECT_EQ(t.Piles[7].Left, 545);
    EXPECT_EQ(t.Piles[7].DropBottom, 240);
    EXPECT_EQ(stock.Left, 17);
    EXPECT_EQ(stock.Top, 288);
    EXPECT_EQ(t.Lib.GetCardX(stock.Cards[16]), 17 + 15 * 2);
    EXPECT_EQ(waste.Left, 149);
    EXPECT_EQ(waste.DropRight, 281);
    EXPECT_EQ(waste.StepX, 8);
    EXPECT_EQ(waste.DropRule, DropRule::UpOrDownNotOnKing);
}

TEST(GolfClick, TheWasteTakesOneHigherOrLowerButNothingOnAKing) {
    struct Case {
        const char* waste;
        const char* card;
        bool moves;
    };
    // Suit never matters. A King on the waste blocks even the Queen, while a King may itself go on
    // a Queen, and Ace and King do not join up.
    const Case cases[] = {
        {"5C", "4H", true},  {"5C", "6S", true},  {"5C", "4C", true},  {"5C", "7D", false},
        {"5C", "5D", false}, {"KC", "QH", false}, {"KC", "AH", false}, {"QC", "KH", true},
        {"AC", "2D", true},  {"AC", "KS", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.card) + " on " + c.waste);
        test::TestTable tt;
        Table& t = tt.table;
        Shuffle(t);
        DealGolf(t);
        // The 3D under the tested waste card makes the moved card the third there, which is why
        // its x is checked at two steps of 8.
        Arrange(t, {{1, c.card}, {8, "9H*"}, {9, std::string("3D ") + c.waste}});
        int card = CardFromName(c.card);
        ClickCard(t, card);
        // User2 gives the pile a card lies in: the waste, 9, after a move and the tableau pile, 1,
        // after a refusal.
        EXPECT_EQ(t.Lib.GetUser2(card), c.moves ? 9 : 1);
        if (!c.moves) {
            EXPECT_TRUE(t.UndoLog.empty());
            continue;
        }
        ASSERT_EQ(t.UndoLog.size(), 1u);
        EXPECT_EQ(t.UndoLog[0], (MoveRecord{MoveKind::Single, static_cast<int16_t>(card), 1, 9}));
        EXPECT_EQ(t.Lib.GetCardX(card), t.Piles[9].Left + 2 * 8);
        Undo(t);
        EXPECT_EQ(PileText(t, 1), c.card);
    }
}

TEST(GolfClick, CoveredCardsTheWasteAndEmptyPlacesMoveNothing) {
    test::TestTable tt;
    Table& t = tt.table;
    Shuffle(t);
    DealGolf(t);
    Arrange(t, {{1, "4C 9D"}, {8, "2S*"}, {9, "5H"}});
    std::string before = test::Snapshot(t);
    // 4C would fit on 5H by rank, so only the 9D that covers it holds it back.
    ClickCard(t, CardFromName("4C"));
    ClickCard(t, CardFromName("5H"));
    Click(t, 630, 470);
    EXPECT_EQ(test::Snapshot(t), before);
    EXPECT_TRUE(t.UndoLog.empty());
    EXPECT_FALSE(t.LibDrag.Dragging());
    // A press does not start a drag: moving and releasing afterwards moves nothing either.
    int x, y;
    // 9D is uncovered but does not fit on 5H, so the press itself plays nothing and any change
    // could only come from a drag.
    test::PressPoint(t, CardFromName("9D"), x, y);
    MousePress(t, MouseButton::Left, x, y);
    MouseMove(t, 200, 300);
    MouseRelease(t, MouseButton::Left, 200, 300);
    EXPECT_EQ(test::Snapshot(t), before);
}

TEST(GolfClick, TheStockTurnsItsTopCardOntoTheWasteAsOneUndoStep) {
    test::TestTable tt;
    Table& t = tt.table;
    Shuffle(t);
    DealGolf(t);
    std::string dealt = test::Snapshot(t);
    int top = TopCard(t, 8);
    // A press on a lower stock card still turns the top one.
    Click(t, t.Piles[8].Left + 1, t.Piles[8].Top + 10);
    EXPECT_EQ(TopCard(t, 9), top);
    EXPECT_TRUE(t.Lib.GetCardStatus(top));
    EXPECT_EQ(t.Piles[8].CardCount, 15);
    ASSERT_EQ(t.UndoLog.size(), 1u);
    // A Turn record holds 1 where the Single record above holds the card number.
    EXPECT_EQ(t.UndoLog[0], (MoveRecord{MoveKind::Turn, 1, 8, 9}));
    std::string turned = test::Snapshot(t);
    Undo(t);
    EXPECT_EQ(test::Snapshot(t), dealt);
    Redo(t);
    EXPECT_EQ(test::Snapshot(t), turned);
}

// A Golf deal whose last stock card (position 36) is a King, so that once the stock is used up
// nothing can be played.
struct GolfSession : test::SessionFixture {
    GolfSession() {
        // A fatal assertion returns from its function, which GoogleTest does not allow in a
        // constructor, so this one is non-fatal.
        EXPECT_TRUE(session->OpenTable(Golf));
        session->NewGame();
        Table& t = table();
        int king = CardFromName("KD");
        // Swapping keeps all 52 cards in the deck. If the King is found before position 36, the
        // loop meets it again there and swaps it with itself, which does no harm.
        for (int d = 1; d <= 52; ++d)
            if (t.Deck[static_cast<size_t>(d)] == king)
                std::swap(t.Deck[static_cast<size_t>(d)], t.Deck[36]);
        // The restart deals the changed deck again without shuffling it, so the King keeps its
        // place.
        session->Restart();
    }
    void UseUpTheStock() {
        for (int i = 0; i < 16; ++i) {
            // The check stands before the click, so the first 15 clicks must stay silent while the
            // sixteenth may bring up the question.
            EXPECT_TRUE(host.messages.empty()) << "click " << i;
            ClickStock(table());
        }
    }
};

TEST(GolfSession, AnEmptyStockWithNothingToPlayAsksToResign) {
    GolfSession f;
    Table& t = f.table();
    f.UseUpTheStock();
    ASSERT_EQ(f.host.messages.size(), 1u);
    const test::ShownMessage& asked = f.host.messages[0];
    EXPECT_EQ(asked.text, "Do you want to resign this game?\r");
    EXPECT_EQ(asked.title, "Lost game!");
    EXPECT_EQ(asked.icon, Icon::Question);
    EXPECT_EQ(asked.buttons, Buttons::YesNo);
    // No: the game stays, Undo is there, and the next click asks again.
    EXPECT_EQ(t.Piles[9].CardCount, 17);
    EXPECT_TRUE(t.Menu.mnuUndo.enabled);
    ClickStock(t);
    EXPECT_EQ(f.host.messages.size(), 2u);
    // Undo puts the King back on the stock, so the game can go on and nothing is asked.
    Undo(t);
    EXPECT_EQ(t.Piles[8].CardCount, 1);
    EXPECT_EQ(f.host.messages.size(), 2u);
    f.session->CloseDown(nullptr);
    // Neither declining to resign nor closing the table afterwards counts a loss.
    EXPECT_EQ(f.Setting("Golf", "AnnLosses"), "");
}

TEST(GolfSession, ResigningCountsALossAndDealsAgain) {
    GolfSession f;
    Table& t = f.table();
    // The answer has to be queued first, because the question comes up during the last stock
    // click.
    f.host.answers = {Answer::Yes};
    f.UseUpTheStock();
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.Setting("Golf", "AnnLosses"), "1");
    EXPECT_EQ(t.Piles[8].CardCount, 16);
    EXPECT_EQ(t.Piles[9].CardCount, 1);
    EXPECT_TRUE(t.UndoLog.empty());
    EXPECT_FALSE(t.Menu.mnuUndo.enabled);
    EXPECT_FALSE(t.GameOver);
    EXPECT_EQ(test::CheckInvariants(t), "");
}

TEST(GolfSession, WinningWithTheLastCardShowsOnlyTheWinMessage) {
    GolfSession f;
    Table& t = f.table();
    std::string waste;
    // Collects the other 50 cards for the waste. With 4C on top of them, 5H is the one card still
    // to be played.
    for (int card = 1; card <= 52; ++card) {
        std::string name = test::CardName(card);
        if (name != "5H" && name != "4C") waste += name + " ";
    }
    Arrange(t, {{9, waste + "4C"}, {3, "5H"}});
    ClickCard(t, CardFromName("5H"));
    // The winning click also leaves an empty stock and nothing to play, which is the state that
    // otherwise asks to resign. A single message shows that the win takes precedence.
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0].text, "You won the game!");
    EXPECT_TRUE(t.GameOver);
    EXPECT_EQ(f.Setting("Golf", "AnnWins"), "1");
    EXPECT_EQ(f.Setting("Golf", "AnnLosses"), "");
}

}  // namespace
}  // namespace cw
