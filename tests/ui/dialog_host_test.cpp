#include "ui/dialog_host.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>

namespace cw {
namespace {

// The width a box has while it is open, and the width of its title in the box's font.
struct OpenWidth {
    int box = 0;
    int title = 0;
};

OpenWidth MeasureMessageBox(const std::string& text, const std::string& title, Buttons buttons) {
    OpenWidth seen;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        seen.box = box->width();
        seen.title = QFontMetrics(box->font()).horizontalAdvance(box->windowTitle());
        box->buttons().front()->click();
    });
    ShowQtMessage(nullptr, text, title, Icon::Exclamation, buttons);
    return seen;
}

// A window manager cuts a title that does not fit beside its buttons.
TEST(MessageBox, IsWideEnoughToShowItsWholeTitle) {
    struct Case {
        const char* text;
        const char* title;
        Buttons buttons;
    };
    const Case cases[] = {
        {"You won the game!", "Congratulations!", Buttons::RetryCancel},
        {"x", "Congratulations!", Buttons::Ok},
        {"You lose the game.", "Sorry!", Buttons::RetryCancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        OpenWidth w = MeasureMessageBox(c.text, c.title, c.buttons);
        ASSERT_GT(w.title, 0);
        EXPECT_GE(w.box, w.title + 120);
    }
}

}  // namespace
}  // namespace cw
