#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "games/catalogue.h"
#include "games/dispatch.h"
#include "solver/solver.h"
#include "support/numbered_deal.h"
#include "support/positions.h"

namespace cw::test {

namespace {

// King down to Ace of one suit ("S"), bottom first.
std::string SuitRun(const std::string& suit) {
    std::string text;
    for (const char* rank : {"K", "Q", "J", "10", "9", "8", "7", "6", "5", "4", "3", "2", "A"})
        text += std::string(text.empty() ? "" : " ") + rank + suit;
    return text;
}

// Cards count towards the win where the game's win test looks for them, and the status line,
// the search and the count itself agree on every game's own kind of place.
TEST(GatheredCards, TheStatusLineAndTheSearchCountWhatTheWinTestLooksFor) {
    struct Case {
        const char* game;
        std::vector<std::pair<int, std::string>> piles;
        int gathered;
    };
    const Case cases[] = {
        // Scorpion: runs alone on their piles count; a run with a card over it and a run
        // short of a card do not.
        {"Scorpion",
         {{1, SuitRun("S")},
          {2, SuitRun("H")},
          {3, SuitRun("D") + " JC"},
          {4, "KC QC 10C 9C 8C 7C 6C 5C 4C 3C 2C AC"}},
         26},
        // Spider: only what went to the discard pile; a run still on the tableau waits there.
        {"Spider", {{1, SuitRun("S")}, {12, SuitRun("H") + " " + SuitRun("H'")}}, 26},
        // Klondike: the foundations, not the waste.
        {"Klondike", {{8, "AS 2S 3S"}, {9, "AH"}, {13, "KD QD"}, {1, "KC"}}, 4},
        // Golf: the waste that every card goes to.
        {"Golf", {{9, "AS 2H 3D"}, {1, "KC"}}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        NumberedDeal deal(GameNumberByName(c.game), 1);
        Arrange(deal.table, c.piles);
        EXPECT_EQ(GatheredCards(deal.table), c.gathered);
        EXPECT_EQ(Progress(deal.table).home, c.gathered);
        // Cancelled before its first step, a search reports what the position it was given
        // has gathered.
        SolverControl control;
        control.cancel = true;
        EXPECT_EQ(Solve(deal.table, {}, &control).bestProgress, c.gathered);
    }
}

}  // namespace

}  // namespace cw::test
