/*
 * Deals Klondike, Yukon and East Haven on a bare table, then checks the layouts, the stock presses
 * and the automatic play that follows a deal. A test first shuffles, stacks or copies the table's
 * Deck and then calls Deal, which sets the game up and lays out whatever order the Deck holds.
 * Later steps are sent as mouse presses, so they run through the table's own input handling and
 * can be undone like a player's moves. Piles and the cards in them count from 1.
 */
#include <gtest/gtest.h>

#include "core/move_input.h"
#include "core/piles.h"
#include "core/undo.h"
#include "games/catalogue.h"
#include "games/dispatch.h"
#include "support/fixtures.h"

namespace cw {
namespace {

using test::FaceDown;
using test::PileText;

// Sets up a game and deals the table's Deck without any lifecycle around it.
void Deal(Table& t, int game, bool kingOnly = true, bool autoPlay = true) {
    t.GameSection = GameName(game);
    SetUpGame(t, game);
    // Both flags are set between setup and deal, so the arguments win over whatever the setup
    // chose and are in force when the cards go out.
    t.KingOnly = kingOnly;
    t.AutoPlay = autoPlay;
    DealGame(t);
}

TEST(KlondikeDeal, LaysOutTheStaircaseAndTheStock) {
    test::TestTable tt;
    Table& t = tt.table;
    Shuffle(t);
    Deal(t, 1, true, false);
    EXPECT_EQ(test::CheckInvariants(t), "");
    for (int p = 1; p <= 7; ++p) {
        EXPECT_EQ(t.PileAt(p).CardCount, p);
        EXPECT_EQ(FaceDown(t, p), p - 1);
        EXPECT_EQ(t.PileAt(p).FaceDownCount, p - 1);
    }
    const Pile& seven = t.Piles[7];
    // Each face-down card pushes the next one 6 lower, so card 6 lies five steps below the pile's
    // top at 132 and card 7 at 138.
    EXPECT_EQ(t.Lib.GetCardY(seven.Cards[6]), 102 + 5 * 6);
    EXPECT_EQ(t.Lib.GetCardY(seven.Cards[7]), 102 + 6 * 6);
    EXPECT_EQ(t.Piles[12].CardCount, 24);
    EXPECT_EQ(FaceDown(t, 12), 24);
    EXPECT_TRUE(t.UndoLog.empty());
    EXPECT_EQ(t.Piles[1].Left, ColumnX(t, 7, 1));
    EXPECT_EQ(t.Piles[8].Left, ColumnX(t, 7, 4));
    EXPECT_EQ(t.Piles[12].EmptyMark, EmptyMark::Ring);
}

TEST(KlondikeDeal, KingOnlyDecidesWhatAnEmptyTableauTakes) {
    for (bool kingOnly : {true, false}) {
        test::TestTable tt;
        Shuffle(tt.table);
        Deal(tt.table, 1, kingOnly);
        EXPECT_EQ(tt.table.Piles[1].EmptyRank, kingOnly ? EmptyRank::King : EmptyRank::Any);
    }
}

TEST(YukonDeal, PilesHoldFaceDownCardsUnderFiveFaceUp) {
    test::TestTable tt;
    Table& t = tt.table;
    Shuffle(t);
    Deal(t, 2, false, false);
    EXPECT_EQ(test::CheckInvariants(t), "");
    EXPECT_EQ(t.Piles[1].CardCount, 1);
    // Pile 1's single card, 1 to 6 face-down cards on the other piles and five face-up cards on
    // each of those make 1 + 21 + 30 = 52, so nothing is left for a stock.
    for (int p = 2; p <= 7; ++p) {
        EXPECT_EQ(FaceDown(t, p), p - 1);
        EXPECT_EQ(t.PileAt(p).CardCount - FaceDown(t, p), 5);
        EXPECT_EQ(t.PileAt(p).EmptyRank, EmptyRank::King);
    }
}

TEST(EastHavenDeal, OnlyTheStocksTopCardCanBePressed) {
    test::TestTable tt;
    Table& t = tt.table;
    Shuffle(t);
    Deal(t, 3, true, false);
    EXPECT_EQ(test::CheckInvariants(t), "");
    for (int p = 1; p <= 7; ++p) {
        EXPECT_EQ(t.PileAt(p).CardCount, 3);
        EXPECT_EQ(FaceDown(t, p), 2);
    }
    const Pile& stock = t.Piles[12];
    EXPECT_EQ(stock.CardCount, 31);
    // Cards 1 to 30 must be disabled and card 31 enabled, otherwise a press on the stock could
    // pick up a card from inside it.
    for (int k = 1; k <= 31; ++k)
        EXPECT_EQ(t.Lib.GetCardDisabled(stock.Cards[static_cast<size_t>(k)]), k < 31);
    EXPECT_EQ(t.Lib.InitDrag(t.LibDrag, stock.Left + 5, stock.Top + 5), TopCard(t, 12));
}

TEST(EastHavenDeal, AStockPressDealsARowFaceUpAndUndoTakesItBack) {
    test::TestTable tt;
    Table& t = tt.table;
    Shuffle(t);
    Deal(t, 3, true, false);
    std::string before = test::Snapshot(t);
    const Pile& stock = t.Piles[12];
    MousePress(t, MouseButton::Left, stock.Left + 10, stock.Top + 10);
    // One card goes to each of the seven piles: 31 - 7 = 24.
    EXPECT_EQ(stock.CardCount, 24);
    for (int p = 1; p <= 7; ++p) {
        EXPECT_EQ(t.PileAt(p).CardCount, 4);
        EXPECT_TRUE(t.Lib.GetCardStatus(TopCard(t, p)));
    }
    Undo(t);
    EXPECT_EQ(test::Snapshot(t), before);
    Redo(t);
    EXPECT_EQ(stock.CardCount, 24);
}

TEST(KlondikeDeal, TheSameDeckDealsTheSameLayout) {
    test::TestTable first(7), second(99);
    Shuffle(first.table);
    // The seeds differ, so the layouts can agree only because the Deck was copied before either
    // deal.
    second.table.Deck = first.table.Deck;
    Deal(first.table, 1);
    Deal(second.table, 1);
    EXPECT_EQ(test::Snapshot(first.table), test::Snapshot(second.table));
}

TEST(KlondikeStock, ThreeCardDealNeverTakesMoreThanTheStockHolds) {
    test::TestTable tt;
    Table& t = tt.table;
    Shuffle(t);
    Deal(t, 1, true, false);
    t.RuleType = 1;
    Pile& stock = t.Piles[12];
    // At three cards a press, seven presses take 21 of the 24 cards and leave 3; the eighth press
    // empties the stock.
    for (int i = 0; i < 7; ++i) MousePress(t, MouseButton::Left, stock.Left + 5, stock.Top + 5);
    EXPECT_EQ(stock.CardCount, 3);
    MousePress(t, MouseButton::Left, stock.Left + 5, stock.Top + 5);
    EXPECT_EQ(stock.CardCount, 0);
    EXPECT_EQ(t.Piles[13].CardCount, 24);
    // A press on the empty stock turns the waste back over, without limit.
    for (int round = 0; round < 3; ++round) {
        MousePress(t, MouseButton::Left, stock.Left + 5, stock.Top + 5);
        EXPECT_EQ(stock.CardCount, 24);
        while (stock.CardCount > 0) MousePress(t, MouseButton::Left, stock.Left + 5, stock.Top + 5);
    }
    EXPECT_EQ(test::CheckInvariants(t), "");
}

TEST(KlondikeAutoPlay, AcesOnTopOfTheTableauGoHomeAfterTheDeal) {
    test::TestTable tt;
    Table& t = tt.table;
    // Pile 1 gets the first card; pile 2's face-up card is the 8th.
    test::StackDeck(t, "AS 2C 3C 4C 5C 6C 7C AH");
    Deal(t, 1, true, true);
    // The Ace from pile 1 takes the first foundation and the one from pile 2 the next, so the
    // order of play shows in the pile numbers.
    EXPECT_EQ(PileText(t, 8), "AS");
    EXPECT_EQ(PileText(t, 9), "AH");
    EXPECT_EQ(t.Piles[1].CardCount, 0);
    EXPECT_EQ(PileText(t, 2), "2C");
}

}  // namespace
}  // namespace cw
