#pragma once

#include <QMessageBox>

namespace cw::test {

// Answers the next message box with the given button, from inside its event loop.
void AnswerNextMessageBox(QMessageBox::StandardButton button);

}  // namespace cw::test
