/*
 * Tests game 25, Strategy, in which the whole deck lies face up in the stock and its top card is
 * placed on one of eight tableau piles. StrategyTable stacks chosen cards on top of the stock and
 * deals; helpers then click piles or drag the stock card. After a press or a drop the table can
 * act by itself and send one Ace to an empty foundation, so the tests have to count that step too.
 * Full games to a win or a loss follow, on a bare table and through a session, then seeded
 * playouts.
 */
#include "games/strategy.h"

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
using test::CountingEvents;
using test::PileText;
using test::StackStockTop;

constexpr int Stock = 13;

struct StrategyTable : test::TestTable {
    // The base class is built first, so the table exists when events receives it, and events is in
    // place before the body deals and the first automatic step runs.
    explicit StrategyTable(const std::string& stockTop) : events(table) {
        table.GameSection = GameName(25);
        SetUpGame(table, 25);
        StackStockTop(table, stockTop);
        DealGame(table);
    }
    CountingEvents events;
};

// A press on pile p: on its top card, or on its place when empty.
void ClickPile(Table& t, int p) {
    int top = TopCard(t, p);
    if (top != 0) return Click(t, t.Lib.GetCardX(top) + 5, t.Lib.GetCardY(top) + 4);
    const Pile& pile = t.PileAt(p);
    Click(t, pile.Left + 5, pile.Top + 4);
}

void DragStockCardTo(Table& t, int p) {
    int card = TopCard(t, Stock);
    const Pile& to = t.PileAt(p);
    // The position is taken from the card before the press. The move between press and release
    // makes the gesture a drag rather than the plain click that ClickPile sends.
    int x = t.Lib.GetCardX(card) + 5;
    int y = t.Lib.GetCardY(card) + 4;
    MousePress(t, MouseButton::Left, x, y);
    MouseMove(t, x + 20, y + 20);
    MouseRelease(t, MouseButton::Left, to.Left + 5, to.Top + 4);
}

// Names of a suit's cards from the King down to the 2.
std::string KingToTwo(char suit) {
    std::string names;
    // Each name is followed by a space, so the lists of several suits can be joined without a
    // separator.
    for (const char* rank : {"K", "Q", "J", "10", "9", "8", "7", "6", "5", "4", "3", "2"})
        names += std::string(rank) + suit + " ";
    return names;
}

