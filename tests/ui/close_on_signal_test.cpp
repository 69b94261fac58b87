#include "ui/close_on_signal.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <QEventLoop>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>
#include <string>
#include <vector>

#include "ui/dialog_host.h"

namespace cw {
namespace {

TEST(CloseOnSignal, BoxesGetTheAnswerThatKeepsThePlayersData) {
    struct Case {
        QMessageBox::StandardButtons buttons;
        int expected;
    };
    const Case cases[] = {
        {QMessageBox::Yes | QMessageBox::No, QMessageBox::No},
        {QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Cancel},
        {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel},
        {QMessageBox::Ok, QMessageBox::Ok},
    };
    for (const Case& c : cases) {
        QMessageBox box(QMessageBox::Question, "t", "q", c.buttons);
        QTimer::singleShot(0, [&box] { EXPECT_TRUE(AnswerKeepingData(&box)); });
        int answer = box.exec();
        EXPECT_EQ(answer, c.expected);
    }
    QInputDialog input;
    QTimer::singleShot(0, [&input] { EXPECT_TRUE(AnswerKeepingData(&input)); });
    EXPECT_EQ(input.exec(), QDialog::Rejected);
}

// A real SIGTERM while a question is open inside the outer loop: the question is answered No,
// its loop unwinds, and only then does the close-down run, from the outer loop.
TEST(CloseOnSignal, SignalAnswersTheOpenBoxThenClosesFromTheOuterLoop) {
    std::vector<std::string> order;
    QEventLoop outer;
    CloseOnSignal closer([&] {
        order.push_back("close-down");
        outer.quit();
    });
    Answer answer = Answer::Yes;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(50, [] { ::raise(SIGTERM); });
        answer = ShowQtMessage(nullptr, "Do you want to resign this game?", "Resign",
                               Icon::Question, Buttons::YesNo);
        order.push_back("box answered");
    });
    QTimer::singleShot(5000, &outer, &QEventLoop::quit);
    outer.exec();
    EXPECT_TRUE(closer.Requested());
    EXPECT_EQ(answer, Answer::No);
    EXPECT_EQ(order, (std::vector<std::string>{"box answered", "close-down"}));
    // Boxes asked for during the close-down print instead of waiting for an answer.
    EXPECT_EQ(ShowQtMessage(nullptr, "Ini File error", "Error", Icon::Stop, Buttons::Ok),
              Answer::Ok);
    SetMessagesToStderr(false);
}

}  // namespace
}  // namespace cw
