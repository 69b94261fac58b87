// Measures the moment of a win in a real window: deals won by pressing Hint, with animations
// and autoplay on, each played to its win box. For every win it prints how long after the
// winning move the last card landed, when the table and the status line were last painted
// before the box, what the status line said when the box appeared, and how long after the box
// was shown its text was first painted. Run it under a real X server (or Xvfb):
//   DISPLAY=:57 QT_QPA_PLATFORM=xcb cardwright_win_probe [wins] [screenshot folder] [WxH]
// The first two wins leave screenshots of the screen at the box in the folder.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QSize>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "core/undo.h"
#include "games/catalogue.h"
#include "support/session_fixture.h"
#include "ui/game_form.h"
#include "ui/solver_assist.h"
#include "ui/status_line.h"
#include "ui/table_motion.h"
#include "ui/table_view.h"

namespace {

using namespace cw;

bool Inside(QObject* o, QObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// Times in milliseconds of a monotonic clock, taken from the window's own events.
struct WinTimes {
    QElapsedTimer clock;
    QWidget* view = nullptr;
    QWidget* status = nullptr;
    qint64 move = -1;
    qint64 landed = -1;
    qint64 tablePainted = -1;
    qint64 statusPainted = -1;
    qint64 boxShown = -1;
    // When the window system first showed the box's window on the screen.
    qint64 boxExposed = -1;
    QWidget* box = nullptr;
    qint64 boxTextPainted = -1;
    bool boxOpen = false;
};

class Recorder : public QObject {
public:
    explicit Recorder(WinTimes& times) : times_(times) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        const qint64 now = times_.clock.elapsed();
        if (type == QEvent::Expose && times_.box && times_.boxExposed < 0 &&
            watched == times_.box->windowHandle() && times_.box->windowHandle()->isExposed())
            times_.boxExposed = now;
        if (type != QEvent::Paint && type != QEvent::Show) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget) return false;
        if (auto* box = qobject_cast<QMessageBox*>(widget->window())) {
            if (type == QEvent::Show && widget == box && times_.boxShown < 0) {
                times_.boxShown = now;
                times_.box = box;
            }
            if (type == QEvent::Paint && qobject_cast<QLabel*>(widget) &&
                widget->objectName() == "qt_msgbox_label" && times_.boxTextPainted < 0)
                times_.boxTextPainted = now;
            return false;
        }
        if (type != QEvent::Paint || times_.boxShown >= 0) return false;
        if (widget == times_.view) times_.tablePainted = now;
        if (Inside(widget, times_.status)) times_.statusPainted = now;
        return false;
    }

private:
    WinTimes& times_;
};

struct Result {
    int game = 0;
    uint32_t deal = 0;
    WinTimes times;
    QString moves, home, time;
    bool busyAtBox = false;
};

