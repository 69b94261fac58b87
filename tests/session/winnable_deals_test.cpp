#include "session/winnable_deals.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "games/catalogue.h"
#include "support/session_fixture.h"

namespace cw {
namespace {

using namespace std::chrono_literals;

// The search thread, not wanted, has just seen the stop flag clear when the finder is
// destroyed: the wake-up must not be lost, or the destructor waits for ever.
TEST(WinnableDealFinder, DestroyedAsItsThreadGoesToSleepItStops) {
    test::SessionFixture f;
    ASSERT_TRUE(f.session->OpenTable(GameNumberByName("FreeCell")));
    auto* finder = new WinnableDealFinder(f.table(), 7, 2.0);
    // Shared with the hook, which a thread left hanging by a failure may still run.
    auto sleeping = std::make_shared<std::promise<void>>();
    auto once = std::make_shared<std::atomic<bool>>(false);
    std::future<void> asleep = sleeping->get_future();
    finder->SetSleepHook([sleeping, once] {
        if (once->exchange(true)) return;
        sleeping->set_value();
        // The destructor runs meanwhile, on the test's thread.
        std::this_thread::sleep_for(200ms);
    });
    ASSERT_EQ(asleep.wait_for(60s), std::future_status::ready);

    auto stopped = std::make_shared<std::promise<void>>();
    std::future<void> done = stopped->get_future();
    // Detached, so that a destructor that hangs fails the test rather than stopping the run.
    std::thread([finder, stopped] {
        delete finder;
        stopped->set_value();
    }).detach();
    EXPECT_EQ(done.wait_for(30s), std::future_status::ready);
}

// The finder searches only while wanted, and not at all while it yields to the window's own
// searches: no search ends then. Once free again, it proves numbers.
TEST(WinnableDealFinder, SearchesOnlyWhenWantedAndNotWhileItYields) {
    test::SessionFixture f;
    ASSERT_TRUE(f.session->OpenTable(GameNumberByName("FreeCell")));
    WinnableDealFinder finder(f.table(), 7, 2.0, false);
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(finder.Tried(), 0);
    finder.SetYielding(true);
    finder.SetWanted(true);
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(finder.Tried(), 0);
    EXPECT_TRUE(finder.TakeProven().empty());
    finder.SetYielding(false);
    std::vector<uint32_t> proven;
    for (int i = 0; i < 600 && proven.empty(); ++i) {
        std::this_thread::sleep_for(100ms);
        proven = finder.TakeProven();
    }
    ASSERT_FALSE(proven.empty());
    EXPECT_GT(finder.Tried(), 0);
    EXPECT_GT(finder.CpuSeconds(), 0.0);
}

}  // namespace
}  // namespace cw
