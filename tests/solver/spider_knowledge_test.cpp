#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "games/catalogue.h"
#include "solver/solver.h"
#include "solver/spider_knowledge.h"
#include "support/numbered_deal.h"
#include "support/positions.h"

namespace cw::test {

namespace {

constexpr int Scorpion = 8;
constexpr int Spiderette = 5;

// Every card of the deck but those named, as a pile's text.
std::string AllBut(const std::vector<std::string>& named) {
    std::string cards;
    for (const char* suit : {"C", "D", "H", "S"})
        for (const char* rank :
             {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"}) {
            std::string card = std::string(rank) + suit;
            if (std::find(named.begin(), named.end(), card) == named.end()) cards += card + " ";
        }
    return cards;
}

SolverResult SolveWith(const GameRecord& record,
                       const std::vector<std::pair<int, std::string>>& piles) {
    NumberedDeal deal(record.number, 1);
    deal.table.game = &record;
    Arrange(deal.table, piles);
    return Solve(deal.table, {.cpuSeconds = 5});
}

struct RingCase {
    const char* what;
    std::vector<std::pair<int, std::string>> piles;
    bool ring;
};

}  // namespace

// A card must be lifted onto the next higher card of its suit, after whatever lies on that
// card; the rules' needs are a ring only where they come back round.
TEST(SpiderKnowledge, ScorpionLiftsRingOnlyWhereEachWaitsForTheNext) {
    const RingCase cases[] = {
        // 4H must go onto 5H under 9C, and 9C onto 10C under 4H.
        {"two cards on each other's landing cards", {{1, "5H 9C"}, {2, "10C 4H"}}, true},
        {"the landing card on top", {{1, "5H 9C"}, {2, "4H 10C"}}, false},
        {"three round", {{1, "5H 9C"}, {2, "10C 6D"}, {3, "7D 4H"}}, true},
        {"a King on the landing card waits only for a space", {{1, "5H KC"}, {2, "KD 4H"}}, false},
        {"a card already on its landing card never waits", {{1, "6S 5H 4H"}}, false},
        {"but the card over it holds up the one that lands on it",
         {{1, "5H 4H 9C"}, {2, "10C 3H"}},
         true},
        {"a face-down card waits as any other", {{1, "5H* 9C"}, {2, "10C* 4H"}}, true},
        {"a face-down card under the next lower card of its suit never turns up",
         {{1, "10C* 9C* 8C"}},
         true},
        {"unless it lies where it belongs", {{1, "KC* QC* JC"}}, false},
        // AD waits for 9C on 2D, 5H for AD on 6H, and 9C, face down, for 5H on it.
        {"a face-down card waits for the card on it", {{1, "2D* 9C* 5H"}, {2, "6H AD"}}, true},
        {"a face-up one does not", {{1, "2D* 9C 5H"}, {2, "6H AD"}}, false},
    };
    for (const RingCase& c : cases) {
        SCOPED_TRACE(c.what);
        NumberedDeal deal(Scorpion, 1);
        Arrange(deal.table, c.piles);
        EXPECT_EQ(LiftsMakeARing(deal.table), c.ring);
    }
}

// Where an empty pile takes any card, a card has somewhere else to go and proves nothing.
TEST(SpiderKnowledge, ScorpionRingNeedsSpacesThatTakeOnlyKings) {
    NumberedDeal deal(Scorpion, 1);
    Arrange(deal.table, {{1, "5H 9C"}, {2, "10C 4H"}});
    ASSERT_TRUE(LiftsMakeARing(deal.table));
    for (int p = deal.table.FirstTableau; p <= deal.table.LastTableau; ++p)
        deal.table.PileAt(p).EmptyRank = EmptyRank::Any;
    EXPECT_FALSE(LiftsMakeARing(deal.table));
}

// The whole deck on the table, the hearts free to move about, and the ring of the 4 of hearts
// and the 9 of clubs: the search sees the loss in the deal's position and every one after it.
TEST(SpiderKnowledge, ScorpionRingIsProvenLostAtOnce) {
    NumberedDeal deal(Scorpion, 1);
    Arrange(deal.table, {{1, "5H 9C"},
                         {2, "10C 4H"},
                         {3, "KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S AS"},
                         {4, "KD QD JD 10D 9D 8D 7D 6D 5D 4D 3D 2D AD"},
                         {5, "KH QH JH 10H 9H 8H 7H 6H"},
                         {6, "KC QC JC 3H 2H AH"},
                         {7, "8C 7C 6C 5C 4C 3C 2C AC"}});
    SolverResult r = Solve(deal.table, {.cpuSeconds = 5});
    EXPECT_EQ(r.verdict, Verdict::Lost);
    EXPECT_EQ(r.positions, 1u);
}

}  // namespace cw::test

namespace cw::test {

// With the stock out, a card going to one empty pile or another gives the same position but for
// the piles' order: the search takes one, and a whole pile going to an empty one not at all. It
// settles the same verdicts with fewer positions.
TEST(SpiderKnowledge, SpiderettePilesPlayAlikeOnceTheStockIsOut) {
    GameRecord alike = *FindGame(Spiderette);
    ASSERT_TRUE(alike.solver.tableauAlikeWithoutStock);
    GameRecord apart = alike;
    apart.solver.tableauAlikeWithoutStock = false;
    const std::vector<std::pair<int, std::string>> lost = {
        {1, "5S"}, {2, "9H 8C"}, {3, "JD"}, {9, AllBut({"5S", "9H", "8C", "JD"})}};
    SolverResult few = SolveWith(alike, lost);
    SolverResult many = SolveWith(apart, lost);
    EXPECT_EQ(few.verdict, Verdict::Lost);
    EXPECT_EQ(many.verdict, Verdict::Lost);
    EXPECT_LT(few.positions, many.positions);
    const std::vector<std::string> spades = {"KS", "QS", "JS", "10S", "9S", "8S", "7S",
                                             "6S", "5S", "4S", "3S",  "2S", "AS"};
    SolverResult won = SolveWith(
        alike,
        {{1, "KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S"}, {2, "2S"}, {3, "AS"}, {9, AllBut(spades)}});
    EXPECT_EQ(won.verdict, Verdict::Winnable);
}

}  // namespace cw::test
