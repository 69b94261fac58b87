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

MessageRecorder::MessageRecorder() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible()) continue;
            texts.push_back(box->text().toStdString());
            QAbstractButton* button = box->button(QMessageBox::Cancel);
            if (!button) button = box->button(QMessageBox::No);
            if (!button) button = box->button(QMessageBox::Ok);
            if (button) button->click();
        }
    });
    timer_.start();
}

}  // namespace cw::test
