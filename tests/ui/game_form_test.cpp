#include "ui/game_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "core/move_input.h"
#include "core/piles.h"
#include "games/catalogue.h"
#include "session/window_placement.h"
#include "support/positions.h"
#include "support/session_fixture.h"
#include "ui/form_fixture.h"
#include "ui/message_boxes.h"
#include "ui/table_view.h"

namespace cw {
namespace {

using test::AnswerNextMessageBox;
using test::FormFixture;
using test::SessionFixture;

TEST(GameFormMenus, KlondikeShowsItsOptionsAndHidesTheRest) {
    FormFixture f;
    ASSERT_TRUE(f.opened);
    EXPECT_EQ(f.form->windowTitle(), "Klondike");
    struct Case {
        const char* name;
        bool visible, enabled, checked;
    };
    const Case cases[] = {
        {"mnuAuto", true, true, false},     {"mnuKing", true, true, true},
        {"mnuUndo", true, false, false},    {"mnuRedo", true, false, false},
        {"mnuSave", true, true, true},      {"mnuStatistics", true, true, false},
        {"mnuBacks2", true, true, true},    {"mnuBacks0", true, true, false},
        {"mnuRuleType0", true, true, true}, {"mnuRuleType1", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QAction* a = f.form->action(c.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->isVisible(), c.visible);
        EXPECT_EQ(a->isEnabled(), c.enabled);
        EXPECT_EQ(a->isChecked(), c.checked);
    }
    EXPECT_EQ(f.form->action("mnuRuleType0")->text(), "1 card deal");
    EXPECT_FALSE(f.form->findChild<QMenu*>("mnuTrunk")->menuAction()->isVisible());
    EXPECT_FALSE(f.form->findChild<QMenu*>("mnuShuffles")->menuAction()->isVisible());
    EXPECT_TRUE(f.form->findChild<QMenu*>("mnuRules")->menuAction()->isVisible());
}

// Qt triggers nothing for a key that two shortcuts share, so every key may appear only once.
TEST(GameFormMenus, EveryShortcutKeyIsUniqueAndWorks) {
    FormFixture f;
    QMap<QString, QString> owners;
    for (QAction* a : f.form->findChildren<QAction*>())
        for (const QKeySequence& k : a->shortcuts()) {
            EXPECT_FALSE(k.isEmpty()) << a->objectName().toStdString();
            EXPECT_FALSE(owners.contains(k.toString()))
                << k.toString().toStdString() << " on " << a->objectName().toStdString() << " and "
                << owners.value(k.toString()).toStdString();
            owners.insert(k.toString(), a->objectName());
        }
    f.form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.form.get()));
    const std::pair<const char*, const char*> keys[] = {
        {"mnuNew", "Ctrl+N"}, {"mnuUndo", "Ctrl+U"}, {"mnuRedo", "Ctrl+R"}};
    for (const auto& [name, key] : keys) {
        SCOPED_TRACE(key);
        QAction* a = f.form->action(name);
        a->setEnabled(true);
        QSignalSpy spy(a, &QAction::triggered);
        QTest::keySequence(f.form.get(), QKeySequence(key));
        EXPECT_EQ(spy.count(), 1);
    }
    EXPECT_EQ(owners.value("F1"), "mnuHow");
    EXPECT_EQ(owners.value("Ctrl+X"), "mnuExit");
    EXPECT_EQ(owners.value("Ctrl+A"), "mnuAbout");
}

// Qt flips a checkable entry before its command runs; a refused or cancelled command must leave
// the marks as the game has them.
TEST(GameFormMenus, CancelledOrRepeatedChoicesKeepTheirCheckMarks) {
    FormFixture f(21);
    ASSERT_TRUE(f.opened);
    auto answer = [](QMessageBox::StandardButton button) {
        QTimer::singleShot(0, [button] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->button(button)->click();
        });
    };
    auto checked = [&](std::initializer_list<const char*> names) {
        std::string marks;
        for (const char* name : names)
            if (f.form->action(name)->isChecked()) marks += std::string(name) + " ";
        return marks;
    };
    const auto trunk = {"mnuCards0", "mnuCards1", "mnuCards2", "mnuCards3", "mnuCards4"};
    const auto shuffles = {"mnuShuf0", "mnuShuf1", "mnuShuf2"};
    answer(QMessageBox::Cancel);
    f.form->action("mnuCards2")->trigger();
    EXPECT_EQ(checked(trunk), "mnuCards0 ");
    f.form->action("mnuCards0")->trigger();
    EXPECT_EQ(checked(trunk), "mnuCards0 ");
    answer(QMessageBox::Cancel);
    f.form->action("mnuShuf0")->trigger();
    EXPECT_EQ(checked(shuffles), "mnuShuf2 ");
    answer(QMessageBox::No);
    f.form->action("mnuSave")->trigger();
    EXPECT_TRUE(f.form->action("mnuSave")->isChecked());
    EXPECT_TRUE(f.players.CurrentSaving());
}

