#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace cw {

// Saving as play goes: a change starts a one-second wait, after which save runs, so that a move
// never waits for the disk and a kill loses at most the last second of play. Changes during the
// wait join it rather than restart it, so steady play is still saved every second.
class ProgressSaver : public QObject {
public:
    ProgressSaver(std::function<void()> save, QObject* parent);

    void Changed();
    // The table's close saves at once by itself.
    void Cancel() { timer_.stop(); }
    bool Waiting() const { return timer_.isActive(); }

    static constexpr int DelayMs = 1000;

private:
    std::function<void()> save_;
    QTimer timer_;
};

}  // namespace cw
