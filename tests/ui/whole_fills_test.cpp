#include "ui/whole_fills.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

namespace cw {
namespace {

// What the work paints is there when the call returns, drawn as it would be on the window's
// thread.
TEST(WholeFills, PaintsTheSameAndWaitsForTheWork) {
    auto draw = [](QImage& image) {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::red);
        p.drawEllipse(QRectF(3.3, 2.7, 190.2, 290.5));
    };
    QImage here(200, 300, QImage::Format_ARGB32_Premultiplied);
    here.fill(Qt::transparent);
    QImage there = here.copy();
    draw(here);
    QThread* ranOn = nullptr;
    PaintWithWholeFills([&] {
        ranOn = QThread::currentThread();
        draw(there);
    });
    EXPECT_NE(ranOn, QThread::currentThread());
    EXPECT_EQ(there, here);
}

// Asked again from the pool's only thread, the work runs there at once rather than waiting for
// a thread that will never be free.
TEST(WholeFills, RunsAtOnceOnAPoolThread) {
    QThreadPool* pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    int runs = 0;
    QSemaphore done;
    pool->start([&] {
        PaintWithWholeFills([&] { ++runs; });
        done.release();
    });
    const bool finished = done.tryAcquire(1, 10000);
    pool->setMaxThreadCount(threads);
    ASSERT_TRUE(finished);
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace cw
