#pragma once

#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

namespace cw::test {

// Answers the next message box with the given button, from inside its event loop.
void AnswerNextMessageBox(QMessageBox::StandardButton button);
// Runs `check` from inside the next message box's event loop, then answers it with `button`.
void InsideNextMessageBox(QMessageBox::StandardButton button, std::function<void()> check);

// Answers every message box shown while it lives with Cancel (else No, else OK), and keeps
// their texts in the order shown.
class MessageRecorder {
public:
    MessageRecorder();
    std::vector<std::string> texts;

private:
    QTimer timer_;
};

}  // namespace cw::test
