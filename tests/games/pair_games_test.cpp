#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/move_input.h"
#include "core/piles.h"
#include "core/undo.h"
#include "games/catalogue.h"
#include "games/dispatch.h"
#include "games/pair_games.h"
#include "support/fixtures.h"
#include "support/game_moves.h"
#include "support/playout.h"
#include "support/session_fixture.h"

namespace cw {
namespace {

using test::CardFromName;
using test::Click;
using test::ClickCard;
using test::CountingEvents;
using test::PileText;
using test::StackStockTop;

enum class Stack { DeckOrder, StockTopFirst };

struct PairTable : test::TestTable {
    PairTable(int game, const std::string& cards, Stack stack = Stack::DeckOrder) : events(table) {
        table.GameSection = GameName(game);
        SetUpGame(table, game);
        if (stack == Stack::DeckOrder)
            test::StackDeck(table, cards);
        else
            StackStockTop(table, cards);
        DealGame(table);
    }
    CountingEvents events;
};

// Drags `card` so that its corner comes to lie at (left, top).
void DragTo(Table& t, int card, int left, int top) {
    int x, y;
    test::PressPoint(t, card, x, y);
    int dx = left - t.Lib.GetCardX(card);
    int dy = top - t.Lib.GetCardY(card);
    MousePress(t, MouseButton::Left, x, y);
    MouseMove(t, x + dx / 2, y + dy / 2);
    MouseRelease(t, MouseButton::Left, x + dx, y + dy);
}

void DragOnto(Table& t, int card, int onto) {
    DragTo(t, card, t.Lib.GetCardX(onto), t.Lib.GetCardY(onto));
}

void DragOntoPile(Table& t, int pile, int onto) {
    DragOnto(t, TopCard(t, pile), TopCard(t, onto));
}

// Piles 1..4 take five cards each, piles 5..12 four, dealt pile by pile.
const char* const FourteenOutDeck =
    "2C 2D 2H 2S 7C  3C 3D 3H 3S 7D  4C 4D 4H 4S 6H  5C 5D 5H 5S KS  8C 8D 8H AS  "
    "9C 9D 9H 7H  10C 10D 10H QS";

TEST(FourteenOut, DealsTwelveFannedPilesInThreeRows) {
    PairTable f(17, FourteenOutDeck);
    Table& t = f.table;
    EXPECT_EQ(test::CheckInvariants(t), "");
    int s = (640 - 4 * 71) / 10;
    for (int p = 1; p <= 12; ++p) {
        SCOPED_TRACE(p);
        const Pile& pile = t.PileAt(p);
        int row = (p - 1) / 4 + 1;
        int k = p - 4 * (row - 1);
        EXPECT_EQ(pile.CardCount, p <= 4 ? 5 : 4);
        EXPECT_EQ(pile.Left, ColumnX(t, 4, k) - s);
        EXPECT_EQ(pile.DropRight, ColumnX(t, 4, k + 1) - s);
        EXPECT_EQ(pile.Top, RowY(t, 4, row));
        EXPECT_EQ(pile.DropBottom, RowY(t, 4, row + 1));
        EXPECT_EQ(pile.EmptyRank, EmptyRank::Never);
        EXPECT_EQ(pile.DropRule, DropRule::PairsToFourteen);
        EXPECT_EQ(t.Lib.GetCardX(TopCard(t, p)), pile.Left + (pile.CardCount - 1) * 16);
    }
    EXPECT_EQ(PileText(t, 1), "2C 2D 2H 2S 7C");
    EXPECT_EQ(PileText(t, 5), "8C 8D 8H AS");
    const Pile& discard = t.Piles[13];
    EXPECT_EQ(discard.CardCount, 0);
    EXPECT_EQ(discard.Top, RowY(t, 4, 4));
    EXPECT_EQ(discard.DropBottom, 480);
    EXPECT_EQ(discard.StepX, 10);
    EXPECT_TRUE(t.UndoLog.empty());
}

TEST(FourteenOut, DropsThatSumToFourteenLeaveAsAPair) {
    struct Case {
        int from, onto;
        bool paired;
    };
    // 7C on 7D; KS on AS; 6H on 7C (13) goes back, and so does its neighbour's 7D.
    const Case cases[] = {{1, 2, true}, {4, 5, true}, {3, 1, false}, {2, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " onto " + std::to_string(c.onto));
        PairTable f(17, FourteenOutDeck);
        Table& t = f.table;
        std::string dealt = test::Snapshot(t);
        int moving = TopCard(t, c.from);
        int target = TopCard(t, c.onto);
        DragOntoPile(t, c.from, c.onto);
        EXPECT_EQ(test::CheckInvariants(t), "");
        if (!c.paired) {
            EXPECT_EQ(test::Snapshot(t), dealt);
            EXPECT_TRUE(t.UndoLog.empty());
            continue;
        }
        EXPECT_EQ(PileText(t, 13), test::CardName(moving) + " " + test::CardName(target));
        ASSERT_EQ(t.UndoLog.size(), 2u);
        EXPECT_EQ(t.UndoLog[0],
                  (MoveRecord{7, static_cast<int16_t>(moving), static_cast<int16_t>(c.from), 13}));
        EXPECT_EQ(t.UndoLog[1],
                  (MoveRecord{7, static_cast<int16_t>(target), static_cast<int16_t>(c.onto), 13}));
        Undo(t);
        EXPECT_EQ(test::Snapshot(t), dealt);
        EXPECT_FALSE(t.Menu.mnuUndo.enabled);
        Redo(t);
        EXPECT_EQ(t.Piles[13].CardCount, 2);
    }
}

TEST(FourteenOut, CoveredAndDiscardedCardsCannotBePickedUp) {
    PairTable f(17, FourteenOutDeck);
    Table& t = f.table;
    DragOntoPile(t, 1, 2);  // 7C and 7D leave; 7H tops pile 6
    std::string before = test::Snapshot(t);
    DragOnto(t, CardFromName("2C"), CardFromName("QS"));
    DragOnto(t, CardFromName("7D"), CardFromName("7H"));
    EXPECT_EQ(test::Snapshot(t), before);
    EXPECT_EQ(t.UndoLog.size(), 2u);
}

// Pairs dealt so that each pile's top card pairs with its partner pile's, all the way down.
std::string WinnableFourteenOut() {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const char* suit : {"C", "D", "H", "S"})
        for (auto [a, b] :
             {std::pair{"A", "K"}, {"2", "Q"}, {"3", "J"}, {"4", "10"}, {"5", "9"}, {"6", "8"}})
            pairs.push_back({std::string(a) + suit, std::string(b) + suit});
    pairs.push_back({"7C", "7D"});
    pairs.push_back({"7H", "7S"});
    std::string deck;
    size_t next = 0;
    for (int pilePair = 0; pilePair < 6; ++pilePair) {
        size_t n = pilePair < 2 ? 5 : 4;
        for (size_t i = 0; i < n; ++i) deck += pairs[next + i].first + " ";
        for (size_t i = 0; i < n; ++i) deck += pairs[next + i].second + " ";
        next += n;
    }
    return deck;
}

TEST(FourteenOut, WinsThroughTheMoveInputAndCountsOneWin) {
    test::SessionFixture f;
    ASSERT_TRUE(f.session->OpenTable(17));
    Table& t = f.table();
    test::StackDeck(t, WinnableFourteenOut());
    f.session->Restart();
    for (int move = 0; move < 26 && f.host.messages.empty(); ++move) {
        int from = 2 * (move < 10 ? move / 5 : 2 + (move - 10) / 4) + 1;
        DragOntoPile(t, from, from + 1);
        ASSERT_EQ(test::CheckInvariants(t), "");
    }
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0].text, "You won the game!");
    EXPECT_EQ(t.Piles[13].CardCount, 52);
    f.session->CloseDown(nullptr);
    EXPECT_EQ(f.Setting("Fourteen Out", "AnnWins"), "1");
    EXPECT_EQ(f.Setting("Fourteen Out", "AnnLosses"), "");
}

