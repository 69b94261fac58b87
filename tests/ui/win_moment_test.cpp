#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/undo.h"
#include "games/dispatch.h"
#include "support/positions.h"
#include "ui/form_fixture.h"
#include "ui/solver_assist.h"
#include "ui/status_line.h"
#include "ui/table_motion.h"
#include "ui/table_view.h"

namespace cw {
namespace {

using test::FormFixture;

// What the window painted, in order, around a win: the table (and whether cards were still on
// their way), the status line (with what it said), and the win box.
struct Frame {
    enum Kind { Table, StatusLine, BoxShown, Box, BoxText } kind;
    bool cardsMoving = false;
    bool celebrating = false;
    QString moves = {}, home = {};
};

bool Inside(QObject* o, const QObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

class PaintLog : public QObject {
public:
    explicit PaintLog(GameForm& form) : form_(form) { qApp->installEventFilter(this); }
    ~PaintLog() override { qApp->removeEventFilter(this); }
    std::vector<Frame> frames;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || (type != QEvent::Paint && type != QEvent::Show)) return false;
        if (auto* box = qobject_cast<QMessageBox*>(widget->window())) {
            if (type == QEvent::Show && widget == box)
                frames.push_back({Frame::BoxShown});
            else if (type == QEvent::Paint && widget == box)
                frames.push_back({Frame::Box});
            else if (type == QEvent::Paint && widget->objectName() == "qt_msgbox_label")
                frames.push_back({Frame::BoxText});
            return false;
        }
        if (type != QEvent::Paint) return false;
        if (widget == form_.view()) {
            frames.push_back({Frame::Table, form_.motion().Animator().Busy(),
                              form_.motion().Celebration().Running()});
        } else if (Inside(widget, form_.statusLine())) {
            StatusLine& line = *form_.statusLine();
            frames.push_back({Frame::StatusLine, false, false, line.FieldText("lblMoves"),
                              line.FieldText("lblHome")});
        }
        return false;
    }

private:
    GameForm& form_;
};

struct WinSeen {
    std::vector<Frame> frames;
    int undoSteps = -1;
    GameProgress progress;
    bool boxSeen = false;
    bool movingAtBox = true;
    QString boxText, boxTitle;
    QMessageBox::Icon boxIcon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons boxButtons;
};

// Plays `winningInput` on an open table with animations on and records the win it ends in.
WinSeen Record(FormFixture& f, const std::function<void()>& winningInput) {
    WinSeen seen;
    PaintLog log(*f.form);
    // Looks for the box from inside its own loop, and leaves it open a moment, long enough for
    // whatever would keep it from painting.
    QTimer look;
    look.setInterval(5);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        look.stop();
        seen.boxSeen = true;
        seen.undoSteps = UndoSteps(f.t());
        seen.progress = Progress(f.t());
        seen.movingAtBox = f.form->motion().Animator().Busy();
        seen.boxText = box->text();
        seen.boxTitle = box->windowTitle();
        seen.boxIcon = box->icon();
        seen.boxButtons = box->standardButtons();
        QTimer::singleShot(150, box, [box] { box->button(QMessageBox::Cancel)->click(); });
    });
    look.start();
    winningInput();
    seen.frames = log.frames;
    return seen;
}

// Plays Hint's moves until the game is over: each Hint marks the next move once the search has
// an answer, and a second Hint plays it.
void HintToTheEnd(FormFixture& f) {
    QAction* hint = f.form->action("mnuHint");
    QElapsedTimer limit;
    limit.start();
    while (!f.t().GameOver && limit.elapsed() < 60000) {
        const int before = UndoSteps(f.t());
        hint->trigger();
        while (!f.form->solverAssist()->HintShown() && !f.t().GameOver && limit.elapsed() < 60000)
            QTest::qWait(2);
        hint->trigger();
        while (UndoSteps(f.t()) == before && !f.t().GameOver && limit.elapsed() < 60000)
            QTest::qWait(2);
    }
}

// Klondike with each suit in a pile of its own, King at the bottom, Ace on top: one double
// click on the Ace of clubs sends all 52 cards home.
void ArrangeHomeRun(Table& t) {
    std::vector<std::pair<int, std::string>> piles;
    int pile = 1;
    for (const char* suit : {"C", "D", "H", "S"}) {
        std::string cards;
        for (const char* rank : {"K", "Q", "J", "10", "9", "8", "7", "6", "5", "4", "3", "2", "A"})
            cards += std::string(rank) + suit + " ";
        piles.emplace_back(pile++, cards);
    }
    test::Arrange(t, piles);
}

