#include "ui/progress_saver.h"

#include <utility>

namespace cw {

ProgressSaver::ProgressSaver(std::function<void()> save, QObject* parent)
    : QObject(parent), save_(std::move(save)) {
    timer_.setSingleShot(true);
    timer_.setInterval(DelayMs);
    connect(&timer_, &QTimer::timeout, this, [this] { save_(); });
}

void ProgressSaver::Changed() {
    if (!timer_.isActive()) timer_.start();
}

}  // namespace cw