// Stock order: Deck's last card is the stock's top, so the first deal takes Deck 52..48 and the
// last one Deck 2 and 1 onto piles 6 and 7.
TEST(FivePiles, DealsFiveCardsFromTheStockAndUndoTakesThemBack) {
    PairTable f(19, "");
    Table& t = f.table;
    EXPECT_EQ(test::CheckInvariants(t), "");
    for (int p = 1; p <= 5; ++p) {
        SCOPED_TRACE(p);
        ASSERT_EQ(t.PileAt(p).CardCount, 1);
        EXPECT_EQ(TopCard(t, p), 53 - p);
        EXPECT_TRUE(t.Lib.GetCardStatus(TopCard(t, p)));
        EXPECT_EQ(t.PileAt(p).Left, ColumnX(t, 6, p));
    }
    EXPECT_EQ(t.Piles[8].CardCount, 47);
    EXPECT_EQ(t.Piles[8].FaceDownCount, 52);
    EXPECT_EQ(t.Piles[6].Top, 240);
    EXPECT_EQ(t.Piles[9].Top, 480 - 102);
    Undo(t);
    EXPECT_EQ(t.Piles[8].CardCount, 52);
    EXPECT_EQ(PileText(t, 1), "");
    EXPECT_FALSE(t.Lib.GetCardStatus(TopCard(t, 8)));
    EXPECT_EQ(test::CheckInvariants(t), "");
}

