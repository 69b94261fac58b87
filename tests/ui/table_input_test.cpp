#include "ui/table_input.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

#include "core/undo.h"
#include "games/catalogue.h"
#include "support/fixtures.h"
#include "support/session_fixture.h"
#include "ui/game_form.h"
#include "ui/solver_assist.h"
#include "ui/status_line.h"
#include "ui/table_motion.h"
#include "ui/table_toolbar.h"
#include "ui/table_view.h"

namespace cw {
namespace {

// A Perpetual Motion deal the solver wins, whose line runs long after the stock is dealt out
// and the ReDeal button is enabled.
constexpr uint32_t RedealDeal = 2;
constexpr int SolveStepMs = 300;
constexpr const char* StaleMoves = "Moves: 9999";

// Perpetual Motion played by Solve, its cards gliding, the table window offscreen.
struct SolvingForm : test::SessionFixture {
    SolvingForm() {
        settings.WriteFlag("Global", "AnnAnimations", true);
        form = std::make_unique<GameForm>(app, "");
        form->resize(900, 700);
        opened = form->OpenGame(GameNumberByName("Perpetual Motion"), RedealDeal);
        QCoreApplication::processEvents();
        reDeal = form->findChild<QPushButton*>("cmdReDeal");
    }
    ~SolvingForm() {
        if (form) form->close();
    }
    Table& t() { return form->session().table; }
    SolverAssist& assist() { return *form->solverAssist(); }
    template <class Condition>
    bool WaitFor(Condition done, int ms = 30000) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return done();
    }
    // A card still on its way to where the table keeps it, 0 when none is.
    int FlyingCard() const {
        int x = 0, y = 0;
        for (int card = 1; card <= MaxCards; ++card)
            if (form->motion().Animator().ShownAt(card, x, y)) return card;
        return 0;
    }
    // Solve is playing, past the stock's last row, and the move it just played is in flight.
    // It hurries there, then plays at a pace that leaves room for input between its moves.
    bool MidWay() {
        assist().SetSolveStep(1);
        form->action("mnuSolve")->trigger();
        auto reDealEnabled = [&] {
            return reDeal && reDeal->isVisible() && reDeal->isEnabled() && assist().Solving();
        };
        if (!WaitFor(reDealEnabled)) return false;
        assist().SetSolveStep(SolveStepMs);
        return WaitFor([&] { return reDealEnabled() && FlyingCard() != 0; });
    }
    // Lets Solve's timer run for a few of its steps.
    void LetTimePass() {
        WaitFor([] { return false; }, SolveStepMs * 2);
    }
    // The window's shortcut for a key, pressed without waiting for the window to be active.
    QShortcut* Shortcut(QKeyCombination key) const {
        for (QShortcut* s : form->findChildren<QShortcut*>())
            if (s->key() == QKeySequence(key)) return s;
        return nullptr;
    }
    QString Moves() const { return form->statusLine()->FieldText("lblMoves"); }

    std::unique_ptr<GameForm> form;
    QPushButton* reDeal = nullptr;
    bool opened = false;
};

TEST(TableInput, TheReDealButtonStopsSolveAndRedeals) {
    SolvingForm f;
    ASSERT_TRUE(f.opened);
    ASSERT_TRUE(f.MidWay());
    const std::string before = test::Snapshot(f.t());
    f.reDeal->click();
    EXPECT_FALSE(f.assist().Solving());
    const std::string redealt = test::Snapshot(f.t());
    EXPECT_NE(redealt, before) << "the button still redeals";
    f.LetTimePass();
    EXPECT_EQ(test::Snapshot(f.t()), redealt) << "Solve played on after the button";
    EXPECT_FALSE(f.form->session().SolvedForPlayer());
}

// Every kind of input, given while Solve plays and its last move glides: whether it stops
// Solve, lands the glide at once, and brings the status line up to date.
TEST(TableInput, EachKindOfInputStopsSolveLandsTheGlideAndUpdatesTheStatusLine) {
    using Input = std::function<void(SolvingForm&)>;
    struct Case {
        const char* name;
        Input input;
        bool stopsSolve;
        bool lands;
        bool updatesStatus;
    };
    const QPointF corner(1, 1);
    const Case cases[] = {
        {"press", [&](SolvingForm& f) { f.form->view()->onPress(Qt::LeftButton, corner); }, true,
         true, true},
        {"right press", [&](SolvingForm& f) { f.form->view()->onPress(Qt::RightButton, corner); },
         true, true, true},
        {"release", [&](SolvingForm& f) { f.form->view()->onRelease(Qt::LeftButton, corner); },
         true, true, true},
        {"double click",
         [&](SolvingForm& f) { f.form->view()->onDoubleClick(Qt::LeftButton, corner); }, true, true,
         true},
        // A held button's jitter leaves what glides gliding; nothing changed to show.
        {"move", [&](SolvingForm& f) { f.form->view()->onMove(corner); }, true, false, false},
        {"table key", [](SolvingForm& f) { QTest::keyClick(f.form->view(), Qt::Key_Right); }, true,
         true, true},
        {"F6",
         [](SolvingForm& f) {
             QShortcut* f6 = f.Shortcut(Qt::Key_F6);
             ASSERT_NE(f6, nullptr);
             emit f6->activated();
         },
         true, true, true},
        {"menu entry", [](SolvingForm& f) { f.form->action("mnuStatistics")->trigger(); }, true,
         true, true},
        {"toolbar button", [](SolvingForm& f) { f.form->toolBar()->Hint()->trigger(); }, true, true,
         true},
        {"ReDeal button", [](SolvingForm& f) { f.reDeal->click(); }, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SolvingForm f;
        ASSERT_TRUE(f.opened);
        ASSERT_TRUE(f.MidWay());
        f.form->statusLine()->ShowMoves(9999);
        ASSERT_EQ(f.Moves(), StaleMoves);
        // The input's own act may set cards on their way again; landing is what came first.
        QSignalSpy landed(&f.form->motion().Animator(), &CardAnimator::landed);
        c.input(f);
        EXPECT_EQ(f.assist().Solving(), !c.stopsSolve);
        EXPECT_EQ(landed.count() > 0, c.lands);
        if (c.updatesStatus)
            EXPECT_EQ(f.Moves(), QString("Moves: %1").arg(UndoSteps(f.t())));
        else
            EXPECT_EQ(f.Moves(), StaleMoves);
        if (!c.stopsSolve) continue;
        const std::size_t logged = f.t().UndoLog.size();
        f.LetTimePass();
        EXPECT_EQ(f.t().UndoLog.size(), logged) << "Solve played on";
    }
}

// Solve's own steps are not the player's: Solve goes on, and each step shows on the status line.
TEST(TableInput, SolveStepsGoOnAndUpdateTheStatusLine) {
    SolvingForm f;
    ASSERT_TRUE(f.opened);
    ASSERT_TRUE(f.MidWay());
    const std::size_t logged = f.t().UndoLog.size();
    f.form->statusLine()->ShowMoves(9999);
    ASSERT_TRUE(f.WaitFor([&] { return f.t().UndoLog.size() != logged; }));
    EXPECT_TRUE(f.assist().Solving());
    EXPECT_EQ(f.Moves(), QString("Moves: %1").arg(UndoSteps(f.t())));
}

}  // namespace
}  // namespace cw
