#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;
class QWidget;

namespace cw {

// Ends the program as Exit does when the desktop asks it to (SIGTERM, SIGHUP, SIGINT, or the
// end of the session). The signal handler only writes a byte to a pipe; the rest runs on the
// window's thread: every open modal box gets the answer that keeps the player's data, and once
// the nested event loops have unwound, `closeDown` runs from the outer loop.
class CloseOnSignal : public QObject {
    Q_OBJECT

public:
    explicit CloseOnSignal(std::function<void()> closeDown, QObject* parent = nullptr);
    ~CloseOnSignal() override;

    // Starts the close as a signal would; for the session manager and for tests.
    void Request();
    bool Requested() const { return requested_; }

private:
    void Step();

    std::function<void()> closeDown_;
    QSocketNotifier* notifier_ = nullptr;
    bool requested_ = false;
    bool done_ = false;
};

// The button of a modal box that keeps the player's data: No, else Cancel, else the box is
// rejected (an input box is cancelled). Returns false when `w` is not a box it knows.
bool AnswerKeepingData(QWidget* w);

}  // namespace cw
