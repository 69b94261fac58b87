#include "ui/random_player.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <chrono>
#include <cstdio>

#include "store/checksum.h"
#include "store/saved_games.h"
#include "ui/game_form.h"
#include "ui/table_view.h"

namespace cw {

namespace {

QPointF TopOf(const Table& t, int pile) {
    const Pile& p = t.PileAt(pile);
    if (p.CardCount == 0) return {p.Left + 20.0, p.Top + 30.0};
    int card = p.Cards[static_cast<size_t>(p.CardCount)];
    return {t.Lib.GetCardX(card) + 20.0, t.Lib.GetCardY(card) + 30.0};
}

}  // namespace

RandomPlayer::RandomPlayer(GameForm& form, uint64_t seed, int intervalMs)
    : QObject(&form), form_(form), random_(seed) {
    qApp->installEventFilter(this);
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
    timer_.start();
}

bool RandomPlayer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show)
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            std::printf("box %s\n", qPrintable(box->windowTitle()));
            std::fflush(stdout);
        }
    return false;
}

void RandomPlayer::Drag(int fromPile, int toPile) {
    TableView* view = form_.view();
    const Table& t = form_.session().table;
    QPointF from = TopOf(t, fromPile), to = TopOf(t, toPile);
    view->onPress(Qt::LeftButton, from);
    view->onMove((from + to) / 2);
    view->onMove(to);
    view->onRelease(Qt::LeftButton, to);
}

void RandomPlayer::Step() {
    Table& t = form_.session().table;
    if (busy_ || QApplication::activeModalWidget() || t.GameOver || t.PileTotal < 1) return;
    busy_ = true;
    std::uniform_int_distribution<int> pile(1, t.PileTotal);
    int kind = std::uniform_int_distribution<int>(0, 99)(random_);
    if (kind < 8 && t.Menu.mnuUndo.enabled) {
        form_.action("mnuUndo")->trigger();
    } else if (kind < 12 && t.Menu.mnuRedo.enabled) {
        form_.action("mnuRedo")->trigger();
    } else if (kind < 55) {
        int p = pile(random_);
        QPointF at = TopOf(t, p);
        form_.view()->onPress(Qt::LeftButton, at);
        form_.view()->onRelease(Qt::LeftButton, at);
    } else {
        Drag(pile(random_), pile(random_));
    }
    busy_ = false;
    Report();
}

void RandomPlayer::Report() {
    const Table& t = form_.session().table;
    if (t.GameOver) return;
    long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                       .count();
    std::printf("step %ld %lld %08x\n", ++steps_, ms,
                static_cast<unsigned>(Crc32(WriteSavedGameText(t))));
    std::fflush(stdout);
}

}  // namespace cw
