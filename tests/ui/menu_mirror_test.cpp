#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <random>
#include <string>

#include "games/catalogue.h"
#include "support/fixtures.h"
#include "support/session_fixture.h"
#include "ui/game_form.h"
#include "ui/table_view.h"

namespace cw {
namespace {

// The entries whose state differs between the window and the session's menu state.
std::string MenuDifferences(GameForm& form) {
    const MenuState& m = form.session().table.Menu;
    std::string out;
    auto entry = [&](const QString& name, const MenuEntry& e) {
        QAction* a = form.action(name);
        // Qt reports a hidden action as disabled.
        if (a->isVisible() != e.visible || (e.visible && a->isEnabled() != e.enabled) ||
            a->isChecked() != (a->isCheckable() && e.checked))
            out += name.toStdString() + " ";
    };
    auto submenu = [&](const char* name, const MenuEntry& e) {
        if (form.findChild<QMenu*>(name)->menuAction()->isVisible() != e.visible)
            out += std::string(name) + " ";
    };
    entry("mnuUndo", m.mnuUndo);
    entry("mnuRedo", m.mnuRedo);
    entry("mnuSave", m.mnuSave);
    entry("mnuStatistics", m.mnuStatistics);
    entry("mnuKing", m.mnuKing);
    entry("mnuAuto", m.mnuAuto);
    for (size_t i = 0; i < m.mnuBacks.size(); ++i)
        entry(QString("mnuBacks%1").arg(i), m.mnuBacks[i]);
    for (size_t i = 0; i < m.mnuRuleType.size(); ++i)
        entry(QString("mnuRuleType%1").arg(i), m.mnuRuleType[i]);
    for (size_t i = 0; i < m.mnuCards.size(); ++i)
        entry(QString("mnuCards%1").arg(i), m.mnuCards[i]);
    for (size_t i = 0; i < m.mnuShuf.size(); ++i) entry(QString("mnuShuf%1").arg(i), m.mnuShuf[i]);
    submenu("mnuRules", m.mnuRules);
    submenu("mnuTrunk", m.mnuTrunk);
    submenu("mnuShuffles", m.mnuShuffles);
    auto* reDeal = form.findChild<QPushButton*>("cmdReDeal");
    if (reDeal->isVisible() != m.cmdReDeal.visible || reDeal->isEnabled() != m.cmdReDeal.enabled)
        out += "cmdReDeal ";
    return out;
}

// Plays every game through its window with drags, stock clicks and menu commands, answering
// each question alternately Cancel and OK; after every step the menus show what the session
// holds and the cards lie where the piles say.
TEST(GameFormMenus, MenusMirrorTheSessionThroughRandomPlayInEveryGame) {
    int answered = 0;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->done(++answered % 2 ? QMessageBox::Cancel : QMessageBox::Ok);
    });
    answer.start(10);
    const char* const commands[] = {"mnuUndo",      "mnuRedo",      "mnuKing",   "mnuAuto",
                                    "mnuRuleType0", "mnuRuleType1", "mnuCards1", "mnuShuf0",
                                    "mnuReStart",   "mnuBacks3",    "mnuSave"};
    for (int game = 1; game <= GameCount; ++game) {
        SCOPED_TRACE(GameName(game));
        const uint64_t seed = 100 + static_cast<uint64_t>(game);
        test::SessionFixture f(seed);
        auto form = std::make_unique<GameForm>(f.app, "");
        form->resize(900, 700);
        ASSERT_TRUE(form->OpenGame(game));
        ASSERT_EQ(MenuDifferences(*form), "");
        std::mt19937 rng(static_cast<unsigned>(seed));
        QWidget* view = form->view();
        for (int step = 0; step < 120 && form->isVisible(); ++step) {
            Table& t = form->session().table;
            auto placeOf = [&](int card) {
                return QPoint(t.Lib.GetCardX(card) + 12, t.Lib.GetCardY(card) + 12);
            };
            int kind = static_cast<int>(rng() % 10);
            if (kind < 7) {
                int card = 1 + static_cast<int>(rng() % static_cast<unsigned>(t.CardTotal));
                int onto = 1 + static_cast<int>(rng() % static_cast<unsigned>(t.CardTotal));
                if (t.Lib.GetUser2(card) == 0) continue;
                QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, placeOf(card));
                QTest::mouseMove(view, (placeOf(card) + placeOf(onto)) / 2);
                QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, placeOf(onto));
            } else if (kind < 9) {
                QAction* a = form->action(commands[rng() % std::size(commands)]);
                if (a->isVisible() && a->isEnabled()) a->trigger();
            } else if (auto* reDeal = form->findChild<QPushButton*>("cmdReDeal");
                       reDeal->isVisible() && reDeal->isEnabled()) {
                reDeal->click();
            } else if (t.StockPile != 0) {
                const Pile& stock = t.PileAt(t.StockPile);
                QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier,
                                  QPoint(stock.Left + 10, stock.Top + 10));
            }
            QApplication::processEvents();
            if (!form->isVisible()) break;
            ASSERT_EQ(MenuDifferences(*form), "") << "step " << step;
            ASSERT_EQ(test::CheckInvariants(t), "") << "step " << step;
        }
        if (form->isVisible()) form->close();
    }
    EXPECT_GT(answered, 0);
}

}  // namespace
}  // namespace cw
