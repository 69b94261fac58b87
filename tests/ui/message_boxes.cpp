#include "ui/message_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

namespace cw::test {

namespace {

// Event loops may run before the box opens (cards landing first), so it looks again every few
// milliseconds, for two seconds at most, until the box is there.
void WhenBoxOpens(QMessageBox::StandardButton button, std::function<void()> check, int tries) {
    QTimer::singleShot(tries == 400 ? 0 : 5, [button, check, tries] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                if (check) check();
                box->button(button)->click();
                return;
            }
        }
        if (tries > 0) WhenBoxOpens(button, check, tries - 1);
    });
}

}  // namespace

void AnswerNextMessageBox(QMessageBox::StandardButton button) {
    WhenBoxOpens(button, nullptr, 400);
}

void InsideNextMessageBox(QMessageBox::StandardButton button, std::function<void()> check) {
    WhenBoxOpens(button, std::move(check), 400);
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
