#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/catalogue.h"
#include "solver/move_text.h"
#include "solver/solver.h"
#include "support/numbered_deal.h"

namespace cw::test {

namespace {

struct Deal {
    int game;
    uint32_t number;
};

}  // namespace

// Deals of the Spider family whose every line is long: the search wins them within a budget a
// test can give, and its line, played through the move input on a fresh table of the deal,
// ends in the game's own win with its last move.
TEST(LongLines, SpiderFamilyDealsAreWonAndTheLineReplays) {
    for (const Deal d : {Deal{5, 5}, Deal{22, 2}}) {
        SCOPED_TRACE(std::string(GameName(d.game)) + " deal " + std::to_string(d.number));
        NumberedDeal searched(d.game, d.number);
        SolverResult r = Solve(searched.table, {.cpuSeconds = 20});
        ASSERT_EQ(r.verdict, Verdict::Winnable);
        NumberedDeal fresh(d.game, d.number);
        for (std::size_t i = 0; i < r.moves.size(); ++i) {
            ASSERT_EQ(fresh.events.won, 0) << "won before move " << i;
            ASSERT_TRUE(PlayMove(fresh.table, r.moves[i])) << i << ": " << MoveText(r.moves[i]);
        }
        EXPECT_EQ(fresh.events.won, 1);
        EXPECT_TRUE(fresh.table.GameOver);
        EXPECT_EQ(searched.events.won, 0);
        EXPECT_FALSE(searched.table.GameOver);
    }
}

// Deals known to be winnable (each has a winning line in tests/solver/data, or was won by the
// search with a longer budget) are never called lost, however short the search: a search that
// had to leave positions out, or that started over, proves nothing by finding no win.
TEST(LongLines, WinnableDealsAreNeverCalledLost) {
    // Spider 9's narrowest beam ends early without a win.
    for (const Deal d : {Deal{5, 4}, Deal{5, 13}, Deal{6, 1}, Deal{6, 5}, Deal{22, 2}, Deal{22, 51},
                         Deal{22, 9}}) {
        SCOPED_TRACE(std::string(GameName(d.game)) + " deal " + std::to_string(d.number));
        NumberedDeal deal(d.game, d.number);
        SolverResult r = Solve(deal.table, {.cpuSeconds = 0.4});
        EXPECT_NE(r.verdict, Verdict::Lost);
        if (r.verdict == Verdict::Unknown) {
            EXPECT_EQ(r.stop, StopReason::Time);
        }
    }
}

}  // namespace cw::test