std::optional<Result> PlayToWin(test::SessionFixture& fixture, int game, uint32_t deal,
                                const QString& shot, QSize size) {
    fixture.settings.WriteFlag(GameName(game), "AnnAutoPlay", true);
    fixture.settings.WriteFlag("Global", "AnnAnimations", true);
    GameForm form(fixture.app, "");
    if (!form.OpenGame(game, deal)) return std::nullopt;
    // The window opens at its stored or designed size; the table's size is the probe's.
    form.resize(size);
    QTest::qWait(1300);  // the deal lands and the first second's suspended painting ends

    Result r;
    r.game = game;
    r.deal = deal;
    WinTimes& times = r.times;
    times.clock.start();
    times.view = form.view();
    times.status = form.statusLine();
    Recorder recorder(times);
    qApp->installEventFilter(&recorder);
    QObject::connect(&form.motion().Animator(), &CardAnimator::landed, &form,
                     [&] { times.landed = times.clock.elapsed(); });

    // Inside the box's own loop: what the line says, a screenshot, then Cancel.
    QTimer look;
    look.setInterval(2);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || times.boxOpen) return;
        times.boxOpen = true;
        r.busyAtBox = form.motion().Animator().Busy();
        r.moves = form.statusLine()->FieldText("lblMoves");
        r.home = form.statusLine()->FieldText("lblHome");
        r.time = form.statusLine()->FieldText("lblTime");
        QTimer::singleShot(400, box, [box, &shot] {
            if (!shot.isEmpty()) QProcess::execute("import", {"-window", "root", shot});
            box->button(QMessageBox::Cancel)->click();
        });
    });
    look.start();

    QAction* hint = form.action("mnuHint");
    QElapsedTimer limit;
    limit.start();
    while (!form.session().table.GameOver && limit.elapsed() < 120000 && form.isVisible()) {
        const int before = UndoSteps(form.session().table);
        // The first Hint marks the move once the search has an answer; the second plays it.
        QElapsedTimer wait;
        wait.start();
        hint->trigger();
        while (!form.solverAssist()->HintShown() && !form.session().table.GameOver &&
               wait.elapsed() < 15000)
            QTest::qWait(5);
        times.move = times.clock.elapsed();
        times.landed = -1;
        hint->trigger();
        // A move played at a player's pace.
        while (UndoSteps(form.session().table) == before && !form.session().table.GameOver &&
               wait.elapsed() < 15000)
            QTest::qWait(5);
        if (!form.session().table.GameOver) QTest::qWait(60);
    }
    qApp->removeEventFilter(&recorder);
    if (!times.boxOpen) return std::nullopt;
    return r;
}

long long Since(qint64 later, qint64 earlier) {
    return later < 0 || earlier < 0 ? -1LL : static_cast<long long>(later - earlier);
}

void Print(const Result& r) {
    const WinTimes& t = r.times;
    auto rel = [&](qint64 v) { return v < 0 ? -1LL : static_cast<long long>(v - t.move); };
    std::printf(
        "%s deal %u: landed %lld ms, table painted %lld, status painted %lld, box shown %lld, "
        "exposed %lld, its text painted %lld ms after it was exposed; cards moving at box: %s; "
        "line: %s | %s | %s\n",
        GameName(r.game), r.deal, rel(t.landed), rel(t.tablePainted), rel(t.statusPainted),
        rel(t.boxShown), rel(t.boxExposed), Since(t.boxTextPainted, t.boxExposed),
        r.busyAtBox ? "yes" : "no", qPrintable(r.moves), qPrintable(r.time), qPrintable(r.home));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int wins = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const QString shots = argc > 2 ? QString(argv[2]) : QString();
    QSize size(840, 640);
    if (argc > 3) {
        const QStringList wh = QString(argv[3]).split('x');
        if (wh.size() == 2) size = QSize(wh[0].toInt(), wh[1].toInt());
    }
    struct Deal {
        int game;
        uint32_t number;
        const char* shot;
    };
    const Deal deals[] = {{11, 1, "win-freecell"}, {1, 1, "win-klondike"}};
    std::vector<Result> results;
    for (int k = 0; k < wins; ++k) {
        const Deal& d = deals[k % 2];
        test::SessionFixture fixture;
        const QString shot = shots.isEmpty() || k >= 2 ? QString() : shots + "/" + d.shot + ".png";
        std::optional<Result> r = PlayToWin(fixture, d.game, d.number, shot, size);
        if (!r) {
            std::printf("%s deal %u: no win box\n", GameName(d.game), d.number);
            continue;
        }
        Print(*r);
        results.push_back(*r);
    }
    qint64 worstLanding = 0, worstText = 0;
    int unknown = 0;
    for (const Result& r : results) {
        const WinTimes& t = r.times;
        if (t.landed < 0 || t.boxTextPainted < 0 || t.boxExposed < 0) ++unknown;
        worstLanding = std::max(worstLanding, t.landed - t.move);
        worstText = std::max(worstText, t.boxTextPainted - t.boxExposed);
    }
    std::printf(
        "%zu wins: latest landing %lld ms after the winning move; box text painted at "
        "most %lld ms after its window was exposed; %d wins with a time missing\n",
        results.size(), static_cast<long long>(worstLanding), static_cast<long long>(worstText),
        unknown);
    return 0;
}