// Finds a tableau top card and a tableau pile where it may go by the Klondike rule.
bool FindLegalMove(Table& t, int& card, int& target) {
    for (int from = 1; from <= 7; ++from) {
        int c = TopCard(t, from);
        for (int to = 1; to <= 7; ++to) {
            int top = TopCard(t, to);
            if (c == 0 || top == 0 || to == from) continue;
            if (CardLibrary::GetCardValue(c) == CardLibrary::GetCardValue(top) - 1 &&
                CardLibrary::GetCardColor(c) != CardLibrary::GetCardColor(top)) {
                card = c;
                target = top;
                return true;
            }
        }
    }
    return false;
}

TEST(GameFormMouse, ADragToALegalPlaceMovesTheCardAndEnablesUndo) {
    for (uint64_t seed = 1; seed < 200; ++seed) {
        FormFixture f;
        f.random.Seed(seed);
        f.form->session().NewGame();
        int card = 0, target = 0;
        if (!FindLegalMove(f.t(), card, target)) continue;
        int fromPile = f.t().Lib.GetUser2(card);
        int toPile = f.t().Lib.GetUser2(target);
        f.Drag(f.At(card), f.At(target));
        EXPECT_EQ(f.t().Lib.GetUser2(card), toPile);
        EXPECT_EQ(TopCard(f.t(), toPile), card);
        EXPECT_NE(TopCard(f.t(), fromPile), card);
        EXPECT_TRUE(f.form->action("mnuUndo")->isEnabled());
        f.form->action("mnuUndo")->trigger();
        EXPECT_EQ(f.t().Lib.GetUser2(card), fromPile);
        EXPECT_TRUE(f.form->action("mnuRedo")->isEnabled());
        return;
    }
    FAIL() << "no seed dealt a legal tableau move";
}

TEST(GameFormMouse, AnIllegalDropReturnsTheCard) {
    FormFixture f;
    int card = TopCard(f.t(), 1);
    int homeX = f.t().Lib.GetCardX(card), homeY = f.t().Lib.GetCardY(card);
    // The stock accepts nothing.
    const Pile& stock = f.t().Piles[12];
    f.Drag(f.At(card), QPoint(stock.Left + 30, stock.Top + 40));
    EXPECT_EQ(f.t().Lib.GetUser2(card), 1);
    EXPECT_EQ(f.t().Lib.GetCardX(card), homeX);
    EXPECT_EQ(f.t().Lib.GetCardY(card), homeY);
    EXPECT_FALSE(f.form->action("mnuUndo")->isEnabled());
}