std::string TwoToKing(char suit) {
    std::string names;
    for (const char* rank : {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"})
        names += std::string(rank) + suit + " ";
    return names;
}

TEST(Strategy, DealsTheDeckFaceUpIntoTheStock) {
    StrategyTable f("5H");
    Table& t = f.table;
    EXPECT_EQ(test::CheckInvariants(t), "");
    EXPECT_EQ(t.Piles[Stock].CardCount, 52);
    EXPECT_EQ(TopCard(t, Stock), CardFromName("5H"));
    EXPECT_TRUE(t.Lib.GetCardStatus(t.Piles[Stock].Cards[1]));
    EXPECT_EQ(t.Lib.GetCardY(TopCard(t, Stock)), 3);
    EXPECT_TRUE(t.UndoLog.empty());
    for (int p = 1; p <= 8; ++p) {
        const Pile& pile = t.PileAt(p);
        EXPECT_EQ(pile.Left, ColumnX(t, 8, p));
        EXPECT_EQ(pile.Top, 102);
        EXPECT_EQ(pile.EmptyMark, EmptyMark::Hatched);
    }
    EXPECT_EQ(t.Piles[9].Left, ColumnX(t, 8, 3));
    EXPECT_EQ(t.Piles[12].Left, ColumnX(t, 8, 6));
}

TEST(Strategy, AnAceOnTopOfTheStockGoesUpOneAtATime) {
    StrategyTable f("AS AH 5C AD");
    Table& t = f.table;
    EXPECT_EQ(PileText(t, 9), "AS") << "the deal ends with the automatic actions";
    EXPECT_EQ(TopCard(t, Stock), CardFromName("AH"));
    Click(t, 2, 300);  // beside every pile: nothing moves, but the Ace goes up
    EXPECT_EQ(PileText(t, 10), "AH");
    EXPECT_EQ(TopCard(t, Stock), CardFromName("5C"));
    ClickPile(t, 4);
    EXPECT_EQ(PileText(t, 4), "5C");
    EXPECT_EQ(PileText(t, 11), "AD");
    // The Ace's own move is taken back first, then the placing.
    Undo(t);
    // Undo must not set off the automatic step again: the Ace of diamonds stays on the stock, and
    // the second Undo reaches the placing of the 5 of clubs.
    EXPECT_EQ(TopCard(t, Stock), CardFromName("AD"));
    EXPECT_EQ(PileText(t, 4), "5C");
    Undo(t);
    EXPECT_EQ(PileText(t, 4), "");
    EXPECT_EQ(TopCard(t, Stock), CardFromName("5C"));
    EXPECT_EQ(test::CheckInvariants(t), "");
}

TEST(Strategy, PressesPlaceTheStockCardOnlyOnTheTableau) {
    StrategyTable f("7C 8D 9H 10S");
    Table& t = f.table;
    struct Case {
        int pile;  // pressed; 0 = beside all piles
        int placedOn;
    };
    // The 7 of clubs and then the 8 of diamonds go on pile 3, so neither suit nor a downward order
    // is asked for. The 9 of hearts stays through the press beside the piles and the one on
    // foundation 9, then lands on pile 8. That leaves the 10 of spades for the press after the
    // loop.
    const Case cases[] = {{3, 3}, {3, 3}, {0, 0}, {9, 0}, {8, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pile);
        int card = TopCard(t, Stock);
        size_t logged = t.UndoLog.size();
        if (c.pile == 0)
            Click(t, 2, 300);
        else
            ClickPile(t, c.pile);
        if (c.placedOn == 0) {
            EXPECT_EQ(TopCard(t, Stock), card);
            EXPECT_EQ(t.UndoLog.size(), logged);
        } else {
            EXPECT_EQ(TopCard(t, c.placedOn), card);
            EXPECT_EQ(t.UndoLog.back(), (MoveRecord{0, static_cast<int16_t>(card), Stock,
                                                    static_cast<int16_t>(c.placedOn)}));
        }
    }
    EXPECT_EQ(PileText(t, 3), "7C 8D");
    // A press on a covered tableau card places on that pile as well.
    Click(t, t.Lib.GetCardX(CardFromName("7C")) + 5, t.Lib.GetCardY(CardFromName("7C")) + 4);
    EXPECT_EQ(PileText(t, 3), "7C 8D 10S");
    EXPECT_EQ(test::CheckInvariants(t), "");
}

TEST(Strategy, TheStockCardCanBeDraggedEvenOntoAnEmptyFoundation) {
    StrategyTable f("5H AC");
    Table& t = f.table;
    DragStockCardTo(t, 9);
    EXPECT_EQ(PileText(t, 9), "5H");
    // The Ace that comes up now takes the next empty foundation.
    EXPECT_EQ(PileText(t, 10), "AC");
    // A foundation's base card stays.
    int x = t.Lib.GetCardX(CardFromName("5H")) + 5;
    int y = t.Lib.GetCardY(CardFromName("5H")) + 4;
    MousePress(t, MouseButton::Left, x, y);
    MouseRelease(t, MouseButton::Left, t.Piles[1].Left + 5, t.Piles[1].Top + 4);
    EXPECT_EQ(PileText(t, 9), "5H");
    EXPECT_EQ(test::CheckInvariants(t), "");
}

TEST(Strategy, AnAceWaitsWhenEveryFoundationIsTaken) {
    StrategyTable f("2C 3C 4C 5C AS");
    Table& t = f.table;
    // Each drag finds its foundation empty, so the 2, 3, 4 and 5 of clubs become base cards. The
    // Ace of spades then comes up with no empty foundation left and can only be placed like
    // another card.
    for (int p = 9; p <= 12; ++p) DragStockCardTo(t, p);
    EXPECT_EQ(t.Piles[12].CardCount, 1);
    EXPECT_EQ(TopCard(t, Stock), CardFromName("AS"));
    ClickPile(t, 1);
    EXPECT_EQ(PileText(t, 1), "AS");
    EXPECT_EQ(test::CheckInvariants(t), "");
}

// The Aces come up by themselves; each suit is then placed King first on a pile of its own.
std::string WinningStock() {
    return "AC AD AH AS " + KingToTwo('C') + KingToTwo('D') + KingToTwo('H') + KingToTwo('S');
}

void PlayOut(Table& t, const std::string& stock) {
    // The deal sends up the first Ace and each press beside the piles one more, so three presses
    // finish the Aces. Entries 4 to 51 of the list are then placed by suit, clubs on pile 1
    // through spades on pile 4.
    for (int i = 0; i < 3; ++i) Click(t, 2, 300);
    std::vector<int> cards = test::CardsFromNames(stock);
    for (size_t i = 4; i < cards.size() && !t.GameOver; ++i) {
        // A failure here leaves only PlayOut, not the test that called it; the caller goes on to
        // its own checks.
        ASSERT_EQ(TopCard(t, Stock), cards[i]);
        ClickPile(t, CardLibrary::GetCardSuit(cards[i]));
    }
}

TEST(Strategy, PlacingTheLastCardEndsTheGame) {
    struct Case {
        std::string stock;
        bool won;
    };
    // In the winning stock each suit's 2 ends on top of its pile, so the suits can go up in order
    // once the stock is empty. The other stock lays the clubs 2 first, burying it under eleven
    // cards: foundation 9 keeps just its Ace and the game is lost.
    const Case cases[] = {
        {WinningStock(), true},
        {"AC AD AH AS " + TwoToKing('C') + KingToTwo('D') + KingToTwo('H') + KingToTwo('S'), false},
    };
    for (const Case& c : cases) {
        StrategyTable f(c.stock);
        Table& t = f.table;
        PlayOut(t, c.stock);
        EXPECT_EQ(t.Piles[Stock].CardCount, 0);
        EXPECT_EQ(f.events.won, c.won ? 1 : 0);
        EXPECT_EQ(f.events.lost, c.won ? 0 : 1);
        EXPECT_EQ(IsComplete(t), c.won);
        EXPECT_EQ(t.Piles[9].CardCount, c.won ? 13 : 1) << "the losing clubs lie King on top";
        EXPECT_EQ(test::CheckInvariants(t), "");
    }
}

TEST(Strategy, WinsAndLosesThroughTheSessionWithTheirMessages) {
    struct Case {
        std::string stock;
        const char* text;
        const char* counter;
    };
    const Case cases[] = {
        {WinningStock(), "You won the game!", "AnnWins"},
        {"AC AD AH AS " + KingToTwo('C') + KingToTwo('D') + KingToTwo('H') + TwoToKing('S'),
         "You lose the game.", "AnnLosses"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        test::SessionFixture f;
        ASSERT_TRUE(f.session->OpenTable(25));
        f.session->NewGame();
        Table& t = f.table();
        EXPECT_TRUE(t.AutoPlay);
        // The stacking replaces the deck of the game just begun, and Restart then deals it, which
        // also sends up the first Ace as PlayOut expects.
        StackStockTop(t, c.stock);
        f.session->Restart();
        PlayOut(t, c.stock);
        ASSERT_EQ(f.host.messages.size(), 1u);
        EXPECT_EQ(f.host.messages[0].text, c.text);
        f.session->CloseDown(nullptr);
        EXPECT_EQ(f.Setting("Strategy", c.counter), "1");
        EXPECT_EQ(f.Setting("Strategy", "AnnAutoPlay"), "") << "no key of its own";
    }
}

TEST(Playouts, StrategyKeepsItsInvariants) {
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        test::SessionFixture f(seed);
        ASSERT_TRUE(f.session->OpenTable(25));
        f.session->NewGame();
        Table& t = f.table();
        // The playout's own seed is worked out from the fixture's, 7944 for seed 1, so the seed in
        // the trace identifies both.
        EXPECT_EQ(test::PlayoutRoundTrip(t, seed * 7919 + 25, 600), "");
    }
}

}  // namespace
}  // namespace cw
