#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "games/catalogue.h"
#include "solver/builder_knowledge.h"
#include "solver/solver.h"
#include "support/numbered_deal.h"
#include "support/positions.h"

namespace cw::test {

namespace {

struct StuckCase {
    const char* what;
    int game;
    std::vector<std::pair<int, std::string>> piles;
    bool lost;
};

std::vector<std::pair<int, std::string>> FortyThievesJammed(bool secondTwoHome) {
    std::vector<std::pair<int, std::string>> piles;
    const std::string suits = "CDHS";
    for (int p = 1; p <= 10; ++p) {
        const int rank = 3 + 3 * ((p - 1) / 4);
        const std::string suit(1, suits[static_cast<std::size_t>((p - 1) % 4)]);
        auto name = [&](int r) { return std::to_string(r) + suit; };
        std::string pile = name(rank + 1) + " " + name(rank + 1) + "' " + name(rank - 1) + " " +
                           name(rank - 1) + "' " + name(rank);
        if (p == 1 && secondTwoHome) pile = "4C 4C' 2C 3C";
        piles.emplace_back(p, pile);
    }
    piles.emplace_back(11, secondTwoHome ? "AC 2C'" : "AC");
    return piles;
}

}  // namespace

// A tableau card that no play can ever take off its pile loses the game; one that some chain of
// moves could free, however long, does not.
TEST(StuckCards, ACardThatCanNeverLeaveItsPileLosesTheGame) {
    const StuckCase cases[] = {
        {"the 3 of clubs lies over its 2 and over every 4",
         12,
         {{1, "4C 4D 4H 4S 2C 3C"}, {14, "AC"}},
         true},
        {"one 4 lies elsewhere, on top", 12, {{1, "4C 4D 4H 2C 3C"}, {2, "4S"}, {14, "AC"}}, false},
        {"the last 4 lies under a 6 that can go nowhere: over its 5 and over every 7",
         12,
         {{1, "4C 4D 4H 2C 3C"}, {2, "7C 7D 7H 7S 5D 4S 6D"}, {14, "AC"}},
         true},
        {"a 7 on a pile of its own frees the 6, then the 4, then the 3",
         12,
         {{1, "4C 4D 4H 2C 3C"}, {2, "7C 7D 7H 5D 4S 6D"}, {3, "7S"}, {14, "AC"}},
         false},
        {"the 3 can go home once the 2 below it can; the 2 needs nothing",
         12,
         {{1, "4C 4D 4H 4S 3C 2C"}, {14, "AC"}},
         false},
        // With Kings only on the spaces, the 3 of hearts can leave only onto a black 4 or home,
        // and the face-down cards under it cannot carry it off.
        {"the black 4s and the 2 of hearts lie face down under the 3",
         1,
         {{1, "4C* 4S* 2H* 3H"}, {8, "AH"}},
         true},
        {"a black 4 lies in the stock", 1, {{1, "4C* 2H* 3H"}, {8, "AH"}, {12, "4S*"}}, false},
        {"the one black 4 not under the 3 lies in the stock with nowhere to go: not home over "
         "its 3, not onto a red 5, both under the 3",
         1,
         {{1, "5D* 5H* 4S* 3C* 2H* 3H"}, {8, "AH"}, {12, "4C*"}},
         true},
        {"a face-up card under the 3 can carry it off",
         1,
         {{1, "4C* 4S* 2H* 9D 3H"}, {8, "AH"}},
         false},
        // Forty Thieves: a space takes any card, so a card is stuck only when no pile can be
        // emptied, each jammed by a card over both copies of a lower card of its suit and both
        // copies of the card it could go onto.
        {"every pile is jammed", 27, FortyThievesJammed(false), true},
        {"the second 2 of clubs is home, so the 3 follows, and its pile empties", 27,
         FortyThievesJammed(true), false},
    };
    for (const StuckCase& c : cases) {
        SCOPED_TRACE(c.what);
        NumberedDeal deal(c.game, 1);
        Arrange(deal.table, c.piles);
        StuckCards stuck(deal.table);
        EXPECT_EQ(stuck.Lost(deal.table), c.lost);
    }
}

// Every move from the position leaves the 3 of clubs stuck, so the search proves the loss
// without a position to expand beyond the first.
TEST(StuckCards, TheSearchSeesTheLossAtOnce) {
    NumberedDeal deal(GameNumberByName("Baker's Dozen"), 1);
    Arrange(deal.table,
            {{1, "4C 4D 4H 4S 2C 3C"}, {2, "QH JH"}, {3, "KH"}, {14, "AC"}, {15, "AD 2D 3D"}});
    SolverResult r = Solve(deal.table, {.cpuSeconds = 5});
    EXPECT_EQ(r.verdict, Verdict::Lost);
    EXPECT_EQ(r.positions, 1u);
}

// In La Belle Lucie the 3 of clubs over its 2 and the 4 would be stuck by moves alone, but a
// redeal gathers the piles and lays them out again: the game is not lost.
TEST(StuckCards, AGameWhoseRedealGathersThePilesIsLeftAlone) {
    NumberedDeal deal(GameNumberByName("La Belle Lucie"), 1);
    Arrange(deal.table, {{1, "4C 2C 3C"}, {19, "AC"}});
    StuckCards stuck(deal.table);
    EXPECT_FALSE(stuck.Lost(deal.table));
}

}  // namespace cw::test
