#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <fstream>
#include <sstream>
#include <string>

#include "core/cardlib.h"
#include "ui/card_painter.h"
#include "ui/table_view.h"

namespace cw {
namespace {

// CPU seconds of the whole process so far (every thread), from /proc.
double ProcessCpuSeconds() {
    std::ifstream in("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream rest(text.substr(close + 2));
    std::string field;
    long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::stoll(field);
        if (i == 15) stime = std::stoll(field);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A 200-step drag of a 13-card block over a shown two-deck table, painted through the window
// system: run it under a display server (QT_QPA_PLATFORM=xcb) to count what the screen costs.
// The counter "cpu_ms" is the process's CPU per drag from /proc, all threads included.
void BM_DragBlockThroughTheWindow(benchmark::State& state) {
    const double scale = static_cast<double>(state.range(0));
    CardLibrary lib;
    CardDrag drag;
    lib.ClearTable();
    lib.SetOffSet(18);
    for (int card = 1; card <= MaxCards; ++card) {
        lib.SetCardStatus(card, true);
        int i = card - 1;
        lib.DealCard(card, 10 + (i % 10) * 82, 120 + (i / 10) * 18);
    }
    std::array<int16_t, 13> block{};
    for (int i = 0; i < 13; ++i) {
        block[static_cast<size_t>(i)] = static_cast<int16_t>(13 - i);
        lib.DealCard(13 - i, 420, 120 + i * 18);
    }
    lib.TakeDamage();
    TableView view;
    view.SetLibrary(&lib);
    view.SetTable({840, 640}, true);
    view.SetFelt(true);
    view.resize(static_cast<int>(840 * scale), static_cast<int>(640 * scale));
    view.show();
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    double cpu = 0;
    int drags = 0;
    for (auto _ : state) {
        double before = ProcessCpuSeconds();
        lib.InitDrag(drag, 430, 130);
        for (int step = 0; step < 200; ++step) {
            lib.BlockDrag(drag, block.data(), 13, 430 + step, 130 + step / 2);
            view.SyncDamage();
            QCoreApplication::processEvents();
        }
        lib.ReturnBlockDrag(block.data(), 13, 420, 120);
        view.SyncDamage();
        QCoreApplication::processEvents();
        cpu += ProcessCpuSeconds() - before;
        ++drags;
    }
    state.counters["cpu_ms"] = drags ? 1000 * cpu / drags : 0;
    state.counters["scale"] = view.Scale();
}
BENCHMARK(BM_DragBlockThroughTheWindow)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);

// A window that shows a cached table and a cached block over it: each repaint is one opaque
// copy of the table and one blend of the block, or nothing at all. It tells how much of a drag
// step no painting can save: what the window system costs, and what the fewest pixels cost.
class CachedDragWindow : public QWidget {
public:
    bool paintNothing = false;
    QPixmap under, block;
    QPointF blockAt;

protected:
    void paintEvent(QPaintEvent* event) override {
        if (paintNothing) return;
        QPainter p(this);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        const qreal dpr = under.devicePixelRatio();
        p.drawPixmap(
            QRectF(event->rect()), under,
            QRectF(QPointF(event->rect().topLeft()) * dpr, QSizeF(event->rect().size()) * dpr));
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.drawPixmap(blockAt, block);
    }
};

// The drag of BM_DragBlockThroughTheWindow, the same areas repainted step by step, in a window
// that paints nothing (argument 0) or two cached images (argument 1); the second argument is the
// scale.
void BM_DragBlockCachedThroughTheWindow(benchmark::State& state) {
    const double scale = static_cast<double>(state.range(1));
    CachedDragWindow window;
    window.paintNothing = state.range(0) == 0;
    window.setAttribute(Qt::WA_OpaquePaintEvent);
    window.resize(static_cast<int>(840 * scale), static_cast<int>(640 * scale));
    window.show();
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    const qreal dpr = window.devicePixelRatioF();
    {
        // The table under the held cards: the two-deck table of the other drag, without them.
        CardLibrary lib;
        lib.ClearTable();
        lib.SetOffSet(18);
        for (int card = 14; card <= MaxCards; ++card) {
            lib.SetCardStatus(card, true);
            int i = card - 1;
            lib.DealCard(card, 10 + (i % 10) * 82, 120 + (i / 10) * 18);
        }
        lib.TakeDamage();
        TableView view;
        view.SetLibrary(&lib);
        view.SetTable({840, 640}, true);
        view.SetFelt(true);
        view.resize(window.size());
        window.under = view.grab();
        window.under.setDevicePixelRatio(dpr);
    }
    CardPainter cards;
    cards.Build(dpr, scale);
    QImage block(static_cast<int>(71 * scale * dpr), static_cast<int>((96 + 12 * 18) * scale * dpr),
                 QImage::Format_ARGB32_Premultiplied);
    block.setDevicePixelRatio(dpr);
    block.fill(Qt::transparent);
    {
        QPainter p(&block);
        for (int i = 0; i < 13; ++i)
            cards.DrawFace(p, QRectF(0, i * 18 * scale, 71 * scale, 96 * scale), 13 - i);
    }
    window.block = QPixmap::fromImage(block);
    const QSize blockSize(static_cast<int>(71 * scale) + 2,
                          block.height() / static_cast<int>(dpr) + 2);
    double cpu = 0;
    int drags = 0;
    for (auto _ : state) {
        double before = ProcessCpuSeconds();
        QPoint last(static_cast<int>(420 * scale), static_cast<int>(120 * scale));
        for (int step = 0; step < 200; ++step) {
            const QPoint at(static_cast<int>((420 + step) * scale),
                            static_cast<int>((120 + step / 2) * scale));
            window.blockAt = at;
            window.update(
                QRect(last, blockSize).united(QRect(at, blockSize)).adjusted(-1, -1, 1, 1));
            last = at;
            QCoreApplication::processEvents();
        }
        cpu += ProcessCpuSeconds() - before;
        ++drags;
    }
    state.counters["cpu_ms"] = drags ? 1000 * cpu / drags : 0;
}
BENCHMARK(BM_DragBlockCachedThroughTheWindow)
    ->Args({0, 1})
    ->Args({0, 2})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);

}  // namespace
}  // namespace cw
