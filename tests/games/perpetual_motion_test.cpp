#include "games/perpetual_motion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/move_input.h"
#include "core/piles.h"
#include "core/undo.h"
#include "games/catalogue.h"
#include "games/dispatch.h"
#include "support/fixtures.h"
#include "support/game_moves.h"
#include "support/playout.h"
#include "support/session_fixture.h"

namespace cw {
namespace {

using test::CardFromName;
using test::Click;
using test::ClickCard;
using test::PileText;
using test::StackStockTop;

constexpr int Stock = 5;
constexpr int Discard = 6;

struct MotionTable : test::TestTable {
    MotionTable(const std::string& stockTop, int ruleType) {
        table.GameSection = GameName(26);
        SetUpGame(table, 26);
        table.RuleType = ruleType;
        StackStockTop(table, stockTop);
        DealGame(table);
    }
};

void ClickStock(Table& t) {
    ClickCard(t, TopCard(t, Stock));
}

// Lays these cards, bottom first, face up on piles 1..4 and every other card on the discard pile,
// with nothing to undo.
void LayOut(Table& t, const std::vector<std::string>& piles) {
    for (int p = 1; p <= t.PileTotal; ++p)
        while (int card = TopCard(t, p)) TakeTopCard(t, card, true);
    std::vector<bool> placed(53, false);
    for (size_t p = 0; p < piles.size(); ++p)
        for (int card : test::CardsFromNames(piles[p])) {
            t.Lib.SetCardStatus(card, true);
            AddCardToPile(t, card, static_cast<int>(p) + 1, false);
            placed[static_cast<size_t>(card)] = true;
        }
    for (int card = 1; card <= 52; ++card) {
        if (placed[static_cast<size_t>(card)]) continue;
        t.Lib.SetCardStatus(card, true);
        AddCardToPile(t, card, Discard, false);
    }
    ClearMoveLogs(t);
}

TEST(PerpetualMotion, DealsOneCardToEachPileAndUndoTakesThemBack) {
    MotionTable f("9C 5D KH 2S", 0);
    Table& t = f.table;
    EXPECT_EQ(test::CheckInvariants(t), "");
    EXPECT_EQ(PileText(t, 1), "9C");
    EXPECT_EQ(PileText(t, 4), "2S");
    EXPECT_EQ(t.Piles[Stock].CardCount, 48);
    EXPECT_FALSE(t.Lib.GetCardStatus(TopCard(t, Stock)));
    EXPECT_EQ(t.Piles[Stock].Left, ColumnX(t, 5, 5));
    EXPECT_EQ(t.Piles[Stock].Top, 48);
    EXPECT_EQ(t.Piles[Discard].Top, 480 - 102);
    EXPECT_EQ(t.Piles[7].Top, 480 - 102 - 106);
    EXPECT_EQ(t.Menu.reDealX, t.Piles[Stock].Left);
    EXPECT_TRUE(t.Menu.cmdReDeal.visible);
    EXPECT_FALSE(t.Menu.cmdReDeal.enabled);
    Undo(t);
    EXPECT_EQ(t.Piles[Stock].CardCount, 52);
    EXPECT_EQ(PileText(t, 1), "");
    EXPECT_EQ(test::CheckInvariants(t), "");
}

TEST(PerpetualMotion, FourOfAKindLeaveAtTheFirstPressUnderEitherRules) {
    for (int ruleType : {0, 1}) {
        SCOPED_TRACE(ruleType);
        MotionTable f("7C 7D 7H 7S", ruleType);
        Table& t = f.table;
        std::string dealt = test::Snapshot(t);
        ClickCard(t, CardFromName("7H"));
        EXPECT_EQ(PileText(t, Discard), "7C 7D 7H 7S");
        for (int p = 1; p <= 4; ++p) EXPECT_EQ(PileText(t, p), "");
        EXPECT_EQ(t.Drag, DragMode::None);
        // The discards stay there, whatever is pressed.
        ClickCard(t, CardFromName("7S"));
        MouseMove(t, 100, 100);
        MouseRelease(t, MouseButton::Left, t.Piles[1].Left + 5, t.Piles[1].Top + 4);
        EXPECT_EQ(t.Piles[Discard].CardCount, 4);
        Undo(t);
        EXPECT_EQ(test::Snapshot(t), dealt);
        Redo(t);
        EXPECT_EQ(PileText(t, Discard), "7C 7D 7H 7S");
        EXPECT_EQ(test::CheckInvariants(t), "");
    }
}

TEST(PerpetualMotion, AClickMovesATopCardOnlyToTheLeft) {
    struct Case {
        const char* pressed;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"5C", {"5H 5C", "KS", "", "9D"}},
        {"5H", {"5H", "KS", "5C", "9D"}},
        {"9D", {"5H", "KS", "5C", "9D"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressed);
        MotionTable f("5H KS 5C 9D", 1);
        Table& t = f.table;
        ClickCard(t, CardFromName(c.pressed));
        for (int p = 1; p <= 4; ++p)
            EXPECT_EQ(PileText(t, p), c.after[static_cast<size_t>(p - 1)]) << p;
    }
}

TEST(PerpetualMotion, AClickOnACoveredCardMovesNothing) {
    MotionTable f("4C 8D 9S JH", 1);
    Table& t = f.table;
    LayOut(t, {"6C", "6D 2S", "", ""});
    int covered = CardFromName("6D");
    Click(t, t.Lib.GetCardX(covered) + 5, t.Lib.GetCardY(covered) + 1);
    EXPECT_EQ(PileText(t, 1), "6C");
    EXPECT_EQ(PileText(t, 2), "6D 2S");
    EXPECT_TRUE(t.UndoLog.empty());
}

TEST(PerpetualMotion, DragAndDropPutsACardOnTheSameRankOnly) {
    MotionTable f("5H KS 5C 9D", 0);
    Table& t = f.table;
    auto drag = [&](const char* card, const char* onto) {
        int c = CardFromName(card);
        int o = CardFromName(onto);
        int x = t.Lib.GetCardX(c) + 5;
        int y = t.Lib.GetCardY(c) + 4;
        MousePress(t, MouseButton::Left, x, y);
        MouseMove(t, x + 10, y + 10);
        MouseRelease(t, MouseButton::Left, t.Lib.GetCardX(o) + 5, t.Lib.GetCardY(o) + 4);
    };
    drag("9D", "KS");
    EXPECT_EQ(PileText(t, 4), "9D");
    drag("5H", "5C");  // to the right works by drag
    EXPECT_EQ(PileText(t, 3), "5C 5H");
    EXPECT_EQ(test::CheckInvariants(t), "");
}

TEST(PerpetualMotion, TheEmptyStockEnablesTheRedealWhichGathersThePilesInOrder) {
    MotionTable f("", 0);
    Table& t = f.table;
    for (int press = 0; press < 11; ++press) ClickStock(t);
    EXPECT_EQ(t.Piles[Stock].CardCount, 4);
    EXPECT_FALSE(t.Menu.cmdReDeal.enabled);
    ClickStock(t);
    EXPECT_EQ(t.Piles[Stock].CardCount, 0);
    EXPECT_TRUE(t.Menu.cmdReDeal.enabled);
    // Piles holding 3, 2, 0 and 1 cards give a stock of 6, pile 4's card on top.
    LayOut(t, {"2C 3C 4C", "5D 6D", "", "KH"});
    Undo(t);  // nothing to take back once laid out
    int changes = f.host.menuChanges;
    ReDealClicked(t);
    EXPECT_EQ(PileText(t, Stock), "2C* 3C* 4C* 5D* 6D* KH*");
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(PileText(t, p), "");
    EXPECT_EQ(PileText(t, 7), "");
    EXPECT_FALSE(t.Menu.cmdReDeal.enabled);
    EXPECT_GT(f.host.menuChanges, changes);
    EXPECT_FALSE(t.Menu.mnuUndo.enabled);
    EXPECT_EQ(test::CheckInvariants(t), "");
    ClickStock(t);
    EXPECT_EQ(PileText(t, 1), "KH");
    EXPECT_EQ(PileText(t, 4), "4C");
}

TEST(PerpetualMotion, TheRedealButtonWithCardsInTheStockOnlyForgetsTheMoves) {
    MotionTable f("", 0);
    Table& t = f.table;
    ClickStock(t);
    std::string before = test::Snapshot(t);
    ReDealClicked(t);
    EXPECT_EQ(test::Snapshot(t), before);
    EXPECT_TRUE(t.UndoLog.empty());
    EXPECT_FALSE(t.Menu.cmdReDeal.enabled);
}

TEST(PerpetualMotion, ARestoredPositionPlacesAndEnablesTheRedeal) {
    for (bool stockEmpty : {false, true}) {
        MotionTable f("", 0);
        Table& t = f.table;
        if (stockEmpty) LayOut(t, {"2C", "", "", ""});
        t.Menu.reDealX = 0;
        PerpetualMotionRestored(t);
        EXPECT_EQ(t.Menu.reDealX, t.Piles[Stock].Left);
        EXPECT_EQ(t.Menu.cmdReDeal.enabled, stockEmpty);
    }
}

TEST(PerpetualMotion, ANewDealAfterAnEmptyStockDisablesTheRedeal) {
    test::SessionFixture f;
    ASSERT_TRUE(f.session->OpenTable(26));
    f.session->NewGame();
    Table& t = f.table();
    while (t.Piles[Stock].CardCount > 0) ClickStock(t);
    EXPECT_TRUE(t.Menu.cmdReDeal.enabled);
    f.session->MenuNewGame();
    EXPECT_FALSE(t.Menu.cmdReDeal.enabled);
    EXPECT_EQ(t.Piles[Stock].CardCount, 48);
}

TEST(PerpetualMotion, ASavedGameWithAnEmptyStockComesBackWithTheRedealEnabled) {
    test::SessionFixture f;
    ASSERT_TRUE(f.session->OpenTable(26));
    f.session->NewGame();
    while (f.table().Piles[Stock].CardCount > 0) ClickStock(f.table());
    std::string played = test::Snapshot(f.table());
    f.session->CloseDown(nullptr);
    f.Reopen();
    ASSERT_TRUE(f.session->OpenTable(26));
    f.session->NewGame();
    Table& t = f.table();
    EXPECT_EQ(test::Snapshot(t), played);
    EXPECT_TRUE(t.Menu.cmdReDeal.enabled);
    EXPECT_EQ(t.Menu.reDealX, t.Piles[Stock].Left);
    ReDealClicked(t);
    EXPECT_EQ(t.Piles[Stock].CardCount, 52 - t.Piles[Discard].CardCount);
}

TEST(PerpetualMotion, WinsThroughTheMoveInputWithItsMessage) {
    test::SessionFixture f;
    ASSERT_TRUE(f.session->OpenTable(26));
    f.session->NewGame();
    Table& t = f.table();
    // The deck comes out one rank at a time across the four piles.
    std::string stock;
    for (const char* rank : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"})
        for (const char* suit : {"C", "D", "H", "S"}) stock += std::string(rank) + suit + " ";
    StackStockTop(t, stock);
    f.session->Restart();
    for (int round = 0; round < 13 && f.host.messages.empty(); ++round) {
        ClickCard(t, TopCard(t, 1));
        if (f.host.messages.empty()) ClickStock(t);
    }
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0].text, "You won the game!");
    EXPECT_EQ(t.Piles[Discard].CardCount, 52);
    f.session->CloseDown(nullptr);
    EXPECT_EQ(f.Setting("Perpetual Motion", "AnnWins"), "1");
}

TEST(Playouts, PerpetualMotionKeepsItsInvariantsUnderBothRules) {
    for (int ruleType : {0, 1}) {
        for (uint64_t seed : {1u, 2u, 3u, 4u}) {
            SCOPED_TRACE("rule type " + std::to_string(ruleType) + " seed " + std::to_string(seed));
            test::SessionFixture f(seed);
            f.settings.WriteSetting("Perpetual Motion", "AnnRuleType", std::to_string(ruleType));
            ASSERT_TRUE(f.session->OpenTable(26));
            f.session->NewGame();
            Table& t = f.table();
            ASSERT_EQ(t.RuleType, ruleType);
            EXPECT_EQ(test::PlayoutRoundTrip(t, seed * 7919 + 26, 400), "");
            // Gathering forgets the moves; play goes on from the new stock.
            while (t.Piles[Stock].CardCount > 0) ClickStock(t);
            ReDealClicked(t);
            EXPECT_EQ(t.Piles[Stock].CardCount + t.Piles[Discard].CardCount, 52);
            EXPECT_EQ(test::RandomPlayout(t, seed * 104729 + 26, 200).failure, "");
        }
    }
}

}  // namespace
}  // namespace cw
