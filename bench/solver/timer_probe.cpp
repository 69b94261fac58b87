// Measures how late a 1 ms timer on the window's thread fires while the solver searches on
// its thread of its own, as the table window runs it: searches of hard deals back to back,
// started and collected from the timer's thread. Prints the lateness at the 50th and 99th
// percentile and the worst, in milliseconds.
//
//   cardwright_timer_probe [seconds]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "session/solver_runner.h"
#include "support/numbered_deal.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    // Games whose searches run to their limit: the solver is busy for the whole probe.
    const int games[] = {22, 13, 25, 5};
    std::vector<std::unique_ptr<cw::test::NumberedDeal>> deals;
    for (int g : games) deals.push_back(std::make_unique<cw::test::NumberedDeal>(g, 1));
    cw::SolverRunner runner;
    std::size_t next = 0;
    int searches = 0;
    auto startSearch = [&] {
        runner.Start(deals[next % deals.size()]->table, {.cpuSeconds = 2.0});
        ++next;
        ++searches;
    };
    startSearch();

    std::vector<double> late;
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        qint64 now = clock.nsecsElapsed();
        late.push_back(std::max(0.0, static_cast<double>(now - last) / 1e6 - 1.0));
        last = now;
        if (runner.TakeResult()) startSearch();
        if (static_cast<double>(now) / 1e9 >= seconds) app.quit();
    });
    tick.start();
    app.exec();
    runner.Cancel();

    std::sort(late.begin(), late.end());
    auto at = [&](double q) {
        return late.empty()
                   ? 0.0
                   : late[std::min(late.size() - 1,
                                   static_cast<std::size_t>(q * static_cast<double>(late.size())))];
    };
    std::printf("ticks %zu, searches %d: late p50 %.3f ms, p99 %.3f ms, max %.3f ms\n", late.size(),
                searches, at(0.5), at(0.99), late.empty() ? 0.0 : late.back());
    return 0;
}
