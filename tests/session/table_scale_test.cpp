#include "session/table_scale.h"

#include <gtest/gtest.h>

#include "session/game_clock.h"

namespace cw {
namespace {

TEST(FitTable, ScalesToTheTighterSideCentresAndStopsAtTheSmallestScale) {
    struct Case {
        Size table, window;
        double scale, offsetX, offsetY;
    };
    const Case cases[] = {
        {{840, 610}, {840, 610}, 1.0, 0, 0},    // the default size: one to one
        {{840, 610}, {1680, 1220}, 2.0, 0, 0},  // twice in both directions
        {{840, 610}, {1680, 1000}, 1000.0 / 610, (1680 - 840 * 1000.0 / 610) / 2, 0},
        {{800, 600}, {600, 600}, 0.75, 0, 75},  // narrow: centred vertically
        {{800, 600}, {200, 150}, 0.5, 0, 0},    // below half size: kept at the corner
        {{0, 600}, {800, 600}, 1.0, 0, 0},      // nothing to scale
        {{800, 600}, {0, 0}, 1.0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.window.width) + " x " + std::to_string(c.window.height));
        TableMapping m = FitTable(c.table, c.window);
        EXPECT_DOUBLE_EQ(m.scale, c.scale);
        EXPECT_DOUBLE_EQ(m.offsetX, c.offsetX);
        EXPECT_DOUBLE_EQ(m.offsetY, c.offsetY);
        // Both ways: a window point maps back to the table point it came from.
        EXPECT_DOUBLE_EQ(m.ToTableX(m.ToWindowX(123.25)), 123.25);
        EXPECT_DOUBLE_EQ(m.ToTableY(m.ToWindowY(-7.5)), -7.5);
    }
}

TEST(GameClock, CountsOnlyWhileRunningAndMayBeUnknown) {
    long long now = 5'000;
    GameClock clock;
    clock.Now = [&now] { return now; };
    clock.Reset();
    now += 61'900;
    EXPECT_EQ(clock.Seconds(), 61);
    clock.SetRunning(false);  // minimised or game over
    now += 100'000;
    EXPECT_EQ(clock.Seconds(), 61);
    clock.SetRunning(true);
    now += 1'100;
    EXPECT_EQ(clock.Seconds(), 63);
    clock.Restore(std::nullopt);
    EXPECT_EQ(clock.Seconds(), std::nullopt);
    clock.Restore(3600);
    now += 2'000;
    EXPECT_EQ(clock.Seconds(), 3602);
    EXPECT_EQ(ClockText(3602), "1:00:02");
    EXPECT_EQ(ClockText(75), "1:15");
}

}  // namespace
}  // namespace cw
