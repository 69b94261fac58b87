#include "ui/solver_assist.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>

#include "games/catalogue.h"
#include "store/saved_games.h"
#include "store/statistics.h"
#include "support/fixtures.h"
#include "support/positions.h"
#include "support/session_fixture.h"
#include "ui/game_form.h"
#include "ui/message_boxes.h"
#include "ui/table_view.h"

namespace cw {
namespace {

// A FreeCell deal the solver wins in a few hundredths of a second.
constexpr uint32_t QuickDeal = 5;

struct SolverForm : test::SessionFixture {
    SolverForm(int game, uint32_t deal) {
        form = std::make_unique<GameForm>(app, "");
        form->resize(900, 700);
        opened = form->OpenGame(game, deal);
        QCoreApplication::processEvents();
    }
    ~SolverForm() {
        if (form) form->close();
    }
    QString Verdict() const { return form->findChild<QLabel*>("lblVerdict")->text(); }
    // Lets the window's events run until the condition holds or the time is up.
    template <class Condition>
    bool WaitFor(Condition done, int ms = 20000) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }
    std::unique_ptr<GameForm> form;
    bool opened = false;
};

TEST(SolverAssist, VerdictShowsByDefaultWhereEveryCardLiesFaceUp) {
    SolverForm f(GameNumberByName("FreeCell"), QuickDeal);
    ASSERT_TRUE(f.opened);
    EXPECT_TRUE(f.form->action("mnuShowVerdict")->isChecked());
    EXPECT_TRUE(f.WaitFor([&] { return f.Verdict() == "Winnable"; })) << f.Verdict().toStdString();

    SolverForm k(GameNumberByName("Klondike"), 15);
    EXPECT_FALSE(k.form->action("mnuShowVerdict")->isChecked());
    EXPECT_EQ(k.Verdict(), "");
    k.form->action("mnuShowVerdict")->trigger();
    EXPECT_TRUE(k.form->action("mnuShowVerdict")->isChecked());
    EXPECT_TRUE(k.WaitFor([&] { return k.Verdict() == "Winnable"; })) << k.Verdict().toStdString();
}

// Hint plays the next move of the solution as an ordinary, undoable move and counts nothing.
TEST(SolverAssist, HintPlaysTheNextMoveOfASolution) {
    SolverForm f(GameNumberByName("FreeCell"), QuickDeal);
    ASSERT_TRUE(f.opened);
    Table& t = f.form->session().table;
    const std::string before = test::Snapshot(t);
    const std::size_t logged = t.UndoLog.size();
    f.form->action("mnuHint")->trigger();
    ASSERT_TRUE(f.WaitFor([&] { return t.UndoLog.size() > logged; }));
    EXPECT_NE(test::Snapshot(t), before);
    EXPECT_EQ(ReadWins(f.settings, "FreeCell", "Ann"), 0);
    EXPECT_EQ(ReadLosses(f.settings, "FreeCell", "Ann"), 0);
    EXPECT_TRUE(f.form->action("mnuUndo")->isEnabled());
}

// On a lost position Hint says so and points to Undo; nothing moves.
TEST(SolverAssist, HintOnALostPositionSaysSo) {
    SolverForm f(GameNumberByName("Beleaguered Castle"), 3);
    ASSERT_TRUE(f.opened);
    Table& t = f.form->session().table;
    test::Arrange(t, test::LostBeleagueredCastle());
    f.form->solverAssist()->PositionChanged();
    EXPECT_TRUE(f.WaitFor([&] { return f.Verdict() == "Cannot be won from here"; }))
        << f.Verdict().toStdString();
    const std::string before = test::Snapshot(t);
    test::AnswerNextMessageBox(QMessageBox::Ok);
    f.form->action("mnuHint")->trigger();
    f.WaitFor([] { return false; }, 300);
    EXPECT_EQ(test::Snapshot(t), before);
}

// Solve plays the game out: one loss counted, no win box, the saved game forgotten, and New
// Game from the finished table counts nothing more.
TEST(SolverAssist, SolvePlaysToTheEndAndCountsALoss) {
    SolverForm f(GameNumberByName("FreeCell"), QuickDeal);
    ASSERT_TRUE(f.opened);
    Session& s = f.form->session();
    const std::size_t shown = f.host.messages.size();
    f.form->solverAssist()->SetSolveStep(1);
    f.form->action("mnuSolve")->trigger();
    ASSERT_TRUE(f.WaitFor([&] { return s.SolvedForPlayer(); }, 60000));
    EXPECT_TRUE(s.table.GameOver);
    EXPECT_EQ(f.Verdict(), "Solved for you");
    EXPECT_EQ(ReadWins(f.settings, "FreeCell", "Ann"), 0);
    EXPECT_EQ(ReadLosses(f.settings, "FreeCell", "Ann"), 1);
    EXPECT_EQ(f.host.messages.size(), shown);
    EXPECT_FALSE(HasSavedGame(s.table, f.settings, "Ann"));
    f.form->action("mnuNew")->trigger();
    EXPECT_EQ(ReadLosses(f.settings, "FreeCell", "Ann"), 1);
    EXPECT_FALSE(s.table.GameOver);
}

// Any click stops Solve where it is.
TEST(SolverAssist, AClickStopsSolve) {
    SolverForm f(GameNumberByName("FreeCell"), QuickDeal);
    ASSERT_TRUE(f.opened);
    Table& t = f.form->session().table;
    const std::size_t logged = t.UndoLog.size();
    f.form->action("mnuSolve")->trigger();
    ASSERT_TRUE(f.WaitFor([&] { return t.UndoLog.size() >= logged + 2; }));
    f.form->view()->onPress(Qt::LeftButton, QPointF(1, 1));
    const std::size_t moves = t.UndoLog.size();
    f.WaitFor([] { return false; }, 1000);
    EXPECT_EQ(t.UndoLog.size(), moves);
    EXPECT_FALSE(f.form->session().SolvedForPlayer());
}

// With Winnable Deals Only on, New Game deals a number the solver proved winnable, and counts
// the game left as a loss as New Game always does.
TEST(SolverAssist, WinnableDealsOnlyDealsAProvenDeal) {
    SolverForm f(GameNumberByName("FreeCell"), QuickDeal);
    ASSERT_TRUE(f.opened);
    Session& s = f.form->session();
    EXPECT_FALSE(f.form->action("mnuWinnableOnly")->isChecked());
    f.form->action("mnuWinnableOnly")->trigger();
    EXPECT_TRUE(f.form->action("mnuWinnableOnly")->isChecked());
    EXPECT_TRUE(s.WinnableOnly());
    f.form->solverAssist()->SetWinnableWait(60000);
    f.form->action("mnuNew")->trigger();
    EXPECT_NE(s.CurrentDealNumber(), QuickDeal);
    EXPECT_EQ(Solve(s.table, {.cpuSeconds = 20}).verdict, Verdict::Winnable);
    EXPECT_EQ(ReadLosses(f.settings, "FreeCell", "Ann"), 1);
}

}  // namespace
}  // namespace cw
