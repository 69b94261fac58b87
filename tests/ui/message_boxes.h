#pragma once

#include <QMessageBox>
#include <functional>

namespace cw::test {

// Answers the next message box with the given button, from inside its event loop.
void AnswerNextMessageBox(QMessageBox::StandardButton button);
// Runs `check` from inside the next message box's event loop, then answers it with `button`.
void InsideNextMessageBox(QMessageBox::StandardButton button, std::function<void()> check);

}  // namespace cw::test
