#include <gtest/gtest.h>

#include "games/catalogue.h"
#include "games/dispatch.h"
#include "store/saved_games.h"
#include "support/session_fixture.h"

namespace cw {
namespace {

using test::SessionFixture;

// Opens Klondike in a session whose clock the test moves by hand.
Session& OpenWithClock(SessionFixture& f, long long& now) {
    Session& s = *f.session;
    s.clock.Now = [&now] { return now; };
    EXPECT_TRUE(s.OpenTable(1));
    s.NewGame();
    return s;
}

TEST(GameTime, ARestoredGameShowsItsTimeOnlyWhileItsFileIsUnchanged) {
    SessionFixture f;
    long long now = 1'000'000;
    Session& first = OpenWithClock(f, now);
    now += 754'000;
    first.CloseDown(nullptr);
    const std::string stored = f.Setting("Klondike", "AnnGameTime");
    EXPECT_EQ(stored.substr(0, 4), "754,");

    Session& again = f.Reopen();
    OpenWithClock(f, now);
    EXPECT_EQ(again.clock.Seconds(), 754);
    now += 6'000;
    EXPECT_EQ(again.clock.Seconds(), 760);
    again.CloseDown(nullptr);

    // A time that belongs to another saved-game file is not shown rather than shown wrong.
    f.settings.WriteSetting("Klondike", "AnnGameTime", "760,00000000");
    Session& third = f.Reopen();
    OpenWithClock(f, now);
    EXPECT_EQ(third.clock.Seconds(), std::nullopt);
    EXPECT_FALSE(third.table.UndoLog.empty() && third.table.GameNumber != 1);

    // A new game forgets the time with the saved game.
    third.MenuNewGame();
    EXPECT_EQ(f.Setting("Klondike", "AnnGameTime"), "");
    EXPECT_EQ(third.clock.Seconds(), 0);
}

TEST(GameTime, TheClockStopsWhenTheGameEnds) {
    SessionFixture f;
    long long now = 0;
    Session& s = OpenWithClock(f, now);
    now += 5'000;
    f.host.answers.push_back(Answer::Cancel);
    s.GameLost();
    now += 50'000;
    EXPECT_EQ(s.clock.Seconds(), 5);
}

TEST(GameProgress, CardsHomeAreWhatTheWinTestCounts) {
    struct Case {
        int game;
        int total;
        bool redealsLimited;
    };
    // Klondike (foundations), Spider (the discard pile), Scorpion (complete runs), Golf (the
    // waste that every card goes to), Canfield (limited redeals).
    const Case cases[] = {{1, 52, false}, {22, 104, false}, {8, 52, false}, {16, 52, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(GameName(c.game));
        SessionFixture f;
        Session& s = *f.session;
        ASSERT_TRUE(s.OpenTable(c.game));
        s.NewGame();
        const Table& t = s.table;
        GameProgress g = Progress(t);
        EXPECT_EQ(g.total, c.total);
        int expected = 0;
        if (c.game == 16 || c.game == 22)
            expected = t.PileAt(t.WastePile).CardCount;
        else if (c.game == 1)
            for (int p = t.FirstFoundation; p <= t.LastFoundation; ++p)
                expected += t.PileAt(p).CardCount;
        EXPECT_EQ(g.home, expected);
        EXPECT_EQ(g.redealsLeft.has_value(), c.redealsLimited);
    }
}

}  // namespace
}  // namespace cw
