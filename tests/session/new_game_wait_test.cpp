#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "games/catalogue.h"
#include "session/commands.h"
#include "store/saved_games.h"
#include "store/statistics.h"
#include "support/fixtures.h"
#include "support/game_moves.h"
#include "support/session_fixture.h"

namespace cw {
namespace {

constexpr int FreeCell = 11;
constexpr uint32_t Opening = 5;
constexpr uint32_t Chosen = 77;

// A FreeCell table on deal 5 with one move played and saved, and New Game's number source in
// the test's hand: nothing at hand until `ready` says otherwise.
struct WaitFixture : test::SessionFixture {
    WaitFixture() {
        EXPECT_TRUE(session->OpenTable(FreeCell));
        session->DealNumbered(Opening);
        test::DragTo(table(), test::CardFromName("5S"), 9);
        session->CloseDown(nullptr);
        played = PilesText(table());
        session->pickDealNumber = [this] { return ready; };
    }
    int Losses() { return ReadLosses(settings, "FreeCell", "Ann"); }
    std::optional<uint32_t> ready;
    std::string played;
};

// With no number at hand, leaving the game waits: nothing is counted, forgotten or dealt
// until the number comes, and then all of it at once.
TEST(NewGameWait, TheGameLeftIsCountedOnlyWhenItsSuccessorIsDealt) {
    struct Case {
        const char* name;
        std::function<void(Session&)> leave;
    };
    const Case cases[] = {
        {"new game", [](Session& s) { s.MenuNewGame(); }},
        {"resign", [](Session& s) { s.Resign(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WaitFixture f;
        Session& s = *f.session;
        c.leave(s);
        EXPECT_TRUE(s.WaitingForDeal());
        EXPECT_EQ(s.CurrentDealNumber(), Opening);
        EXPECT_EQ(PilesText(s.table), f.played);
        EXPECT_EQ(f.Losses(), 0);
        EXPECT_TRUE(HasSavedGame(s.table, f.settings, "Ann"));

        s.DealChosen(Chosen);
        EXPECT_FALSE(s.WaitingForDeal());
        EXPECT_EQ(s.CurrentDealNumber(), Chosen);
        EXPECT_EQ(f.Losses(), 1);
        EXPECT_FALSE(HasSavedGame(s.table, f.settings, "Ann"));
        // A number that comes late finds nothing waiting.
        s.DealChosen(Opening);
        EXPECT_EQ(s.CurrentDealNumber(), Chosen);
        EXPECT_EQ(f.Losses(), 1);
    }
}

// Any deal ends the wait; the number found later changes nothing.
TEST(NewGameWait, ADealRestartOrCancelEndsTheWait) {
    struct Case {
        const char* name;
        std::function<void(Session&)> end;
        uint32_t deal;
        int losses;
    };
    const Case cases[] = {
        {"cancel", [](Session& s) { s.CancelNewGame(); }, Opening, 0},
        {"restart", [](Session& s) { s.Restart(); }, Opening, 0},
        {"select deal", [](Session& s) { s.MenuSelectDeal(9); }, 9, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WaitFixture f;
        Session& s = *f.session;
        s.MenuNewGame();
        ASSERT_TRUE(s.WaitingForDeal());
        c.end(s);
        EXPECT_FALSE(s.WaitingForDeal());
        s.DealChosen(Chosen);
        EXPECT_EQ(s.CurrentDealNumber(), c.deal);
        EXPECT_EQ(f.Losses(), c.losses);
    }
}

// Retry after a win waits on the finished table: a close meanwhile neither saves nor counts it,
// and the deal, when it comes, is a game like any other.
TEST(NewGameWait, RetryWaitsOnTheFinishedGame) {
    for (bool closes : {true, false}) {
        SCOPED_TRACE(closes ? "closed while waiting" : "dealt");
        WaitFixture f;
        Session& s = *f.session;
        f.host.answers.push_back(Answer::Retry);
        s.GameWon();
        ASSERT_TRUE(s.WaitingForDeal());
        EXPECT_EQ(ReadWins(f.settings, "FreeCell", "Ann"), 1);
        if (closes) {
            s.CloseDown(nullptr);
            EXPECT_FALSE(HasSavedGame(s.table, f.settings, "Ann"));
            EXPECT_EQ(f.Losses(), 0);
            continue;
        }
        // New Game on the finished table counts nothing more.
        s.CancelNewGame();
        s.MenuNewGame();
        s.DealChosen(Chosen);
        EXPECT_EQ(s.CurrentDealNumber(), Chosen);
        EXPECT_FALSE(s.table.GameOver);
        EXPECT_EQ(f.Losses(), 0);
        s.CloseDown(nullptr);
        EXPECT_TRUE(HasSavedGame(s.table, f.settings, "Ann"));
    }
}

}  // namespace
}  // namespace cw