TEST(FivePiles, TenStockPressesEndWithTwoCardsOnTheLowerPiles) {
    PairTable f(19, "QC KD");
    Table& t = f.table;
    for (int press = 1; press <= 9; ++press) {
        ClickCard(t, TopCard(t, 8));
        EXPECT_EQ(t.Piles[1].CardCount, press + 1);
    }
    EXPECT_EQ(t.Piles[8].CardCount, 2);
    ClickCard(t, TopCard(t, 8));
    EXPECT_EQ(PileText(t, 6), "KD");
    EXPECT_EQ(PileText(t, 7), "QC");
    EXPECT_EQ(t.Piles[1].CardCount, 10);
    EXPECT_EQ(f.events.lost, 0) << "a King is still there to take";
    EXPECT_EQ(test::CheckInvariants(t), "");
}

TEST(FivePiles, APressOnATopKingDiscardsItAlone) {
    PairTable f(19, "2C 3C KH 4C KS  6C 7C 8C 9C 10C", Stack::StockTopFirst);
    Table& t = f.table;
    int king = CardFromName("KH");
    ASSERT_EQ(TopCard(t, 3), king);
    ClickCard(t, king);
    EXPECT_EQ(PileText(t, 9), "KH");
    EXPECT_EQ(PileText(t, 3), "");
    EXPECT_EQ(t.UndoLog.back(), (MoveRecord{0, static_cast<int16_t>(king), 3, 9}));
    // After the next deal pile 5's King lies under the 10.
    ClickCard(t, TopCard(t, 8));
    int covered = CardFromName("KS");
    ASSERT_EQ(PileText(t, 5), "KS 10C");
    size_t logged = t.UndoLog.size();
    Click(t, t.Lib.GetCardX(covered) + 5, t.Lib.GetCardY(covered) + 1);
    EXPECT_EQ(PileText(t, 5), "KS 10C");
    EXPECT_EQ(t.UndoLog.size(), logged);
    // The King on the discard pile stays there, pressed or dragged.
    ClickCard(t, king);
    DragOnto(t, king, TopCard(t, 1));
    EXPECT_EQ(PileText(t, 9), "KH");
    EXPECT_EQ(t.UndoLog.size(), logged);
    Undo(t);
    Undo(t);
    EXPECT_EQ(PileText(t, 3), "KH");
    EXPECT_EQ(test::CheckInvariants(t), "");
}