struct WinCase {
    const char* name;
    int game;
    std::optional<uint32_t> deal;
    // Brings the table to a deal or position, then plays it to the win.
    std::function<void(FormFixture&)> play;
};

const WinCase WinCases[] = {
    {"FreeCell deal 1 by Hint", 11, 1, [](FormFixture& f) { HintToTheEnd(f); }},
    {"Klondike deal 1 by Hint", 1, 1, [](FormFixture& f) { HintToTheEnd(f); }},
    {"Klondike, all home from one double click", 1, std::nullopt,
     [](FormFixture& f) {
         ArrangeHomeRun(f.t());
         f.form->motion().AfterChange();
         f.form->motion().FinishAll();
         f.DoubleClick(f.At(test::CardFromName("AC")));
     }},
};

// The status line a player looks at beside the win box tells the won game's end: every move
// and every card home, autoplay's last ones too.
TEST(WinMoment, TheStatusLineShowsTheFinishedGameBeforeTheBoxOpens) {
    for (const WinCase& c : WinCases) {
        SCOPED_TRACE(c.name);
        FormFixture f(c.game, true, true, c.deal);
        ASSERT_TRUE(f.opened);
        WinSeen seen = Record(f, [&] { c.play(f); });
        ASSERT_TRUE(seen.boxSeen);
        ASSERT_EQ(seen.progress.home, seen.progress.total);
        auto shown = std::find_if(seen.frames.begin(), seen.frames.end(),
                                  [](const Frame& fr) { return fr.kind == Frame::BoxShown; });
        ASSERT_NE(shown, seen.frames.end());
        auto lastLine = std::find_if(std::make_reverse_iterator(shown), seen.frames.rend(),
                                     [](const Frame& fr) { return fr.kind == Frame::StatusLine; });
        ASSERT_NE(lastLine, seen.frames.rend()) << "the status line was not painted";
        const std::string home = "Home: " + std::to_string(seen.progress.total) + " of " +
                                 std::to_string(seen.progress.total);
        EXPECT_EQ(lastLine->home.toStdString(), home);
        EXPECT_EQ(lastLine->moves.toStdString(), "Moves: " + std::to_string(seen.undoSteps));
    }
}

// The last cards land and the final table is painted before the box opens over it; the box's
// first frame already holds its message, ahead of anything the celebration paints behind it.
TEST(WinMoment, TheBoxOpensOverTheLandedTableAndPaintsItsTextFirst) {
    for (const WinCase& c : WinCases) {
        SCOPED_TRACE(c.name);
        FormFixture f(c.game, true, true, c.deal);
        ASSERT_TRUE(f.opened);
        WinSeen seen = Record(f, [&] { c.play(f); });
        ASSERT_TRUE(seen.boxSeen);
        EXPECT_FALSE(seen.movingAtBox);
        const std::vector<Frame>& frames = seen.frames;
        size_t shown = 0;
        while (shown < frames.size() && frames[shown].kind != Frame::BoxShown) ++shown;
        ASSERT_LT(shown, frames.size());
        size_t lastTable = shown;
        while (lastTable > 0 && frames[lastTable].kind != Frame::Table) --lastTable;
        ASSERT_EQ(frames[lastTable].kind, Frame::Table) << "the table was not painted";
        EXPECT_FALSE(frames[lastTable].cardsMoving) << "the box opened over cards in flight";
        // The box's text comes in its first frame, before the box paints a second time and
        // before the celebration has painted anything behind it.
        int boxFrames = 0;
        size_t text = 0;
        while (text < frames.size() && frames[text].kind != Frame::BoxText) {
            boxFrames += frames[text].kind == Frame::Box;
            EXPECT_FALSE(frames[text].kind == Frame::Table && frames[text].celebrating)
                << "frame " << text << ": the celebration painted before the box's text";
            ++text;
        }
        ASSERT_LT(text, frames.size()) << "the box's text was not painted";
        EXPECT_GT(text, shown);
        EXPECT_EQ(boxFrames, 1);
        // And the celebration does run behind the box.
        EXPECT_TRUE(std::any_of(frames.begin() + static_cast<std::ptrdiff_t>(text), frames.end(),
                                [](const Frame& fr) { return fr.celebrating; }));
        EXPECT_EQ(seen.boxTitle, "Congratulations!");
        EXPECT_EQ(seen.boxText, "You won the game!");
        EXPECT_EQ(seen.boxIcon, QMessageBox::Warning);
        EXPECT_EQ(seen.boxButtons, QMessageBox::Retry | QMessageBox::Cancel);
    }
}

}  // namespace
}  // namespace cw
