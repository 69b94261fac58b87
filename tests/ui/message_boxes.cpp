#include "ui/message_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

namespace cw::test {

void AnswerNextMessageBox(QMessageBox::StandardButton button) {
    QTimer::singleShot(0, [button] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                box->button(button)->click();
                return;
            }
        }
    });
}

}  // namespace cw::test