TEST(FivePiles, PairsOfThirteenLeaveTogether) {
    PairTable f(19, "6C 7C 8C 5D 2H", Stack::StockTopFirst);
    Table& t = f.table;
    std::string dealt = test::Snapshot(t);
    DragOntoPile(t, 1, 2);
    EXPECT_EQ(PileText(t, 9), "6C 7C");
    DragOntoPile(t, 3, 4);
    EXPECT_EQ(PileText(t, 9), "6C 7C 8C 5D");
    // An emptied pile takes nothing.
    const Pile& three = t.Piles[3];
    DragTo(t, TopCard(t, 5), three.Left, three.Top);
    EXPECT_EQ(PileText(t, 5), "2H");
    EXPECT_EQ(PileText(t, 3), "");
    Undo(t);
    Undo(t);
    EXPECT_EQ(test::Snapshot(t), dealt);
    EXPECT_EQ(test::CheckInvariants(t), "");
}

TEST(FivePiles, OnlyADropMakesAPair) {
    PairTable f(19, "6C 7C", Stack::StockTopFirst);
    Table& t = f.table;
    // The drag of an earlier game named two cards that now lie on top of piles 1 and 2; the
    // automatic actions after the deal, a refused drop or a King press must not pair them.
    t.DragCard = CardFromName("6C");
    t.TargetCard = CardFromName("7C");
    AfterMove(t);
    EXPECT_EQ(PileText(t, 1), "6C");
    EXPECT_EQ(t.UndoLog.size(), 6u);
    Undo(t);
    EXPECT_EQ(t.Piles[8].CardCount, 52);
}

TEST(FivePiles, TheLossTestLooksAtTheTopCardsOnceTheStockIsEmpty) {
    struct Case {
        const char* deck;  // Deck 1..7: the last cards of piles 7, 6, 5, .. 1
        bool lost;
    };
    const Case cases[] = {
        {"3C 5C 6C 2C QC 9C 4C", false},  // 4 + 9
        {"6C 6D 5C 4C 3C 2C AC", true},
        {"6C 6D 5C 4C 3C KS AC", false},  // a King
        {"6C 7D 5C 4C 3C 2C AC", false},  // 6 + 7 on the lower piles
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deck);
        PairTable f(19, c.deck);
        Table& t = f.table;
        for (int press = 0; press < 10; ++press) ClickCard(t, TopCard(t, 8));
        EXPECT_EQ(t.Piles[8].CardCount, 0);
        EXPECT_EQ(f.events.lost, c.lost ? 1 : 0);
        // A press on no card afterwards reports nothing more.
        Click(t, 630, 5);
        EXPECT_EQ(f.events.lost, c.lost ? 1 : 0);
    }
}

TEST(FivePiles, LosesThroughTheMoveInputWithTheMessageAndOneLoss) {
    test::SessionFixture f;
    ASSERT_TRUE(f.session->OpenTable(19));
    Table& t = f.table();
    test::StackDeck(t, "6C 6D 5C 4C 3C 2C AC");
    f.session->Restart();
    for (int press = 0; press < 10; ++press) ClickCard(t, TopCard(t, 8));
    ASSERT_EQ(f.host.messages.size(), 1u);
    const test::ShownMessage& lost = f.host.messages[0];
    EXPECT_EQ(lost.text, "You lose the game.");
    EXPECT_EQ(lost.title, "Sorry!");
    EXPECT_EQ(lost.icon, Icon::Stop);
    EXPECT_EQ(lost.buttons, Buttons::RetryCancel);
    EXPECT_EQ(f.host.closeRequests, 1);
    f.session->CloseDown(nullptr);
    EXPECT_EQ(f.Setting("Five Piles", "AnnLosses"), "1");
    EXPECT_EQ(f.Setting("Five Piles", "AnnWins"), "");
}

TEST(Playouts, FourteenOutAndFivePilesKeepTheirInvariants) {
    for (int game : {17, 19}) {
        for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
            SCOPED_TRACE("game " + std::to_string(game) + " seed " + std::to_string(seed));
            test::SessionFixture f(seed);
            ASSERT_TRUE(f.session->OpenTable(game));
            f.session->NewGame();
            Table& t = f.table();
            EXPECT_EQ(test::PlayoutRoundTrip(t, seed * 7919 + static_cast<uint64_t>(game), 400, 5),
                      "");
        }
    }
}

}  // namespace
}  // namespace cw
