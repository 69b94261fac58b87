#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "core/move_input.h"
#include "core/piles.h"
#include "core/placement.h"
#include "core/undo.h"
#include "games/catalogue.h"
#include "games/dispatch.h"
#include "support/fixtures.h"
#include "support/layout.h"
#include "support/playout.h"
#include "support/redeal_playout.h"
#include "support/session_fixture.h"

namespace cw {
namespace {

using test::CardFromName;
using test::PileText;

constexpr int StHelena = 13;
constexpr int Stock = 21;

int Card(int suit, int rank, bool secondDeck = false) {
    return (suit - 1) * 13 + rank + (secondDeck ? 52 : 0);
}

bool IsBase(int card) {
    return card <= 52 &&
           (CardLibrary::GetCardValue(card) == 1 || CardLibrary::GetCardValue(card) == 13);
}

// Deck order for a deal whose tableau pile p gets cards[p][0] at the bottom up to cards[p][7] at
// the top; piles without a full list are filled from the unused cards.
void StackPiles(Table& t, const std::map<int, std::vector<int>>& cards) {
    std::vector<bool> used(105, false);
    for (const auto& [pile, list] : cards)
        for (int c : list) used[static_cast<size_t>(c)] = true;
    std::vector<int> filler;
    for (int c = 1; c <= 104; ++c)
        if (!used[static_cast<size_t>(c)] && !IsBase(c)) filler.push_back(c);
    std::array<std::array<int, 8>, 13> layout{};
    size_t next = 0;
    for (int p = 1; p <= 12; ++p) {
        auto it = cards.find(p);
        for (int k = 0; k < 8; ++k) {
            bool given = it != cards.end() && static_cast<size_t>(k) < it->second.size() &&
                         it->second[static_cast<size_t>(k)] != 0;
            layout[static_cast<size_t>(p)][static_cast<size_t>(k)] =
                given ? it->second[static_cast<size_t>(k)] : filler[next++];
        }
    }
    int d = 1;
    for (int c = 1; c <= 52; ++c)
        if (IsBase(c)) t.Deck[static_cast<size_t>(d++)] = static_cast<int16_t>(c);
    for (int k = 0; k < 8; ++k)
        for (int p = 1; p <= 12; ++p)
            t.Deck[static_cast<size_t>(d++)] =
                static_cast<int16_t>(layout[static_cast<size_t>(p)][static_cast<size_t>(k)]);
}

// Only the top card matters: seven fillers (0) below it.
std::vector<int> Topped(int top) {
    std::vector<int> list(7, 0);
    list.push_back(top);
    return list;
}

void OpenStHelena(Table& t) {
    t.GameSection = GameName(StHelena);
    SetUpGame(t, StHelena);
}

void PressStock(Table& t) {
    const Pile& stock = t.Piles[Stock];
    MousePress(t, MouseButton::Left, stock.Left + 71, stock.Top + 96);
    MouseRelease(t, MouseButton::Left, stock.Left + 71, stock.Top + 96);
}

TEST(StHelenaDeal, FirstDeckAcesAndKingsStartTheFoundationsAndEachPileGetsEight) {
    test::TestTable tt;
    Table& t = tt.table;
    OpenStHelena(t);
    Shuffle(t);
    DealGame(t);
    EXPECT_EQ(test::CheckInvariants(t), "");
    EXPECT_EQ(PileText(t, 13) + PileText(t, 14) + PileText(t, 15) + PileText(t, 16), "KCKDKHKS");
    EXPECT_EQ(PileText(t, 17) + PileText(t, 18) + PileText(t, 19) + PileText(t, 20), "ACADAHAS");
    for (int p = 1; p <= 12; ++p) {
        const Pile& pile = t.PileAt(p);
        EXPECT_EQ(pile.CardCount, 8);
        EXPECT_EQ(pile.EmptyRank, EmptyRank::Never);
        EXPECT_EQ(pile.DropRule, DropRule::UpOrDown);
        for (int k = 1; k <= 8; ++k) EXPECT_TRUE(t.Lib.GetCardStatus(pile.Cards[k]));
        // Squared: every card lies where the pile starts.
        EXPECT_EQ(t.Lib.GetCardX(pile.Cards[8]), pile.Left);
        EXPECT_EQ(t.Lib.GetCardY(pile.Cards[8]), pile.Top);
    }
    // The tableau runs clockwise round the foundations.
    struct Place {
        int pile, column, row;
    };
    for (Place at :
         {Place{21, 1, 1}, Place{1, 2, 1}, Place{5, 6, 2}, Place{6, 6, 3}, Place{7, 5, 4},
          Place{10, 2, 4}, Place{11, 1, 3}, Place{12, 1, 2}, Place{13, 2, 2}, Place{20, 5, 3}}) {
        const Pile& pile = t.PileAt(at.pile);
        EXPECT_EQ(pile.Left, ColumnX(t, 6, at.column)) << at.pile;
        EXPECT_EQ(pile.DropRight, ColumnX(t, 6, at.column + 1)) << at.pile;
        EXPECT_EQ(pile.Top, RowY(t, 4, at.row)) << at.pile;
        EXPECT_EQ(pile.DropBottom, RowY(t, 4, at.row + 1)) << at.pile;
    }
    EXPECT_EQ(t.Piles[Stock].EmptyMark, EmptyMark::Ring);
    EXPECT_EQ(t.Piles[Stock].CardCount, 0);
    EXPECT_EQ(t.RedealsDone, 0);
    EXPECT_TRUE(t.UndoLog.empty());
}

TEST(StHelenaMoves, TheFarFoundationRowIsClosedDuringTheFirstDealOnly) {
    struct Case {
        const char* name;
        int from;
        int card;
        int to;
        int redealsDone;
        bool stands;
    };
    const int queenOfHearts = Card(3, 12);
    const int twoOfHearts = Card(3, 2);
    const Case cases[] = {
        {"bottom row to the upper row", 8, queenOfHearts, 15, 0, false},
        {"side pile to the upper row", 5, queenOfHearts, 15, 0, true},
        {"top row to the upper row", 2, queenOfHearts, 15, 0, true},
        {"top row to the lower row", 2, twoOfHearts, 19, 0, false},
        {"side pile to the lower row", 11, twoOfHearts, 19, 0, true},
        {"bottom row to the lower row", 9, twoOfHearts, 19, 0, true},
        {"bottom row to the upper row after a redeal", 8, queenOfHearts, 15, 1, true},
        {"top row to the lower row after a redeal", 3, twoOfHearts, 19, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestTable tt;
        Table& t = tt.table;
        OpenStHelena(t);
        StackPiles(t, {{c.from, Topped(c.card)}});
        DealGame(t);
        t.RedealsDone = c.redealsDone;
        ASSERT_EQ(TopCard(t, c.from), c.card);
        test::DragCardToPile(t, c.card, c.to);
        EXPECT_EQ(test::CheckInvariants(t), "");
        EXPECT_EQ(TopCard(t, c.to) == c.card, c.stands);
        EXPECT_EQ(TopCard(t, c.from) == c.card, !c.stands);
        EXPECT_EQ(t.UndoLog.size(), c.stands ? 1u : 0u);
        EXPECT_TRUE(t.RedoLog.empty());
        EXPECT_FALSE(t.Menu.mnuRedo.enabled);
        EXPECT_EQ(t.Menu.mnuUndo.enabled, c.stands);
        Redo(t);
        EXPECT_EQ(TopCard(t, c.to) == c.card, c.stands);
    }
}

// As if the move had been made and taken back: a new move empties the redo list.
TEST(StHelenaMoves, AFarSideDropEmptiesTheRedoListLikeAnyMoveTakenBack) {
    const int queen = Card(3, 12);
    test::TestTable tt;
    Table& t = tt.table;
    OpenStHelena(t);
    StackPiles(t, {{8, Topped(queen)}, {9, Topped(Card(4, 13, true))}});
    DealGame(t);
    test::DragCardToPile(t, queen, 9);
    ASSERT_EQ(TopCard(t, 9), queen);
    Undo(t);
    ASSERT_TRUE(t.Menu.mnuRedo.enabled);
    test::DragCardToPile(t, queen, 15);
    EXPECT_EQ(TopCard(t, 8), queen);
    EXPECT_TRUE(t.UndoLog.empty());
    EXPECT_TRUE(t.RedoLog.empty());
    EXPECT_FALSE(t.Menu.mnuRedo.enabled);
    EXPECT_EQ(test::CheckInvariants(t), "");
}

TEST(StHelenaMoves, TheFarFoundationIsNotMarkedForAHeldCardDuringTheFirstDeal) {
    const int queen = Card(3, 12);
    for (int redeals : {0, 1}) {
        SCOPED_TRACE(redeals);
        test::TestTable tt;
        Table& t = tt.table;
        OpenStHelena(t);
        StackPiles(t, {{8, Topped(queen)}, {9, Topped(Card(4, 13, true))}});
        DealGame(t);
        t.RedealsDone = redeals;
        const Pile& pile = t.PileAt(8);
        MousePress(t, MouseButton::Left, pile.Left + 10, pile.Top + 10);
        ASSERT_EQ(t.DragCard, queen);
        std::vector<int> marked = DropTargets(t);
        auto has = [&](int p) {
            return std::find(marked.begin(), marked.end(), p) != marked.end();
        };
        EXPECT_TRUE(has(9));
        EXPECT_EQ(has(15), redeals != 0);
        EXPECT_FALSE(has(19));
    }
}

TEST(StHelenaMoves, TableauBuildsOneUpOrDownInAnySuitWithoutWrap) {
    test::TestTable tt;
    Table& t = tt.table;
    OpenStHelena(t);
    // Pile 1 shows the Queen of hearts; the piles that follow show the targets.
    const int queen = Card(3, 12);
    StackPiles(t, {{1, Topped(queen)},
                   {2, Topped(Card(4, 13, true))},
                   {3, Topped(Card(1, 11))},
                   {4, Topped(Card(2, 10))},
                   {5, Topped(Card(3, 12, true))},
                   {6, Topped(Card(4, 1, true))},
                   {7, Topped(Card(2, 13, true))}});
    DealGame(t);
    struct Case {
        int target;
        bool fits;
    };
    for (Case c : {Case{2, true}, Case{3, true}, Case{4, false}, Case{5, false}})
        EXPECT_EQ(CanPlaceCard(t, queen, TopCard(t, c.target)), c.fits) << c.target;
    // No wrap between King and Ace.
    EXPECT_FALSE(CanPlaceCard(t, TopCard(t, 7), TopCard(t, 6)));
    EXPECT_FALSE(CanPlaceCard(t, TopCard(t, 6), TopCard(t, 7)));
    // Only top cards move, and a foundation's base card stays.
    t.DragCard = TopCard(t, 13);
    EXPECT_TRUE(DragRefused(t));
}

TEST(StHelenaRedeal, GathersEveryPileAndDealsTheLastGatheredFirst) {
    test::TestTable tt;
    Table& t = tt.table;
    OpenStHelena(t);
    Shuffle(t);
    DealGame(t);
    // Empty pile 1 onto a foundation, so that 88 cards take part and pile 1 still gets some.
    std::vector<int> pile12;
    for (int k = 1; k <= 8; ++k) pile12.push_back(t.Piles[12].Cards[static_cast<size_t>(k)]);
    while (t.Piles[1].CardCount > 0) {
        int card = TopCard(t, 1);
        TakeTopCard(t, card, true);
        AddCardToPile(t, card, 13, true);
        LogMove(t, MoveKind::Single, card, 1, 13);
    }
    const Pile& stock = t.Piles[Stock];
    // Just outside the stock's card: nothing.
    MousePress(t, MouseButton::Left, stock.Left + 72, stock.Top + 10);
    EXPECT_EQ(t.RedealsDone, 0);
    PressStock(t);
    EXPECT_EQ(test::CheckInvariants(t), "");
    EXPECT_EQ(t.RedealsDone, 1);
    EXPECT_EQ(stock.EmptyMark, EmptyMark::Ring);
    EXPECT_TRUE(t.UndoLog.empty());
    EXPECT_FALSE(t.Menu.mnuUndo.enabled);
    for (int p = 1; p <= 12; ++p) EXPECT_EQ(t.PileAt(p).CardCount, p <= 4 ? 8 : 7) << p;
    // Pile 12 was gathered last, bottom card last: its cards open the new deal.
    EXPECT_EQ(t.Piles[1].Cards[1], pile12[0]);
    EXPECT_EQ(t.Piles[2].Cards[1], pile12[1]);
    EXPECT_EQ(t.Piles[8].Cards[1], pile12[7]);

    PressStock(t);
    EXPECT_EQ(t.RedealsDone, 2);
    EXPECT_EQ(stock.EmptyMark, EmptyMark::Plain);
    bool symbolOne = false;
    for (int i = 0; i < t.Lib.MarkCount(); ++i) {
        const TableMark& m = t.Lib.Mark(i);
        if (m.x == stock.Left && m.y == stock.Top) symbolOne = m.value == 1;
    }
    EXPECT_TRUE(symbolOne);
    std::string before = test::Snapshot(t);
    PressStock(t);
    EXPECT_EQ(test::Snapshot(t), before);
    EXPECT_EQ(t.RedealsDone, 2);
}

// The order the foundations take the cards: lower rows up from the Aces with the first deck's
// 2..Queen and the second deck's King, upper rows down from the Kings with the second deck.
std::vector<int> PlayOrder(bool upper) {
    std::vector<int> order;
    for (int step = 1; step <= 12; ++step)
        for (int suit = 1; suit <= 4; ++suit)
            order.push_back(upper ? Card(suit, 13 - step, true)
                                  : Card(suit, step + 1, step + 1 == 13));
    return order;
}

// Upper-row cards lie in the top row and on the right, lower-row cards in the bottom row and
// on the left, each group stacked so that a card is needed before every card beneath it.
void StackWinnable(Table& t) {
    std::map<int, std::vector<int>> piles;
    for (bool upper : {true, false}) {
        const std::vector<int> group =
            upper ? std::vector<int>{1, 2, 3, 4, 5, 6} : std::vector<int>{7, 8, 9, 10, 11, 12};
        std::vector<int> order = PlayOrder(upper);
        for (int p : group) piles[p] = std::vector<int>(8, 0);
        for (size_t m = 0; m < order.size(); ++m) piles[group[m % 6]][7 - m / 6] = order[m];
    }
    StackPiles(t, piles);
}

// The foundation a card of the stacked deal is meant for.
int Destination(int card) {
    bool upper = card > 52 && CardLibrary::GetCardValue(card) != 13;
    return (upper ? 12 : 16) + CardLibrary::GetCardSuit(card);
}

TEST(StHelenaSession, AStackedDealIsWonByDraggingCardsHome) {
    test::SessionFixture f;
    ASSERT_TRUE(f.session->OpenTable(StHelena));
    f.session->NewGame();
    Table& t = f.table();
    StackWinnable(t);
    f.session->Restart();
    for (int round = 0; round < 200 && f.host.messages.empty(); ++round) {
        for (int p = 1; p <= 12; ++p) {
            int card = TopCard(t, p);
            if (card != 0) test::DragCardToPile(t, card, Destination(card));
        }
    }
    ASSERT_EQ(f.host.messages.size(), 1u) << test::Snapshot(t);
    EXPECT_EQ(f.host.messages[0].text, "You won the game!");
    EXPECT_EQ(f.host.messages[0].title, "Congratulations!");
    f.session->CloseDown(nullptr);
    EXPECT_EQ(f.Setting("St. Helena", "AnnWins"), "1");
}

TEST(StHelenaSession, ASavedGameBringsBackItsRedealsMarkAndFrame) {
    test::SessionFixture f;
    ASSERT_TRUE(f.session->OpenTable(StHelena));
    f.session->NewGame();
    PressStock(f.table());
    PressStock(f.table());
    ASSERT_EQ(f.table().RedealsDone, 2);
    std::string position = test::Snapshot(f.table());
    f.session->CloseDown(nullptr);
    f.Reopen();
    ASSERT_TRUE(f.session->OpenTable(StHelena));
    f.session->NewGame();
    Table& t = f.table();
    EXPECT_EQ(test::Snapshot(t), position);
    EXPECT_EQ(t.Piles[Stock].EmptyMark, EmptyMark::Plain);
    EXPECT_EQ(t.Lib.OutlineCount(), 1);
    PressStock(t);
    EXPECT_EQ(test::Snapshot(t), position);
}

TEST(Playouts, StHelenaKeepsItsInvariantsAcrossRedeals) {
    int redeals = 0;
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        test::SessionFixture f(seed);
        ASSERT_TRUE(f.session->OpenTable(StHelena));
        f.session->NewGame();
        int r = 0, moves = 0;
        EXPECT_EQ(test::PlayoutAcrossRedeals(f.table(), seed, 400, &r, &moves), "");
        EXPECT_GT(moves, 5);
        redeals += r;
    }
    EXPECT_GT(redeals, 0);
}

}  // namespace
}  // namespace cw
