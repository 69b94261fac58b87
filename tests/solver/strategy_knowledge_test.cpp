#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/piles.h"
#include "games/catalogue.h"
#include "solver/solver.h"
#include "solver/strategy_knowledge.h"
#include "support/fixtures.h"
#include "support/numbered_deal.h"
#include "support/positions.h"

namespace cw::test {

namespace {

constexpr int Strategy = 25;

std::string Suit(char suit) {
    std::string cards;
    for (const char* rank : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"})
        cards += std::string(rank) + suit + " ";
    return cards;
}

struct OrderCase {
    const char* what;
    std::vector<std::pair<int, std::string>> piles;
    bool broken;
};

}  // namespace

// The order in which cards must go home has a ring only where no card of it can go first; a
// card merely lying over a higher card of another suit, or cards that wait on one another in a
// line, break nothing. The stock's cards that cannot go home as they come up must each find a
// pile over whose cards they may lie for good.
TEST(StrategyKnowledge, HomeOrderIsBrokenByARingAStrandedAceOrAStockWithNowhereToGo) {
    const OrderCase cases[] = {
        // 5H waits for 4H, which waits for 3C over it, which waits for 2C, which waits for 5H.
        {"ring over two piles", {{1, "2C 5H"}, {2, "4H 3C"}, {9, "AC"}, {10, "AH"}}, true},
        {"same cards, no ring", {{1, "5H 2C"}, {2, "4H 3C"}, {9, "AC"}, {10, "AH"}}, false},
        {"ring through a card still in the stock",
         {{1, "2C 4H"}, {2, "3H 3C"}, {9, "AC"}, {10, "AH"}, {13, "2H"}},
         true},
        {"a card over a lower card of its suit", {{1, "2C 9C"}, {9, "AC"}}, true},
        {"a card over a higher card of its suit", {{1, "9C 2C"}, {9, "AC"}}, false},
        {"an Ace on the tableau never starts a foundation", {{1, "AC"}, {13, "2C"}}, true},
        {"an Ace in the stock still goes home", {{1, "2C"}, {13, "AC"}}, false},
        // The stock from its bottom: the hearts come up 3H first, each higher than the last,
        // so no two may share a pile, and 5C waits through 6C for 2H: only piles 3..8 are left.
        {"hearts rising out of the stock outnumber the piles they may lie on",
         {{1, "5C"}, {2, "2H 6C"}, {9, "AH"}, {13, "9H 8H 7H 6H 5H 4H 3H"}},
         true},
        {"a pile whose top waits for no heart takes the first of them",
         {{1, "7C"}, {2, "2H 6C"}, {9, "AH"}, {13, "9H 8H 7H 6H 5H 4H 3H"}},
         false},
        {"nine hearts rising need nine piles",
         {{9, "AH"}, {13, "JH 10H 9H 8H 7H 6H 5H 4H 3H"}},
         true},
        {"hearts their foundation takes as they come up need none",
         {{9, "AH"}, {13, "10H 9H 8H 7H 6H 5H 4H 3H 2H"}},
         false},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.what);
        NumberedDeal deal(Strategy, 1);
        Arrange(deal.table, c.piles);
        EXPECT_EQ(HomeOrderBroken(deal.table), c.broken);
    }
}

// A ring no single pile shows is seen at once: the search proves the loss with no position
// after the first, whatever the stock holds.
TEST(StrategyKnowledge, RingAcrossPilesIsProvenLostAtOnce) {
    NumberedDeal deal(Strategy, 1);
    Arrange(deal.table, {{1, "2C 5H"},
                         {2, "4H 3C"},
                         {9, "AC"},
                         {10, "AH"},
                         {13, "6H 7H 8H 9H 10H JH QH KH 4C 5C 6C 7C 8C 9C 10C JC QC KC"}});
    SolverResult r = Solve(deal.table, {.cpuSeconds = 5});
    EXPECT_EQ(r.verdict, Verdict::Lost);
    EXPECT_EQ(r.positions, 1u);
}

// A stock card its foundation takes goes there and nowhere else: the search follows one line,
// one position a card, and the line it returns replays to the win.
TEST(StrategyKnowledge, StockCardThatFitsGoesHomeAndNowhereElse) {
    NumberedDeal deal(Strategy, 1);
    // From the top: 2C, 3C, ... KC, each taken by the clubs; then the hearts, King first, to
    // be laid on the tableau and played off at the end.
    std::string stock = Suit('H');
    for (const char* rank :
         {"KC", "QC", "JC", "10C", "9C", "8C", "7C", "6C", "5C", "4C", "3C", "2C"})
        stock += std::string(rank) + " ";
    Arrange(deal.table, {{9, "AC"}, {11, Suit('D')}, {12, Suit('S')}, {13, stock}});
    SolverResult r = Solve(deal.table, {.cpuSeconds = 5});
    ASSERT_EQ(r.verdict, Verdict::Winnable);
    ASSERT_GE(r.moves.size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(r.moves[i].kind, ActionKind::Drag) << i;
        EXPECT_EQ(r.moves[i].fromPile, 13) << i;
        EXPECT_GE(r.moves[i].toPile, 9) << i;
    }
}

// After the clubs have gone home the King of diamonds has no pile it can lie on without lying
// over a lower diamond. Were the clubs laid out too, the search would have to try every way of
// placing them before it could call the deal lost; going home, they leave it one line.
TEST(StrategyKnowledge, ClubsGoingHomeLeaveOneLineToProveTheLoss) {
    NumberedDeal deal(Strategy, 1);
    std::string stock = "KD";
    for (const char* rank :
         {"KC", "QC", "JC", "10C", "9C", "8C", "7C", "6C", "5C", "4C", "3C", "2C"})
        stock += std::string(" ") + rank;
    Arrange(deal.table, {{1, "QD 2D"},
                         {2, "JD 3D"},
                         {3, "10D 4D"},
                         {4, "5D"},
                         {5, "6D"},
                         {6, "7D"},
                         {7, "8D"},
                         {8, "9D"},
                         {9, "AC"},
                         {10, "AD"},
                         {11, Suit('H')},
                         {12, Suit('S')},
                         {13, stock}});
    SolverResult r = Solve(deal.table, {.cpuSeconds = 5});
    EXPECT_EQ(r.verdict, Verdict::Lost);
    EXPECT_LE(r.positions, 13u);
}

}  // namespace cw::test
