/*
 * Blocks its caller on a semaphore until a pool thread has painted, or paints directly when
 * already on one.
 */
#include "ui/whole_fills.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

namespace cw {

void PaintWithWholeFills(const std::function<void()>& paint) {
    QThreadPool* pool = QThreadPool::globalInstance();
    // Waiting here for a second pool thread could deadlock a full pool.
    if (!pool || pool->contains(QThread::currentThread())) {
        paint();
        return;
    }
    QSemaphore done;
    pool->start([&paint, &done] {
        paint();
        done.release();
    });
    done.acquire();
}

}  // namespace cw