TEST(GameFormMouse, DoubleClickPlaysAnAce) {
    FormFixture f;
    Table& t = f.t();
    test::StackDeck(t, "AS");
    f.form->session().Restart();
    ASSERT_EQ(TopCard(t, 1), test::CardFromName("AS"));
    QPoint at = f.At(TopCard(t, 1));
    QTest::mouseDClick(f.form->view(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(t.Piles[8].CardCount, 1);
    EXPECT_EQ(t.Piles[1].CardCount, 0);
}

TEST(GameFormMenus, CardBackEntriesSwitchTheBack) {
    FormFixture f;
    f.form->action("mnuBacks4")->trigger();
    EXPECT_EQ(f.t().CardBack, 5);
    EXPECT_EQ(f.t().Lib.CurrentBack(), 5);
    EXPECT_TRUE(f.form->action("mnuBacks4")->isChecked());
    EXPECT_FALSE(f.form->action("mnuBacks2")->isChecked());
    f.form->close();
    EXPECT_EQ(f.Setting("Global", "CardBack"), "5");
}

TEST(GameFormMenus, EntriesThatChangeNothingKeepTheirCheckMarks) {
    FormFixture f(21);
    ASSERT_TRUE(f.opened);
    for (const char* chosen : {"mnuCards0", "mnuShuf2"}) {
        SCOPED_TRACE(chosen);
        f.form->action(chosen)->trigger();
        EXPECT_TRUE(f.form->action(chosen)->isChecked());
    }
    AnswerNextMessageBox(QMessageBox::Cancel);
    f.form->action("mnuCards2")->trigger();
    EXPECT_FALSE(f.form->action("mnuCards2")->isChecked());
    EXPECT_TRUE(f.form->action("mnuCards0")->isChecked());
    EXPECT_EQ(f.t().NumTrunk, 13);

    AnswerNextMessageBox(QMessageBox::No);
    f.form->action("mnuSave")->trigger();
    EXPECT_TRUE(f.players.CurrentSaving());
    EXPECT_TRUE(f.form->action("mnuSave")->isChecked());
}

TEST(GameFormPlacement, AStoredSizeTooSmallToPlayOpensAUsableWindow) {
    for (const char* size : {"0", "15", "-1"}) {
        SCOPED_TRACE(size);
        test::SessionFixture f;
        for (const char* key : {"Width", "Height"}) f.settings.WriteSetting("Global", key, size);
        f.settings.WriteSetting("Global", "Left", "999999");
        GameForm form(f.app, "");
        ASSERT_TRUE(form.OpenGame(1));
        QRect avail = form.screen()->availableGeometry();
        EXPECT_GE(form.width(), 320);
        EXPECT_GE(form.height(), 240);
        EXPECT_LE(form.geometry().right(), avail.right());
        form.close();
    }
}

TEST(GameFormPlacement, ThePlaceIsWrittenBackAtClose) {
    FormFixture f;
    f.form->close();
    EXPECT_NE(f.Setting("Global", "Width"), "");
    EXPECT_NE(f.Setting("Global", "Top"), "");
    EXPECT_EQ(f.Setting("Global", "State"), "0");
}

TEST(GameFormPaint, CardsAppearWherePilesAre) {
    FormFixture f;
    QImage image(f.form->view()->size(), QImage::Format_ARGB32);
    f.form->view()->render(&image);
    QColor table = f.form->view()->BackColor();
    // The felt varies the colour a little; a card is far from it.
    auto isTable = [&](QPointF at) {
        QColor c(image.pixel(at.toPoint()));
        return std::abs(c.red() - table.red()) + std::abs(c.green() - table.green()) +
                   std::abs(c.blue() - table.blue()) <
               60;
    };
    const TableView& view = *f.form->view();
    for (int p = 1; p <= 7; ++p) {
        int top = TopCard(f.t(), p);
        ASSERT_NE(top, 0);
        int x = f.t().Lib.GetCardX(top) + CardWidth / 2;
        int y = f.t().Lib.GetCardY(top) + CardHeight / 2;
        EXPECT_FALSE(isTable(view.ToWindow(QPointF(x, y)))) << "pile " << p;
    }
    // Between the first two columns there is only the table.
    int gapX = f.t().Piles[1].Left + CardWidth + 4;
    EXPECT_TRUE(isTable(view.ToWindow(QPointF(gapX, 300))));
}

TEST(GameFormMouse, AQuickSecondClickInGolfIsAnotherClick) {
    FormFixture f(16);
    ASSERT_TRUE(f.opened);
    Table& t = f.t();
    const Pile& stock = t.Piles[8];
    int before = stock.CardCount;
    QPoint at = f.Window(stock.Left + 40, stock.Top + 40);
    QTest::mouseDClick(f.form->view(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(stock.CardCount, before - 1);
    QTest::mouseClick(f.form->view(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(stock.CardCount, before - 2);
}

// In the click games with foundations the second press of a double click plays home; the
// first press has already made its click move.
TEST(GameFormMouse, DoubleClickInStrategyPlaysThePlacedCardHome) {
    FormFixture f(25);
    ASSERT_TRUE(f.opened);
    Table& t = f.t();
    test::Arrange(t, {{13, "4C 3C 2C"}, {9, "AC"}});
    const Pile& pile1 = t.PileAt(1);
    f.DoubleClick(QPoint(pile1.Left + 5, pile1.Top + 4));
    EXPECT_EQ(test::PileText(t, 9), "AC 2C");
    EXPECT_EQ(test::PileText(t, 1), "");
    EXPECT_EQ(test::PileText(t, 13), "4C 3C");
}

TEST(GameFormMouse, DoubleClickInLaBelleLucieClickModeActsOnTheCardNowUnderThePointer) {
    FormFixture f(23);
    ASSERT_TRUE(f.opened);
    Table& t = f.t();
    t.RuleType = 1;
    test::Arrange(t, {{1, "AH 9S"}, {2, "10S"}, {3, "5D"}});
    f.DoubleClick(f.At(test::CardFromName("9S")));
    // The first press moved the 9 onto the 10; the double click found the Ace it uncovered.
    EXPECT_EQ(test::PileText(t, 2), "10S 9S");
    EXPECT_EQ(test::PileText(t, 1), "");
    EXPECT_EQ(test::PileText(t, 19), "AH");
    // With nothing for the click to move, the double click plays the pressed card itself.
    t.RuleType = 0;
    test::Arrange(t, {{1, "AH"}, {2, "10S"}});
    f.DoubleClick(f.At(test::CardFromName("AH")));
    EXPECT_EQ(test::PileText(t, 19), "AH");
}

// What the window has put on the screen, which a fresh rendering of the view would not show.
QImage OnScreen(GameForm& form) {
    QImage shot = form.screen()->grabWindow(form.winId()).toImage();
    QRect view(form.view()->mapTo(&form, QPoint(0, 0)), form.view()->size());
    return shot.copy(view).convertToFormat(QImage::Format_RGB32);
}

// A box stops the program in the middle of a move; the player must see the move's result.
TEST(GameFormPaint, TheLastMoveIsOnTheScreenBeforeABoxOpens) {
    FormFixture f(25);
    ASSERT_TRUE(f.opened);
    Table& t = f.t();
    t.PaintSuspended = false;
    test::Arrange(t, {{13, "5H"}, {1, "KS"}});
    f.form->view()->repaint();
    QCoreApplication::processEvents();
    QImage shown, model;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        poll.stop();
        shown = OnScreen(*f.form);
        model = f.form->view()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        box->button(QMessageBox::Cancel)->click();
    });
    poll.start();
    // The last stock card goes onto pile 2 and the game ends with a box.
    const Pile& pile2 = t.PileAt(2);
    QTest::mouseClick(f.form->view(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(pile2.Left + 5, pile2.Top + 4));
    ASSERT_FALSE(model.isNull()) << "no box was shown";
    EXPECT_EQ(test::PileText(t, 2), "5H");
    EXPECT_TRUE(shown == model);
}

// A key pressed while a card is held must not leave the card where the pile no longer is.
TEST(GameFormMouse, AMenuKeyDuringADragPutsTheCardBackFirst) {
    for (uint64_t seed = 1; seed < 200; ++seed) {
        FormFixture f;
        f.random.Seed(seed);
        f.form->session().NewGame();
        int card = 0, target = 0;
        if (!FindLegalMove(f.t(), card, target)) continue;
        int fromPile = f.t().Lib.GetUser2(card);
        f.Drag(f.At(card), f.At(target));
        ASSERT_NE(f.t().Lib.GetUser2(card), fromPile);
        QWidget* v = f.form->view();
        QPoint grab = f.At(card);
        QTest::mousePress(v, Qt::LeftButton, Qt::NoModifier, grab);
        QTest::mouseMove(v, grab + QPoint(0, 150));
        f.form->action("mnuUndo")->trigger();
        // Released where no pile is, the card goes home: home must be where the undo put it.
        QPoint away(v->width() - 5, v->height() - 5);
        QTest::mouseMove(v, away);
        QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, away);
        EXPECT_EQ(f.t().Lib.GetUser2(card), fromPile);
        EXPECT_EQ(TopCard(f.t(), fromPile), card);
        EXPECT_EQ(f.t().Lib.GetCardX(card), f.t().PileAt(fromPile).Left);
        EXPECT_EQ(test::CheckInvariants(f.t()), "");
        return;
    }
    FAIL() << "no seed dealt a legal tableau move";
}

// When the release of a drag never arrives, the next press first puts the held card home.
TEST(GameFormMouse, APressAfterALostReleasePutsTheHeldCardHome) {
    FormFixture f;
    Table& t = f.t();
    const int held = TopCard(t, 1), other = TopCard(t, 7);
    const int homeX = t.Lib.GetCardX(held), homeY = t.Lib.GetCardY(held);
    QWidget* v = f.form->view();
    QTest::mousePress(v, Qt::LeftButton, Qt::NoModifier, f.At(held));
    QTest::mouseMove(v, f.At(held) + QPoint(30, 250));
    QTest::mousePress(v, Qt::LeftButton, Qt::NoModifier, f.At(other));
    QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, f.At(other));
    EXPECT_EQ(t.Lib.GetCardX(held), homeX);
    EXPECT_EQ(t.Lib.GetCardY(held), homeY);
    EXPECT_EQ(TopCard(t, 1), held);
    EXPECT_EQ(test::CheckInvariants(t), "");
}

}  // namespace
}  // namespace cw
