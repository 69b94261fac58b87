#include "ui/close_on_signal.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include "ui/dialog_host.h"

namespace cw {

namespace {

int signalPipe[2] = {-1, -1};

extern "C" void OnSignal(int) {
    // Only async-signal-safe calls here: one byte into the pipe, errno kept.
    int saved = errno;
    char byte = 1;
    [[maybe_unused]] ssize_t n = write(signalPipe[1], &byte, 1);
    errno = saved;
}

bool OpenPipe() {
    if (signalPipe[0] >= 0) return true;
    if (pipe(signalPipe) != 0) return false;
    for (int fd : signalPipe) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    return true;
}

}  // namespace

bool AnswerKeepingData(QWidget* w) {
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
        for (QMessageBox::StandardButton b : {QMessageBox::No, QMessageBox::Cancel}) {
            if (QAbstractButton* button = box->button(b)) {
                button->click();
                return true;
            }
        }
        // A box with one button (a notice): its only answer.
        if (QAbstractButton* only = box->escapeButton()) {
            only->click();
            return true;
        }
        const QList<QAbstractButton*> buttons = box->buttons();
        if (buttons.size() == 1)
            buttons.front()->click();
        else
            box->reject();
        return true;
    }
    if (auto* dialog = qobject_cast<QDialog*>(w)) {
        dialog->reject();
        return true;
    }
    return false;
}

CloseOnSignal::CloseOnSignal(std::function<void()> closeDown, QObject* parent)
    : QObject(parent), closeDown_(std::move(closeDown)) {
    if (OpenPipe()) {
        struct sigaction action {};
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (int s : {SIGTERM, SIGHUP, SIGINT}) sigaction(s, &action, nullptr);
        notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] {
            char buffer[16];
            while (read(signalPipe[0], buffer, sizeof buffer) > 0) {
            }
            Request();
        });
    }
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(gui, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager&) { Request(); });
    }
}

CloseOnSignal::~CloseOnSignal() {
    if (notifier_) {
        struct sigaction action {};
        action.sa_handler = SIG_DFL;
        sigemptyset(&action.sa_mask);
        for (int s : {SIGTERM, SIGHUP, SIGINT}) sigaction(s, &action, nullptr);
    }
}

void CloseOnSignal::Request() {
    if (requested_) return;
    requested_ = true;
    // Whatever the close-down reports from here on goes to stderr: no one is there to answer.
    SetMessagesToStderr(true);
    QTimer::singleShot(0, this, [this] { Step(); });
}

// One turn of the event loop at a time: answer the innermost box, let its loop unwind, and
// only when no nested loop is left run the close-down.
void CloseOnSignal::Step() {
    if (done_) return;
    if (QWidget* modal = QApplication::activeModalWidget()) {
        AnswerKeepingData(modal);
        QTimer::singleShot(0, this, [this] { Step(); });
        return;
    }
    if (QThread::currentThread()->loopLevel() > 1) {
        QTimer::singleShot(0, this, [this] { Step(); });
        return;
    }
    done_ = true;
    if (closeDown_) closeDown_();
}

}  // namespace cw
