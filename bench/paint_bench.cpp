#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <array>
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/cardlib.h"
#include "store/file_writer.h"
#include "support/temp_folder.h"
#include "ui/card_animator.h"
#include "ui/card_painter.h"
#include "ui/scene_painter.h"

namespace cw {
namespace {

constexpr int TableWidth = 840;
constexpr int TableHeight = 640;
const QColor TableColor(0, 112, 48);

// Two decks face up: eight foundations of one card each along the top, and 96 cards fanned
// down ten columns below them.
void DealTwoDeckTable(CardLibrary& lib) {
    lib.ClearTable();
    lib.SetOffSet(18);
    for (int f = 0; f < 8; ++f) lib.DrawSymbol(1, 10 + f * 80, 10);
    for (int card = 1; card <= MaxCards; ++card) {
        lib.SetCardStatus(card, true);
        int i = card - 1;
        if (i < 8) {
            lib.DealCard(card, 10 + i * 80, 10);
            continue;
        }
        int column = (i - 8) % 10, row = (i - 8) / 10;
        lib.DealCard(card, 10 + column * 82, 120 + row * 18);
    }
    lib.TakeDamage();
}

QImage TableImage(qreal dpr) {
    QImage image(static_cast<int>(TableWidth * dpr), static_cast<int>(TableHeight * dpr),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    return image;
}

void PaintArea(QImage& image, const CardLibrary& lib, CardPainter& cards, const QRect& area,
               const std::vector<const SceneLayer*>& layers = {}) {
    QPainter p(&image);
    p.setClipRect(area);
    p.fillRect(area, TableColor);
    PaintScene(p, lib, area, cards, {}, layers);
}

void BM_PaintFullTable(benchmark::State& state) {
    const qreal dpr = static_cast<qreal>(state.range(0));
    CardLibrary lib;
    DealTwoDeckTable(lib);
    CardPainter cards;
    cards.Build(dpr);
    QImage image = TableImage(dpr);
    const QRect all(0, 0, TableWidth, TableHeight);
    PaintArea(image, lib, cards, all);  // renders every face once, as the first paint would
    for (auto _ : state) {
        PaintArea(image, lib, cards, all);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintFullTable)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Keeps the writer busy replacing a file the size of the 1,000-player settings file and a saved
// game, as saving as play goes does, for as long as it lives.
class BusyWriter {
public:
    BusyWriter()
        : writer_([](std::function<void()>) {}, nullptr), thread_([this] {
              const std::string content(3'400'000, 'x');
              while (!stop_) {
                  writer_.Replace(folder_.Path("Cardwrt2.ini"), content);
                  writer_.Replace(folder_.Path("P1G1.cwg"), content.substr(0, 20'000));
                  writer_.WaitIdle();
              }
          }) {}
    ~BusyWriter() {
        stop_ = true;
        thread_.join();
    }

private:
    test::TempFolder folder_;
    FileWriter writer_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// One pointer step while dragging a 13-card block that lies over the sixth column:
// the library moves the block, and only its old and new place are repainted. With the second
// argument 1, while saves are being written.
void BM_PaintDragStep(benchmark::State& state) {
    const qreal dpr = static_cast<qreal>(state.range(0));
    std::optional<BusyWriter> saving;
    if (state.range(1) != 0) saving.emplace();
    CardLibrary lib;
    CardDrag drag;
    lib.ClearTable();
    lib.SetOffSet(18);
    std::array<int16_t, 13> block{};
    for (int i = 0; i < 13; ++i) {
        block[static_cast<size_t>(i)] = static_cast<int16_t>(13 - i);
        lib.SetCardStatus(13 - i, true);
    }
    DealTwoDeckTable(lib);
    for (int i = 0; i < 13; ++i) lib.DealCard(block[static_cast<size_t>(i)], 420, 120 + i * 18);
    CardPainter cards;
    cards.Build(dpr);
    QImage image = TableImage(dpr);
    PaintArea(image, lib, cards, QRect(0, 0, TableWidth, TableHeight));
    lib.TakeDamage();
    lib.InitDrag(drag, 430, 130);
    int step = 0;
    for (auto _ : state) {
        int dx = (step++ % 2) ? 3 : -3;
        lib.BlockDrag(drag, block.data(), 13, 430 + dx, 130 + dx);
        Rect d = lib.TakeDamage();
        PaintArea(image, lib, cards, QRect(d.left, d.top, d.right - d.left, d.bottom - d.top));
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintDragStep)
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({2, 0})
    ->Args({2, 1})
    ->Unit(benchmark::kMicrosecond);

// One frame of 13 cards going home one after another from the fanned columns: the cards in
// flight move on by one frame and the area they left and entered is repainted.
void BM_PaintCascadeFrame(benchmark::State& state) {
    const qreal dpr = static_cast<qreal>(state.range(0));
    CardLibrary lib;
    DealTwoDeckTable(lib);
    CardPainter cards;
    cards.Build(dpr);
    QImage image = TableImage(dpr);
    PaintArea(image, lib, cards, QRect(0, 0, TableWidth, TableHeight));
    CardAnimator animator;
    Rect damage;
    animator.repaint = [&damage](const Rect& r) { damage = damage.United(r); };
    // The last card of each of the first columns, and then the cards under them.
    std::vector<int> cascade;
    for (int card = MaxCards; card > 8 && cascade.size() < 13; --card) cascade.push_back(card);
    std::vector<std::pair<int, int>> home;
    for (int card : cascade) home.emplace_back(lib.GetCardX(card), lib.GetCardY(card));
    int inFlight = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (size_t i = 0; i < cascade.size(); ++i)
            lib.DrawCard(cascade[i], home[i].first, home[i].second);
        animator.SetLibrary(&lib);
        for (size_t i = 0; i < cascade.size(); ++i)
            lib.DrawCard(cascade[i], 10 + static_cast<int>(i % 8) * 80, 10);
        const qint64 start = animator.Now();
        animator.Glide();
        // Midway through the cascade, where the most cards are on their way.
        animator.FrameAt(start + 400);
        damage = {};
        lib.TakeDamage();
        state.ResumeTiming();
        animator.FrameAt(start + 416);
        PaintArea(
            image, lib, cards,
            QRect(damage.left, damage.top, damage.right - damage.left, damage.bottom - damage.top),
            {&animator});
        benchmark::DoNotOptimize(image.constBits());
        state.PauseTiming();
        inFlight = 0;
        int x = 0, y = 0;
        for (int card : cascade) inFlight += animator.ShownAt(card, x, y) ? 1 : 0;
        state.ResumeTiming();
    }
    state.counters["cards_on_their_way"] = inFlight;
}
BENCHMARK(BM_PaintCascadeFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// What rendering every image at once would cost, against rendering each on first use.
void BM_PaintBuildAllImages(benchmark::State& state) {
    const qreal dpr = static_cast<qreal>(state.range(0));
    for (auto _ : state) {
        CardPainter cards;
        cards.Build(dpr);
        for (int card = 1; card <= CardPainter::FaceCount; ++card)
            benchmark::DoNotOptimize(cards.Face(card).cacheKey());
        for (int back = 1; back <= BackCount; ++back)
            benchmark::DoNotOptimize(cards.Back(back).cacheKey());
        for (int symbol = 1; symbol <= SymbolCount; ++symbol)
            benchmark::DoNotOptimize(cards.Symbol(symbol).cacheKey());
    }
}
BENCHMARK(BM_PaintBuildAllImages)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

QImage ScaledImage(double scale, qreal dpr) {
    QImage image(static_cast<int>(TableWidth * scale * dpr),
                 static_cast<int>(TableHeight * scale * dpr), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    return image;
}

void PaintMapped(QImage& image, const CardLibrary& lib, CardPainter& cards, const TableMapping& map,
                 const QPixmap* felt = nullptr) {
    QPainter p(&image);
    const QRect all(0, 0, static_cast<int>(TableWidth * map.scale),
                    static_cast<int>(TableHeight * map.scale));
    if (felt) {
        // As the view does: the felt only where no card covers it.
        const QRegion bare = QRegion(all).subtracted(CoveredByCards(lib, all, map));
        for (const QRect& r : bare)
            p.drawPixmap(QRectF(r), *felt, QRectF(QRectF(r).topLeft() * 2, QSizeF(r.size()) * 2));
    } else
        p.fillRect(all, TableColor);
    PaintScene(p, lib, all, cards, map);
}

// The whole two-deck table drawn twice its size on a screen of ratio 2, every image cached;
// with the argument 1 the felt is copied under it, as the view does, else a plain fill.
void BM_PaintFullTableScale2Ratio2(benchmark::State& state) {
    CardLibrary lib;
    DealTwoDeckTable(lib);
    CardPainter cards;
    cards.Build(2, 2);
    QImage image = ScaledImage(2, 2);
    QPixmap felt(image.size());
    felt.fill(TableColor);
    felt.setDevicePixelRatio(2);
    const QPixmap* under = state.range(0) ? &felt : nullptr;
    TableMapping map{2, 0, 0};
    PaintMapped(image, lib, cards, map, under);
    for (auto _ : state) {
        PaintMapped(image, lib, cards, map, under);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintFullTableScale2Ratio2)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One opaque copy of a whole table's felt at scale 2 and ratio 2: no full repaint at that size
// can cost less, as every pixel is read from somewhere and written once.
void BM_CopyWholeFeltScale2Ratio2(benchmark::State& state) {
    QImage image = ScaledImage(2, 2);
    QPixmap felt(image.size());
    felt.fill(TableColor);
    felt.setDevicePixelRatio(2);
    const QRectF all(0, 0, TableWidth * 2, TableHeight * 2);
    for (auto _ : state) {
        QPainter p(&image);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawPixmap(all, felt, QRectF(QPointF(0, 0), QSizeF(felt.size())));
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_CopyWholeFeltScale2Ratio2)->Unit(benchmark::kMillisecond);

// A dealt Klondike: seven columns of 1..7 cards, the top ones face up, a stock of backs.
void DealKlondikeTable(CardLibrary& lib) {
    lib.ClearTable();
    int card = 1;
    for (int column = 0; column < 7; ++column)
        for (int row = 0; row <= column; ++row) {
            lib.SetCardStatus(card, row == column);
            lib.DealCard(card++, 17 + column * 88, 120 + row * 4);
        }
    for (int f = 0; f < 4; ++f) lib.DrawSymbol(1, 280 + f * 88, 10);
    lib.DrawSymbol(2, 17, 10);
    for (; card <= 52; ++card) lib.DealCard(card, 17, 10);
    lib.TakeDamage();
}

// What the view does once a resize has been still: new images at the new scale for the shown
// faces and backs, and one full repaint with them.
void BM_CrispRerenderKlondikeScale2Ratio2(benchmark::State& state) {
    CardLibrary lib;
    DealKlondikeTable(lib);
    CardPainter cards;
    QImage image = ScaledImage(2, 2);
    TableMapping map{2, 0, 0};
    int step = 0;
    for (auto _ : state) {
        // Two scales a hair apart, so that every round renders afresh.
        map.scale = step++ % 2 ? 2.0 : 1.999;
        cards.Build(2, map.scale);
        PaintMapped(image, lib, cards, map);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_CrispRerenderKlondikeScale2Ratio2)->Unit(benchmark::kMillisecond);

// One step of a live resize: the images of the size before are drawn stretched, the felt of the
// size before is drawn as it was.
void BM_LiveResizeStepKlondikeRatio2(benchmark::State& state) {
    CardLibrary lib;
    DealKlondikeTable(lib);
    CardPainter cards;
    cards.Build(2, 2);
    QImage image = ScaledImage(2, 2);
    QPixmap felt(image.size());
    felt.fill(TableColor);
    felt.setDevicePixelRatio(2);
    TableMapping map{1.95, 0, 0};
    for (auto _ : state) {
        PaintMapped(image, lib, cards, map, &felt);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_LiveResizeStepKlondikeRatio2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cw
