#include "ui/solver_assist.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "core/card_text.h"
#include "core/piles.h"
#include "games/catalogue.h"
#include "session/commands.h"
#include "session/proven_deals.h"
#include "session/solver_runner.h"
#include "solver/move_text.h"
#include "store/file_writer.h"
#include "store/saved_games.h"
#include "store/statistics.h"
#include "support/fixtures.h"
#include "support/positions.h"
#include "support/session_fixture.h"
#include "ui/game_form.h"
#include "ui/message_boxes.h"
#include "ui/progress_saver.h"
#include "ui/select_deal_dialog.h"
#include "ui/status_line.h"
#include "ui/table_toolbar.h"
#include "ui/table_view.h"

namespace cw {
namespace {

// A FreeCell deal the solver wins in a few hundredths of a second.
constexpr uint32_t QuickDeal = 5;

struct SolverForm : test::SessionFixture {
    SolverForm(int game, uint32_t deal) {
        form = std::make_unique<GameForm>(app, "");
        form->resize(900, 700);
        // A search at the lowest priority may not run at all while the tests load the machine.
        form->solverAssist()->SetLowestPriority(false);
        opened = form->OpenGame(game, deal);
        QCoreApplication::processEvents();
    }
    ~SolverForm() {
        if (form) form->close();
    }
    QString Verdict() const { return form->findChild<QLabel*>("lblVerdict")->text(); }
    QString Looking() const { return form->statusLine()->FieldText("lblLooking"); }
    // Drags the card onto the pile with the mouse, as the player would.
    void DragCard(const std::string& name, int pile) { DragCard(test::CardFromName(name), pile); }
    void DragCard(int card, int pile) {
        const Table& t = form->session().table;
        const QPoint from =
            form->view()
                ->ToWindow(QPointF(t.Lib.GetCardX(card) + 20, t.Lib.GetCardY(card) + 10))
                .toPoint();
        const Pile& to = t.PileAt(pile);
        const QPoint onto = form->view()->ToWindow(QPointF(to.Left + 30, to.Top + 40)).toPoint();
        QTest::mousePress(form->view(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(form->view(), (from + onto) / 2);
        QTest::mouseMove(form->view(), onto);
        QTest::mouseRelease(form->view(), Qt::LeftButton, Qt::NoModifier, onto);
    }
    // Game → Select Deal, with the number typed into its box.
    void SelectDeal(uint32_t number) {
        QTimer::singleShot(0, [number] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<SelectDealDialog*>(w);
                if (!box || !box->isVisible()) continue;
                box->field()->setText(QString::number(number));
                box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            }
        });
        form->action("mnuSelectDeal")->trigger();
    }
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

// The three ways to ask for a hint, each passing the window's one input wrapper.
struct HintWay {
    const char* name;
    std::function<void(SolverForm&)> ask;
};
const HintWay HintWays[] = {
    {"menu", [](SolverForm& f) { f.form->action("mnuHint")->trigger(); }},
    {"key H", [](SolverForm& f) { QTest::keyClick(f.form->view(), Qt::Key_H); }},
    {"toolbar", [](SolverForm& f) { f.form->toolBar()->Hint()->trigger(); }},
};

QString HintField(SolverForm& f) {
    return f.form->statusLine()->FieldText("lblHint");
}

bool Covers(const Rect& outer, const Rect& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

// The first Hint marks the next move of a solution and names it, moving nothing; the second
// plays it as an ordinary, undoable move, and neither counts in the statistics.
TEST(SolverAssist, FirstHintMarksTheMoveAndTheSecondPlaysIt) {
    for (const HintWay& way : HintWays) {
        SCOPED_TRACE(way.name);
        SolverForm f(GameNumberByName("FreeCell"), QuickDeal);
        ASSERT_TRUE(f.opened);
        f.form->activateWindow();
        Table& t = f.form->session().table;
        SolverAssist& assist = *f.form->solverAssist();
        const std::string before = test::Snapshot(t);
        const std::size_t logged = t.UndoLog.size();
        const SolverResult solved = Solve(t, {.cpuSeconds = 20});
        ASSERT_EQ(solved.verdict, Verdict::Winnable);
        const SolverMove next = solved.moves.front();

        way.ask(f);
        ASSERT_TRUE(f.WaitFor([&] { return assist.HintShown(); }));
        EXPECT_EQ(test::Snapshot(t), before);
        EXPECT_EQ(t.UndoLog.size(), logged);
        const QString named = QString::fromStdString(HintText(t, next));
        EXPECT_FALSE(named.isEmpty());
        EXPECT_EQ(HintField(f), named);
        EXPECT_TRUE(named.contains(QString::fromStdString(CardTitle(next.card))))
            << named.toStdString();
        const DropTargetMarks& marks = assist.HintMarks();
        ASSERT_EQ(marks.Outlined().size(), 1u);
        EXPECT_TRUE(Covers(marks.Outlined().front(),
                           Rect::OfCard(t.Lib.GetCardX(next.card), t.Lib.GetCardY(next.card))));
        EXPECT_EQ(marks.Places().size(), 1u);

        way.ask(f);
        EXPECT_GT(t.UndoLog.size(), logged);
        EXPECT_NE(test::Snapshot(t), before);
        EXPECT_EQ(t.Lib.GetUser2(next.card), next.toPile);
        EXPECT_FALSE(assist.HintShown());
        EXPECT_FALSE(marks.Shown());
        EXPECT_EQ(HintField(f), "");
        EXPECT_EQ(ReadWins(f.settings, "FreeCell", "Ann"), 0);
        EXPECT_EQ(ReadLosses(f.settings, "FreeCell", "Ann"), 0);
        EXPECT_TRUE(f.form->action("mnuUndo")->isEnabled());
    }
}

// Whatever the player does but Hint takes the mark away, and nothing is played; moving the
// pointer does not.
TEST(SolverAssist, AnyInputButPointerMotionEndsTheMark) {
    struct Case {
        const char* name;
        std::function<void(SolverForm&)> act;
        bool ends;
    };
    const Case cases[] = {
        {"pointer motion", [](SolverForm& f) { f.form->view()->onMove(QPointF(5, 5)); }, false},
        {"press", [](SolverForm& f) { f.form->view()->onPress(Qt::LeftButton, QPointF(1, 1)); },
         true},
        {"other press",
         [](SolverForm& f) { f.form->view()->onPress(Qt::RightButton, QPointF(1, 1)); }, true},
        {"table key", [](SolverForm& f) { QTest::keyClick(f.form->view(), Qt::Key_Right); }, true},
        {"menu", [](SolverForm& f) { f.form->action("mnuAnimations")->trigger(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SolverForm f(GameNumberByName("FreeCell"), QuickDeal);
        ASSERT_TRUE(f.opened);
        Table& t = f.form->session().table;
        SolverAssist& assist = *f.form->solverAssist();
        f.form->action("mnuHint")->trigger();
        ASSERT_TRUE(f.WaitFor([&] { return assist.HintShown(); }));
        const QString named = HintField(f);
        const std::size_t logged = t.UndoLog.size();
        c.act(f);
        EXPECT_EQ(assist.HintShown(), !c.ends);
        EXPECT_EQ(assist.HintMarks().Shown(), !c.ends);
        EXPECT_EQ(HintField(f), c.ends ? QString() : named);
        EXPECT_EQ(t.UndoLog.size(), logged);
        // Hint after the mark went marks again rather than playing; while it shows, it plays.
        f.form->action("mnuHint")->trigger();
        if (c.ends) {
            EXPECT_TRUE(f.WaitFor([&] { return assist.HintShown(); }));
            EXPECT_EQ(t.UndoLog.size(), logged);
        } else {
            EXPECT_FALSE(assist.HintShown());
            EXPECT_GT(t.UndoLog.size(), logged);
        }
    }
}

// While the search has no answer, the status line says so and nothing else happens; the mark
// comes with the answer.
TEST(SolverAssist, HintThinksWhileTheAnswerIsHeldBack) {
    SolverForm f(GameNumberByName("Klondike"), 15);
    ASSERT_TRUE(f.opened);
    Table& t = f.form->session().table;
    SolverAssist& assist = *f.form->solverAssist();
    const std::string before = test::Snapshot(t);
    const std::size_t shown = f.host.messages.size();
    assist.HoldBackResults(true);
    f.form->action("mnuHint")->trigger();
    EXPECT_EQ(HintField(f), "Thinking...");
    f.WaitFor([] { return false; }, 500);
    EXPECT_EQ(HintField(f), "Thinking...");
    EXPECT_FALSE(assist.HintShown());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(f.host.messages.size(), shown);
    assist.HoldBackResults(false);
    ASSERT_TRUE(f.WaitFor([&] { return assist.HintShown(); }));
    EXPECT_NE(HintField(f), "Thinking...");
    EXPECT_FALSE(HintField(f).isEmpty());
    EXPECT_EQ(test::Snapshot(t), before);
}

// A search that ran out of time offers its best move as a guess, named so, with no box.
TEST(SolverAssist, AGuessIsNamedSo) {
    SolverForm f(GameNumberByName("Spider"), 1);
    ASSERT_TRUE(f.opened);
    Table& t = f.form->session().table;
    SolverAssist& assist = *f.form->solverAssist();
    const SolverLimits brief{.cpuSeconds = 0.05, .memoryBytes = std::size_t{64} << 20};
    assist.SetSearchLimits(brief, brief);
    const std::size_t logged = t.UndoLog.size();
    const std::size_t shown = f.host.messages.size();
    f.form->action("mnuHint")->trigger();
    ASSERT_TRUE(f.WaitFor([&] { return assist.HintShown(); }));
    EXPECT_TRUE(HintField(f).startsWith("A guess: ")) << HintField(f).toStdString();
    EXPECT_GT(HintField(f).size(), QString("A guess: ").size());
    EXPECT_EQ(f.host.messages.size(), shown);
    f.form->action("mnuHint")->trigger();
    EXPECT_GT(t.UndoLog.size(), logged);
    EXPECT_FALSE(assist.HintShown());
}

// The verdict's search gives up early and says Unknown; Hint, asked for, searches again on its
// own longer budget instead of offering the short search's guess.
TEST(SolverAssist, HintSearchesLongerThanTheVerdictThatGaveUp) {
    SolverForm f(GameNumberByName("Klondike"), 15);
    ASSERT_TRUE(f.opened);
    SolverAssist& assist = *f.form->solverAssist();
    assist.SetSearchLimits({.cpuSeconds = 0.0005, .memoryBytes = WindowSearchMemory},
                           {.cpuSeconds = 20, .memoryBytes = WindowSearchMemory});
    f.form->action("mnuShowVerdict")->trigger();
    ASSERT_TRUE(f.WaitFor([&] { return f.Verdict() == "Unknown"; })) << f.Verdict().toStdString();
    f.form->action("mnuHint")->trigger();
    EXPECT_EQ(HintField(f), "Thinking...");
    ASSERT_TRUE(f.WaitFor([&] { return assist.HintShown(); }));
    EXPECT_FALSE(HintField(f).startsWith("A guess")) << HintField(f).toStdString();
    EXPECT_EQ(f.Verdict(), "Winnable");
}

// With the status line hidden, the marked places tell the hint as their tooltip, and the table
// as its accessible description.
TEST(SolverAssist, WithTheStatusLineHiddenTheMarkTellsTheHint) {
    SolverForm f(GameNumberByName("FreeCell"), QuickDeal);
    ASSERT_TRUE(f.opened);
    SolverAssist& assist = *f.form->solverAssist();
    TableView* view = f.form->view();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(table, nullptr);
    const QString described = table->text(QAccessible::Description);
    auto tipAt = [&](const Rect& r) {
        QToolTip::hideText();
        const QPoint at = view->ToWindow(QPointF(r.left + 10, r.top + 10)).toPoint();
        QHelpEvent help(QEvent::ToolTip, at, view->mapToGlobal(at));
        QApplication::sendEvent(view, &help);
        return help.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
    };

    f.form->action("mnuHint")->trigger();
    ASSERT_TRUE(f.WaitFor([&] { return assist.HintShown(); }));
    const QString named = HintField(f);
    const Rect taken = assist.HintMarks().Outlined().front();
    EXPECT_NE(tipAt(taken), named);
    EXPECT_EQ(table->text(QAccessible::Description), described);

    f.form->action("mnuStatusLine")->trigger();
    ASSERT_TRUE(f.form->statusLine()->isHidden());
    f.form->action("mnuHint")->trigger();
    ASSERT_TRUE(f.WaitFor([&] { return assist.HintShown(); }));
    EXPECT_EQ(assist.HintText(), named);
    EXPECT_EQ(tipAt(assist.HintMarks().Outlined().front()), named);
    EXPECT_EQ(tipAt(assist.HintMarks().Places().front()), named);
    EXPECT_NE(tipAt(Rect::OfCard(-500, -500)), named);
    EXPECT_EQ(table->text(QAccessible::Description), named);
    f.form->view()->onPress(Qt::LeftButton, QPointF(1, 1));
    EXPECT_EQ(table->text(QAccessible::Description), described);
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
    f.form->action("mnuNew")->trigger();
    ASSERT_TRUE(f.WaitFor([&] { return s.CurrentDealNumber() != QuickDeal; }, 60000));
    EXPECT_EQ(Solve(s.table, {.cpuSeconds = 20}).verdict, Verdict::Winnable);
    EXPECT_EQ(ReadLosses(f.settings, "FreeCell", "Ann"), 1);
}

// With the shipped list, New Game in every game with its default options deals a number of
// the list at once, inside the input: no search runs for it and nothing waits.
TEST(SolverAssist, WinnableDealsOnlyDealsFromTheListAtOnceInEveryGame) {
    for (int game = 1; game <= GameCount; ++game) {
        SCOPED_TRACE(GameName(game));
        SolverForm f(game, 1);
        ASSERT_TRUE(f.opened);
        ProvenDeals deals(std::string(CARDWRIGHT_SOURCE_DIR) + "/data/" + DealListFileName,
                          f.folder.Path(ProvenDealsFileName), nullptr);
        f.app.provenDeals = &deals;
        Session& s = f.form->session();
        f.form->action("mnuWinnableOnly")->trigger();
        ASSERT_GT(deals.Unused(game, "-"), 0u);
        f.form->action("mnuNew")->trigger();
        EXPECT_FALSE(s.WaitingForDeal());
        EXPECT_EQ(f.Looking(), "");
        EXPECT_TRUE(deals.Shipped(game, "-", s.CurrentDealNumber())) << s.CurrentDealNumber();
        EXPECT_EQ(ReadLosses(f.settings, GameName(game), "Ann"), 1);
        f.app.provenDeals = nullptr;
    }
}

// The background search runs while fewer than 20 proven deals are left for the game and
// options, and what it proves is kept with them; once 20 are at hand it stops.
TEST(SolverAssist, TheBackgroundSearchFillsTheListUpToTwenty) {
    SolverForm f(GameNumberByName("FreeCell"), QuickDeal);
    ASSERT_TRUE(f.opened);
    const std::string list = f.folder.Path(DealListFileName);
    std::string numbers = "11 -";
    for (int n = 1000; n < 1019; ++n) numbers += " " + std::to_string(n);
    test::WriteBytes(list, numbers + "\n");
    FileWriter writer([](std::function<void()> work) { work(); }, nullptr);
    const std::string own = f.folder.Path(ProvenDealsFileName);
    ProvenDeals deals(list, own, &writer);
    f.app.provenDeals = &deals;
    f.form->action("mnuWinnableOnly")->trigger();
    // Quick deals may be proven several at once, between two looks at the list.
    ASSERT_TRUE(f.WaitFor([&] { return deals.Unused(11, "-") >= 20; }, 60000));
    const int tried = f.form->solverAssist()->Finder()->Tried();
    const std::size_t unused = deals.Unused(11, "-");
    f.WaitFor([] { return false; }, 1500);
    // A search under way as the twentieth came may still finish.
    EXPECT_LE(f.form->solverAssist()->Finder()->Tried(), tried + 1);
    EXPECT_LE(deals.Unused(11, "-"), unused + 1);
    writer.WaitIdle();
    const DealLists proven = ParseDealLists(test::ReadBytes(own).value_or(""), "proven");
    ASSERT_EQ(proven.size(), 1u);
    const std::vector<uint32_t>& found = proven.begin()->second;
    ASSERT_EQ(proven.begin()->first, (std::pair<int, std::string>{11, "-"}));
    ASSERT_FALSE(found.empty());
    SilentTable check;
    ASSERT_EQ(SetUpCommandTable(check, 11, {}), "");
    DealNumberOn(check.table, found.front());
    EXPECT_EQ(Solve(check.table, {.cpuSeconds = 20}).verdict, Verdict::Winnable);
    f.app.provenDeals = nullptr;
}

// Beleaguered Castle deal 1 is lost as dealt; deal 2 is winnable.
constexpr uint32_t LostDeal = 1;
constexpr uint32_t WonDeal = 2;

// Select Deal from a winnable game onto a deal lost as dealt: the deal is named lost, not a
// move of the player's, and stays so after a move and its Undo; Hint does not point to Undo.
TEST(SolverAssist, ADealLostAsDealtIsNamedSoForTheWholeGame) {
    SolverForm f(GameNumberByName("Beleaguered Castle"), WonDeal);
    ASSERT_TRUE(f.opened);
    Session& s = f.form->session();
    ASSERT_TRUE(f.WaitFor([&] { return f.Verdict() == "Winnable"; })) << f.Verdict().toStdString();
    f.SelectDeal(LostDeal);
    ASSERT_EQ(s.CurrentDealNumber(), LostDeal);
    const QString lost = "This deal cannot be won";
    EXPECT_TRUE(f.WaitFor([&] { return f.Verdict() == lost; })) << f.Verdict().toStdString();

    const std::size_t logged = s.table.UndoLog.size();
    f.DragCard("4H", 8);
    ASSERT_GT(s.table.UndoLog.size(), logged);
    EXPECT_TRUE(f.WaitFor([&] { return f.Verdict() == lost; })) << f.Verdict().toStdString();
    f.form->action("mnuUndo")->trigger();
    ASSERT_EQ(s.table.UndoLog.size(), logged);
    EXPECT_TRUE(f.WaitFor([&] { return f.Verdict() == lost; })) << f.Verdict().toStdString();

    test::MessageRecorder boxes;
    f.form->action("mnuHint")->trigger();
    ASSERT_TRUE(f.WaitFor([&] { return !boxes.texts.empty(); }));
    EXPECT_EQ(boxes.texts.front(), "This deal cannot be won.");
}

// New Game with no proven deal at hand leaves the game on the table as it is, playable and not
// counted, while the window goes on: the progress saver keeps the position, so a kill loses
// nothing. When the number comes, the game is counted and the proven deal dealt.
TEST(SolverAssist, WinnableNewGameWaitsWithTheOldGameOnTheTable) {
    FileWriter writer([](std::function<void()> work) { work(); }, nullptr);
    SolverForm f(GameNumberByName("FreeCell"), QuickDeal);
    ASSERT_TRUE(f.opened);
    f.settings.UseWriter(&writer);
    Session& s = f.form->session();
    SolverAssist& assist = *f.form->solverAssist();
    f.form->action("mnuWinnableOnly")->trigger();
    assist.HoldBackDeals(true);
    f.DragCard("5S", 9);
    ASSERT_EQ(s.table.PileAt(9).CardCount, 1);
    ASSERT_TRUE(f.form->progressSaver()->Waiting());
    const std::string played = test::Snapshot(s.table);

    f.form->action("mnuNew")->trigger();
    EXPECT_EQ(f.Looking(), "Looking for a winnable deal...");
    EXPECT_TRUE(f.WaitFor([&] { return !f.form->progressSaver()->Waiting(); }, 3000));
    EXPECT_EQ(s.CurrentDealNumber(), QuickDeal);
    EXPECT_EQ(test::Snapshot(s.table), played);
    EXPECT_EQ(ReadLosses(f.settings, "FreeCell", "Ann"), 0);
    // What a program started after a kill here would find.
    writer.WaitIdle();
    Session& next = f.Reopen();
    ASSERT_TRUE(next.OpenTable(GameNumberByName("FreeCell")));
    next.NewGame();
    EXPECT_EQ(PilesText(next.table), PilesText(s.table));

    // A box open over the table holds the deal back until it closes.
    test::InsideNextMessageBox(QMessageBox::Ok, [&] {
        assist.HoldBackDeals(false);
        f.WaitFor([] { return false; }, 500);
        EXPECT_EQ(s.CurrentDealNumber(), QuickDeal);
    });
    f.form->ShowMessage("A box of the game", "Box", Icon::Information, Buttons::Ok);
    ASSERT_TRUE(f.WaitFor([&] { return s.CurrentDealNumber() != QuickDeal; }, 60000));
    EXPECT_EQ(f.Looking(), "");
    EXPECT_EQ(ReadLosses(f.settings, "FreeCell", "Ann"), 1);
    EXPECT_NE(test::Snapshot(s.table), played);
    ASSERT_TRUE(f.WaitFor([&] { return !f.form->progressSaver()->Waiting(); }, 3000));
    writer.WaitIdle();
    Session& after = f.Reopen();
    ASSERT_TRUE(after.OpenTable(GameNumberByName("FreeCell")));
    after.NewGame();
    EXPECT_EQ(PilesText(after.table), PilesText(s.table));
    EXPECT_EQ(Solve(s.table, {.cpuSeconds = 20}).verdict, Verdict::Winnable);
}

// With nothing proven, New Game waits as long as it takes: nothing unproven is dealt, no box
// opens, and the game left is not counted.
TEST(SolverAssist, NothingUnprovenIsDealtHoweverLongTheWait) {
    SolverForm f(GameNumberByName("FreeCell"), QuickDeal);
    ASSERT_TRUE(f.opened);
    Session& s = f.form->session();
    SolverAssist& assist = *f.form->solverAssist();
    f.form->action("mnuWinnableOnly")->trigger();
    assist.HoldBackDeals(true);
    test::MessageRecorder boxes;
    f.form->action("mnuNew")->trigger();
    // Longer than the wait once was before an unproven deal came.
    f.WaitFor([] { return false; }, 5000);
    EXPECT_TRUE(s.WaitingForDeal());
    EXPECT_EQ(s.CurrentDealNumber(), QuickDeal);
    EXPECT_EQ(f.Looking(), "Looking for a winnable deal...");
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_EQ(ReadLosses(f.settings, "FreeCell", "Ann"), 0);
}

// While New Game waits, the player's move, Undo or a second New Game calls the wait off: the
// deal found later is not dealt and nothing is counted.
TEST(SolverAssist, AMoveUndoOrNewGameCallsTheWaitOff) {
    struct Case {
        const char* name;
        std::function<void(SolverForm&)> act;
        bool moves;
    };
    // The top card of the first tableau pile to the second free cell.
    auto move = [](SolverForm& f) {
        const Table& t = f.form->session().table;
        for (int p = 1; p <= 8; ++p)
            if (int card = TopCard(t, p)) return f.DragCard(card, 10);
    };
    const Case cases[] = {
        {"move", move, true},
        {"undo", [](SolverForm& f) { f.form->action("mnuUndo")->trigger(); }, true},
        {"new game", [](SolverForm& f) { f.form->action("mnuNew")->trigger(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SolverForm f(GameNumberByName("FreeCell"), QuickDeal);
        ASSERT_TRUE(f.opened);
        Session& s = f.form->session();
        SolverAssist& assist = *f.form->solverAssist();
        f.form->action("mnuWinnableOnly")->trigger();
        assist.HoldBackDeals(true);
        f.DragCard("5S", 9);
        f.form->action("mnuNew")->trigger();
        ASSERT_TRUE(s.WaitingForDeal());
        const std::size_t logged = s.table.UndoLog.size();
        c.act(f);
        EXPECT_FALSE(s.WaitingForDeal());
        EXPECT_EQ(f.Looking(), "");
        const std::string after = test::Snapshot(s.table);
        assist.HoldBackDeals(false);
        f.WaitFor([] { return false; }, 1500);
        EXPECT_EQ(s.CurrentDealNumber(), QuickDeal);
        EXPECT_EQ(test::Snapshot(s.table), after);
        EXPECT_EQ(ReadLosses(f.settings, "FreeCell", "Ann"), 0);
        EXPECT_EQ(s.table.UndoLog.size() != logged, c.moves);
    }
}

}  // namespace
}  // namespace cw
