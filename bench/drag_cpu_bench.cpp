#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QCoreApplication>
#include <QGuiApplication>
#include <array>
#include <fstream>
#include <sstream>
#include <string>

#include "core/cardlib.h"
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
        lib.InitDrag(430, 130);
        for (int step = 0; step < 200; ++step) {
            lib.BlockDrag(block.data(), 13, 430 + step, 130 + step / 2);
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

}  // namespace
}  // namespace cw
