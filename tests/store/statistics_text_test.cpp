#include "store/statistics_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace cw {
namespace {

struct LinesCase {
    int32_t wins;
    int32_t losses;
    const char* expected;
};

class StatisticsLinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(StatisticsLinesTest, ShowGamesWinsLossesAndRoundedPercentage) {
    const LinesCase c = GetParam();
    EXPECT_EQ(StatisticsLines(c.wins, c.losses), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Records, StatisticsLinesTest,
    ::testing::Values(LinesCase{3, 1, "Games   -- 4\nWins    -- 3\nLosses  -- 1\nPercent -- 75%"},
                      LinesCase{1, 2, "Games   -- 3\nWins    -- 1\nLosses  -- 2\nPercent -- 33%"},
                      LinesCase{2, 1, "Games   -- 3\nWins    -- 2\nLosses  -- 1\nPercent -- 67%"},
                      LinesCase{1, 7, "Games   -- 8\nWins    -- 1\nLosses  -- 7\nPercent -- 13%"},
                      LinesCase{0, 0, "Games   -- 0\nWins    -- 0\nLosses  -- 0\nPercent -- 0%"},
                      LinesCase{41, 0,
                                "Games   -- 41\nWins    -- 41\nLosses  -- 0\nPercent -- 100%"}),
    [](const ::testing::TestParamInfo<LinesCase>& info) {
        return "Wins" + std::to_string(info.param.wins) + "Losses" +
               std::to_string(info.param.losses);
    });

TEST(WinPercentage, RoundsHalfUpAndNeverOverflows) {
    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(WinPercentage(1, 7), 13);   // 12.5
    EXPECT_EQ(WinPercentage(1, 199), 1);  // 0.5
    EXPECT_EQ(WinPercentage(1, 201), 0);  // 0.495
    EXPECT_EQ(WinPercentage(Max, Max), 50);
    EXPECT_EQ(WinPercentage(Max, 0), 100);
    EXPECT_EQ(WinPercentage(0, Max), 0);
    EXPECT_EQ(StatisticsLines(Max, Max).substr(0, 22), "Games   -- 4294967294\n");
}

// A translated template may put the numbers in any order and keep any other '%' as it is.
TEST(StatisticsLines, FillAnyTemplateInOnePass) {
    const struct {
        const char* lines;
        const char* expected;
    } cases[] = {
        {"%4 % of %1 (%2/%3)", "75 % of 4 (3/1)"},
        {"%2%1%2", "343"},
        {"%5 %0 %% 100%", "%5 %0 %% 100%"},
        {"%", "%"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(StatisticsLines(3, 1, c.lines), c.expected) << c.lines;
}

}  // namespace
}  // namespace cw
