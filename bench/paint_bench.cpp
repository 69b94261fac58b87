#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <array>
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "core/cardlib.h"
#include "store/file_writer.h"
#include "support/temp_folder.h"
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

void PaintArea(QImage& image, const CardLibrary& lib, CardPainter& cards, const QRect& area) {
    QPainter p(&image);
    p.setClipRect(area);
    p.fillRect(area, TableColor);
    PaintScene(p, lib, area, cards);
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
    lib.InitDrag(430, 130);
    int step = 0;
    for (auto _ : state) {
        int dx = (step++ % 2) ? 3 : -3;
        lib.BlockDrag(block.data(), 13, 430 + dx, 130 + dx);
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

}  // namespace
}  // namespace cw
