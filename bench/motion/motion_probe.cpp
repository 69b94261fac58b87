// Measures the table's moving cards in a real window: the frame intervals of a 51-card
// autoplay cascade, the CPU of a full autoplay of a won Klondike (52 cards home, up to the win
// box), and the CPU of the 5 s after the celebration ends. Run it under Xvfb (bench/motion.sh).
#include <sys/resource.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/piles.h"
#include "support/positions.h"
#include "support/session_fixture.h"
#include "ui/game_form.h"
#include "ui/table_motion.h"
#include "ui/table_view.h"

namespace {

using namespace cw;

double CpuMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& tv) { return tv.tv_sec * 1000.0 + tv.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void PrintIntervals(const char* label, const std::vector<qint64>& times, size_t from) {
    std::vector<qint64> gaps;
    for (size_t i = from + 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
    if (gaps.empty()) return (void)std::printf("%s: no frames\n", label);
    std::sort(gaps.begin(), gaps.end());
    auto at = [&](double q) { return gaps[std::min(gaps.size() - 1, size_t(q * gaps.size()))]; };
    std::printf("%s: %zu frames, interval median %lld ms, 95th percentile %lld ms, max %lld ms\n",
                label, gaps.size() + 1, static_cast<long long>(at(0.5)),
                static_cast<long long>(at(0.95)), static_cast<long long>(gaps.back()));
}

// CPU of this process while its event loop runs alone for a while; polling here would be
// counted against the table.
double IdleCpu(int milliseconds) {
    double start = CpuMilliseconds();
    QEventLoop idle;
    QTimer::singleShot(milliseconds, &idle, &QEventLoop::quit);
    idle.exec();
    return CpuMilliseconds() - start;
}

void WaitWhile(const std::function<bool()>& busy, int limitMs) {
    QElapsedTimer clock;
    clock.start();
    while (busy() && clock.elapsed() < limitMs) QTest::qWait(5);
}

// Clubs, diamonds and hearts each on a pile of their own, King at the bottom; the spades the
// same, except that the King lies in the stock when `spadeKingInStock`.
void ArrangeHomeRun(Table& t, bool spadeKingInStock) {
    auto suit = [](const char* s, bool withKing) {
        std::string pile;
        if (withKing) pile += std::string("K") + s + " ";
        for (const char* rank : {"Q", "J", "10", "9", "8", "7", "6", "5", "4", "3", "2", "A"})
            pile += std::string(rank) + s + " ";
        return pile;
    };
    test::Arrange(t, {{1, suit("C", true)},
                      {2, suit("D", true)},
                      {3, suit("H", true)},
                      {4, suit("S", !spadeKingInStock)},
                      {12, spadeKingInStock ? "KS*" : ""}});
}

QPoint On(const Table& t, int card) {
    return {t.Lib.GetCardX(card) + 30, t.Lib.GetCardY(card) + 10};
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    test::SessionFixture fixture;
    fixture.settings.WriteFlag("Klondike", "AnnAutoPlay", true);
    GameForm form(fixture.app, "");
    form.resize(840, 640);
    if (!form.OpenGame(1)) return 1;
    Table& t = form.session().table;
    TableMotion& motion = form.motion();
    CardAnimator& animator = motion.Animator();
    WaitWhile([&] { return animator.Busy(); }, 3000);
    QTest::qWait(1200);  // past the first second's suspended painting

    // A cascade of 51 cards that does not end the game.
    ArrangeHomeRun(t, true);
    motion.AfterChange();
    motion.FinishAll();
    QTest::qWait(100);
    size_t first = animator.FrameTimes().size();
    double cpu = CpuMilliseconds();
    QTest::mouseDClick(form.view(), Qt::LeftButton, Qt::NoModifier,
                       On(t, test::CardFromName("AC")));
    WaitWhile([&] { return animator.Busy(); }, 5000);
    std::printf("51-card autoplay cascade: CPU %.0f ms\n", CpuMilliseconds() - cpu);
    PrintIntervals("51-card autoplay cascade", animator.FrameTimes(), first);

    std::printf("the table with nothing moving: CPU in 5 s %.1f ms\n", IdleCpu(5000));

    // The whole won position played home by autoplay, up to the win box.
    ArrangeHomeRun(t, false);
    motion.AfterChange();
    motion.FinishAll();
    QTest::qWait(100);
    double boxCpu = 0, idleCpu = 0;
    bool celebrated = false;
    // Looks for the win box from inside its own loop, again every few milliseconds until it opens.
    std::function<void()> look;
    look = [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible()) continue;
            boxCpu = CpuMilliseconds() - cpu;
            celebrated = motion.Celebration().Running();
            WaitWhile([&] { return motion.Celebration().Running(); }, 4000);
            idleCpu = IdleCpu(5000);
            box->button(QMessageBox::Cancel)->click();
            return;
        }
        QTimer::singleShot(5, look);
    };
    QTimer::singleShot(5, look);
    cpu = CpuMilliseconds();
    QTest::mouseDClick(form.view(), Qt::LeftButton, Qt::NoModifier,
                       On(t, test::CardFromName("AC")));
    std::printf(
        "full autoplay of a won Klondike, 52 cards home up to the win box: CPU %.0f ms "
        "(foundations hold %d cards)\n",
        boxCpu,
        t.PileAt(8).CardCount + t.PileAt(9).CardCount + t.PileAt(10).CardCount +
            t.PileAt(11).CardCount);
    std::printf("celebration ran: %s; CPU in the 5 s after it ended: %.1f ms\n",
                celebrated ? "yes" : "no", idleCpu);
    return 0;
}
