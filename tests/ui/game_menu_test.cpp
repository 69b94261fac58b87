#include "ui/game_menu.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <set>

#include "games/catalogue.h"
#include "store/saved_games.h"
#include "support/session_fixture.h"
#include "ui/back_color_dialog.h"
#include "ui/game_form.h"
#include "ui/message_boxes.h"
#include "ui/selection_keys.h"
#include "ui/table_view.h"

namespace cw {
namespace {

using test::AnswerNextMessageBox;

struct MenuFixture : test::SessionFixture {
    MenuFixture() : menu(app, "") {
        menu.show();
        QCoreApplication::processEvents();
    }
    // Closes the open table and lets Qt delete it.
    void CloseTable() {
        if (GameForm* form = menu.table()) form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    GameMenu menu;
};

TEST(GameMenu, GroupPicturesOpenOnlyTheirGroupsGames) {
    for (int group = 0; group < 6; ++group) {
        SCOPED_TRACE(group);
        MenuFixture f;
        const std::vector<int>& games = GameMenu::GroupGames(group);
        std::set<int> seen;
        auto* picture = f.menu.findChild<QToolButton*>(QString("picIcon%1").arg(group));
        ASSERT_NE(picture, nullptr);
        for (int i = 0; i < 40; ++i) {
            picture->click();
            ASSERT_NE(f.menu.table(), nullptr);
            int opened = f.menu.table()->session().table.GameNumber;
            EXPECT_NE(std::find(games.begin(), games.end(), opened), games.end()) << opened;
            seen.insert(opened);
            EXPECT_FALSE(f.menu.isVisible());
            f.CloseTable();
            EXPECT_TRUE(f.menu.isVisible());
        }
        EXPECT_EQ(seen.size(), games.size());
    }
}

TEST(GameMenu, TheGroupsHoldTheirGamesInOrder) {
    EXPECT_EQ(GameMenu::GroupGames(0), (std::vector<int>{1, 2, 3, 5, 6, 8}));
    EXPECT_EQ(GameMenu::GroupGames(4), (std::vector<int>{15, 22, 27}));
    EXPECT_EQ(GameMenu::GroupGames(5), (std::vector<int>{16, 17, 19, 26, 28}));
    MenuFixture f;
    EXPECT_EQ(f.menu.findChild<QPushButton*>("cmdGame18")->text(), "5 Piles");
    EXPECT_EQ(f.menu.windowTitle(), "Cardwright 2.0a");
}

// A screen reader reads the accessible names: no trailing blank, and the players list named.
TEST(GameMenu, TheGroupsAndThePlayersListHaveCleanAccessibleNames) {
    MenuFixture f;
    f.menu.show();
    auto* klondike = f.menu.findChild<QGroupBox*>("fraKlondike");
    ASSERT_NE(klondike, nullptr);
    EXPECT_EQ(klondike->title(), "Klondike type ") << "the visible caption stays as it is";
    EXPECT_EQ(klondike->accessibleName(), "Klondike type");
    for (auto* group : f.menu.findChildren<QGroupBox*>())
        EXPECT_EQ(group->accessibleName(), group->accessibleName().trimmed());
    EXPECT_EQ(f.menu.findChild<QListWidget*>("boxPlayers")->accessibleName(), "Players");
}

TEST(GameMenu, AClickWhereThePlayersBoxHasNoEntryChangesNothing) {
    MenuFixture f;
    f.players.PlayerNames = {"Ann", "Bob"};
    f.players.PlayerSaving = {true, false};
    f.players.PlayerStats = {true, true};
    f.players.CurrentPlayer = 1;
    GameMenu menu(f.app, "");
    menu.show();
    QListWidget* box = menu.players();
    QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(10, box->viewport()->height() - 3));
    EXPECT_EQ(f.players.CurrentPlayer, 1);
    QRect second = box->visualItemRect(box->item(1));
    QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    EXPECT_EQ(f.players.CurrentPlayer, 2);
    EXPECT_FALSE(menu.action("mnuSaving")->isChecked());
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(box->currentRow(), 0);
    EXPECT_EQ(f.players.CurrentPlayer, 1);
    EXPECT_TRUE(menu.action("mnuSaving")->isChecked());
}

// The highlighted name is always the current player's, however it was chosen.
TEST(GameMenu, TheKeysChooseAPlayerAsAClickDoes) {
    MenuFixture f;
    f.players.PlayerNames = {"Ann", "Bob"};
    f.players.PlayerSaving = {true, false};
    f.players.PlayerStats = {true, true};
    f.players.CurrentPlayer = 1;
    GameMenu menu(f.app, "");
    menu.show();
    QListWidget* box = menu.players();
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->currentRow(), 1);
    EXPECT_EQ(f.players.CurrentPlayer, 2);
    EXPECT_FALSE(menu.action("mnuSaving")->isChecked());
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(f.players.CurrentPlayer, 1);
    EXPECT_TRUE(menu.action("mnuSaving")->isChecked());
}

TEST(GameMenu, TheFirstNamedPlayerTakesOverFromTheUnnamedOne) {
    MenuFixture f;
    f.players = Players{};
    f.players.UnnamedSaving = false;
    f.players.UnnamedStats = false;
    f.app.backColors[1] = 0x123456;
    GameMenu menu(f.app, "");
    menu.show();
    ASSERT_FALSE(menu.action("mnuSaving")->isChecked());
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QInputDialog*>(w); box && box->isVisible()) {
                box->setTextValue("Eve");
                box->accept();
                return;
            }
        }
    });
    menu.action("mnuAddPlayer")->trigger();
    ASSERT_EQ(f.players.CurrentName(), "Eve");
    EXPECT_TRUE(menu.action("mnuSaving")->isChecked());
    EXPECT_TRUE(menu.action("mnuStats")->isChecked());
    EXPECT_EQ(menu.players()->currentRow(), 0);
    // Eve's tables start from the built-in colours, not the unnamed player's.
    EXPECT_EQ(f.app.backColors[1], DefaultBackColors()[1]);
}

// What a program killed right now would leave: the file on the disk, read afresh.
std::string OnDisk(const SettingsFile& settings, const std::string& key) {
    SettingsFile fresh(settings.Path(), nullptr);
    return fresh.ReadSetting("Global", key, "");
}

TEST(GameMenu, PlayersAndSwitchesReachTheDiskAsTheyChange) {
    MenuFixture f;
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QInputDialog*>(w); box && box->isVisible()) {
                box->setTextValue("Eve");
                box->accept();
                return;
            }
        }
    });
    f.menu.action("mnuAddPlayer")->trigger();
    ASSERT_EQ(f.players.PlayerCount(), 2);
    EXPECT_EQ(OnDisk(f.settings, "Player2"), "Eve");
    EXPECT_EQ(OnDisk(f.settings, "Players"), "2");

    QTest::keyClick(f.menu.players(), Qt::Key_Down);
    ASSERT_EQ(f.players.CurrentPlayer, 2);
    EXPECT_EQ(OnDisk(f.settings, "Current"), "2");

    f.menu.action("mnuStats")->trigger();
    EXPECT_EQ(OnDisk(f.settings, "EveStats"), "0");
    AnswerNextMessageBox(QMessageBox::Yes);
    f.menu.action("mnuSaving")->trigger();
    EXPECT_EQ(OnDisk(f.settings, "EveSaving"), "0");
}

TEST(GameMenu, TurningSavingOffAndAnsweringNoKeepsTheSavedGames) {
    MenuFixture f;
    f.menu.OpenGame(11);
    ASSERT_NE(f.menu.table(), nullptr);
    f.CloseTable();
    std::string saved = SavedGamePath(f.app.dataFolder, 1, 11);
    ASSERT_TRUE(std::filesystem::exists(saved));
    QAction* saving = f.menu.action("mnuSaving");
    ASSERT_TRUE(saving->isChecked());
    AnswerNextMessageBox(QMessageBox::No);
    saving->trigger();
    EXPECT_TRUE(saving->isChecked());
    EXPECT_TRUE(f.players.CurrentSaving());
    EXPECT_TRUE(std::filesystem::exists(saved));
    AnswerNextMessageBox(QMessageBox::Yes);
    saving->trigger();
    EXPECT_FALSE(saving->isChecked());
    EXPECT_FALSE(std::filesystem::exists(saved));
}

TEST(GameMenu, ANarrowScreenKeepsTheLargeGamesShut) {
    MenuFixture f;
    f.menu.tableOpened = [](GameForm& form) { form.screenOverride = Size{640, 480}; };
    AnswerNextMessageBox(QMessageBox::Ok);
    EXPECT_FALSE(f.menu.OpenGame(15));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.menu.table(), nullptr);
    EXPECT_TRUE(f.menu.isVisible());
    f.menu.tableOpened = nullptr;
    EXPECT_TRUE(f.menu.OpenGame(1));
}

TEST(GameMenu, SpidersStoredColourIsTheOneItsTableOpensWith) {
    MenuFixture f;
    std::vector<std::string> names;
    for (const GameRecord& g : Games()) names.emplace_back(g.name);
    const QColor chosen(20, 40, 160);
    {
        Backgrnd dialog(f.app.backColors, f.settings, "Ann", names);
        dialog.chooseColor = [&](QColor, QWidget*) { return std::optional<QColor>(chosen); };
        auto* list = dialog.findChild<QListWidget*>("lstGames");
        list->setCurrentItem(list->findItems("Spider", Qt::MatchExactly).front());
        dialog.findChild<QPushButton*>("cmdChange")->click();
        dialog.findChild<QPushButton*>("cmdOK")->click();
    }
    // A later program run: the colour comes from the settings file.
    f.app.backColors = DefaultBackColors();
    ASSERT_TRUE(f.menu.OpenGame(22));
    EXPECT_EQ(f.menu.table()->view()->BackColor(), chosen);
    f.CloseTable();
    ASSERT_TRUE(f.menu.OpenGame(5));
    EXPECT_NE(f.menu.table()->view()->BackColor(), chosen);
}

QString Focused() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString("(none)");
}

QString Picture(int group) {
    return QString("picIcon%1").arg(group);
}

QString GameButton(int group, size_t index) {
    return QString("cmdGame%1").arg(GameMenu::GroupGames(group)[index] - 1);
}

// Tab and Shift+Tab land on each group's picture, whichever entry of a group they start from.
TEST(GameMenuKeys, TabGoesGroupByGroupThenToThePlayersAndTheButtons) {
    MenuFixture f;
    f.menu.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.menu));
    auto* keys = f.menu.findChild<SelectionKeys*>();
    ASSERT_NE(keys, nullptr);
    auto walk = [&](const QString& from, Qt::KeyboardModifiers mods, qsizetype steps) {
        f.menu.findChild<QWidget*>(from)->setFocus(Qt::TabFocusReason);
        QStringList seen;
        for (qsizetype i = 0; i < steps; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, mods);
            seen << Focused();
        }
        return seen.join(' ').toStdString();
    };
    QStringList forward;
    for (int group = 1; group < 6; ++group) forward << Picture(group);
    forward << "boxPlayers"
            << "picIcon6"
            << "picIcon7"
            << "cmdExit";
    EXPECT_EQ(walk(Picture(0), Qt::NoModifier, forward.size()), forward.join(' ').toStdString());
    EXPECT_EQ(walk(GameButton(0, 2), Qt::NoModifier, forward.size()),
              forward.join(' ').toStdString());
    EXPECT_EQ(keys->Ringed(), QApplication::focusWidget());

    QStringList backward{"picIcon7", "picIcon6", "boxPlayers"};
    for (int group = 5; group >= 0; --group) backward << Picture(group);
    backward << "cmdExit";
    EXPECT_EQ(walk("cmdExit", Qt::ShiftModifier, backward.size()),
              backward.join(' ').toStdString());

    struct Step {
        QString from;
        Qt::KeyboardModifiers mods;
        QString to;
    };
    const Step steps[] = {
        {GameButton(3, 1), Qt::ShiftModifier, Picture(2)},
        {GameButton(3, 1), Qt::NoModifier, Picture(4)},
        {GameButton(5, 0), Qt::NoModifier, "boxPlayers"},
        {GameButton(0, 0), Qt::ShiftModifier, "cmdExit"},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(walk(s.from, s.mods, 1), s.to.toStdString()) << s.from.toStdString();
        if (qobject_cast<QAbstractButton*>(QApplication::focusWidget())) {
            EXPECT_EQ(keys->Ringed(), QApplication::focusWidget()) << "the keys' entry is marked";
        }
    }
}

TEST(GameMenuKeys, ArrowsMoveWithinAGroupAndToTheNextGroupAndEnterOpensTheGame) {
    MenuFixture f;
    f.menu.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.menu));
    struct Step {
        Qt::Key key;
        const char* focused;
    };
    // Klondike type: picture, Klondike, Yukon, EastHaven, Spiderette, Will o the Wisp, Scorpion.
    const Step steps[] = {
        {Qt::Key_Down, "cmdGame1"},   {Qt::Key_Up, "cmdGame0"},    {Qt::Key_Up, "picIcon0"},
        {Qt::Key_Up, "cmdGame7"},     {Qt::Key_Down, "picIcon0"},  {Qt::Key_Down, "cmdGame0"},
        {Qt::Key_Right, "cmdGame9"},  {Qt::Key_Down, "cmdGame8"},  {Qt::Key_Down, "cmdGame29"},
        {Qt::Key_Right, "cmdGame28"}, {Qt::Key_Left, "cmdGame29"}, {Qt::Key_Left, "cmdGame2"},
        {Qt::Key_Left, "cmdGame18"},
    };
    f.menu.findChild<QWidget*>("cmdGame0")->setFocus();
    auto* keys = f.menu.findChild<SelectionKeys*>();
    ASSERT_NE(keys, nullptr);
    for (const Step& s : steps) {
        QTest::keyClick(QApplication::focusWidget(), s.key);
        EXPECT_EQ(Focused().toStdString(), s.focused);
        EXPECT_EQ(keys->Ringed(), QApplication::focusWidget()) << "the keys' entry is marked";
    }
    f.menu.findChild<QWidget*>("cmdGame10")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_NE(f.menu.table(), nullptr);
    EXPECT_EQ(f.menu.table()->session().table.GameNumber, 11);
    f.CloseTable();
}

// A mnemonic letter that two entries of one level share is no shortcut for either.
TEST(GameMenuKeys, MnemonicsAreUniqueAndTheGameButtonsHaveNone) {
    MenuFixture f;
    auto letter = [](const QString& text) {
        qsizetype i = text.indexOf('&');
        return i >= 0 && i + 1 < text.size() ? text.at(i + 1).toLower() : QChar();
    };
    QList<QChar> window;
    for (QAction* a : f.menu.menuBar()->actions()) window << letter(a->text());
    window << letter(f.menu.findChild<QPushButton*>("cmdExit")->text());
    for (QPushButton* b : f.menu.findChildren<QPushButton*>()) {
        if (!b->objectName().startsWith("cmdGame")) continue;
        EXPECT_FALSE(b->text().contains('&')) << b->text().toStdString();
    }
    for (QGroupBox* g : f.menu.findChildren<QGroupBox*>())
        EXPECT_FALSE(g->title().contains('&')) << g->title().toStdString();
    auto unique = [](QList<QChar> letters) {
        letters.removeAll(QChar());
        QSet<QChar> set(letters.begin(), letters.end());
        return set.size() == letters.size();
    };
    EXPECT_TRUE(unique(window));
    EXPECT_EQ(window.count(QChar()), 0);
    for (QAction* title : f.menu.menuBar()->actions()) {
        QList<QChar> entries;
        for (QAction* a : title->menu()->actions()) entries << letter(a->text());
        EXPECT_TRUE(unique(entries)) << title->text().toStdString();
    }
}

}  // namespace
}  // namespace cw

namespace cw {
namespace {

// A start straight into a table never needs the selection window's widgets; they appear, with
// the players and their checks, when the table closes and the window is shown.
TEST(GameMenu, IsBuiltWhenFirstShownNotBefore) {
    test::SessionFixture f;
    GameMenu menu(f.app, "");
    ASSERT_TRUE(menu.OpenGame(1));
    EXPECT_EQ(menu.findChild<QPushButton*>("cmdGame0"), nullptr);
    EXPECT_EQ(menu.players(), nullptr);
    EXPECT_EQ(menu.action("mnuStats"), nullptr);
    menu.table()->close();
    QCoreApplication::processEvents();
    ASSERT_TRUE(menu.isVisible());
    EXPECT_NE(menu.findChild<QPushButton*>("cmdGame0"), nullptr);
    ASSERT_NE(menu.players(), nullptr);
    EXPECT_EQ(menu.players()->count(), 1);
    EXPECT_EQ(menu.players()->currentRow(), 0);
    EXPECT_EQ(menu.action("mnuSaving")->isChecked(), f.players.CurrentSaving());
}

// On a screen smaller than the window, its title bar and menus stay on the screen and the
// games scroll into view.
TEST(GameMenu, FitsTheScreenAndScrollsWhatDoesNotFit) {
    test::SessionFixture f;
    GameMenu menu(f.app, "");
    menu.show();
    QCoreApplication::processEvents();
    const QRect area = menu.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(menu.frameGeometry())) << menu.frameGeometry().height();
    auto* client = menu.findChild<QWidget*>("gamemenuClient");
    ASSERT_NE(client, nullptr);
    auto* scroll = qobject_cast<QScrollArea*>(menu.centralWidget());
    ASSERT_NE(scroll, nullptr);
    const bool tooTall = client->sizeHint().height() + menu.menuBar()->height() > area.height();
    EXPECT_EQ(scroll->verticalScrollBar()->maximum() > 0, tooTall);
}

TEST(GameMenu, APlayerWhoseOptionsCannotBeStoredIsToldOnce) {
    test::SessionFixture f;
    f.players.PlayerNames = {"Ann", "[Bob]"};
    f.players.PlayerSaving = {true, true};
    f.players.PlayerStats = {true, true};
    f.players.CurrentPlayer = 2;
    std::vector<QString> shown;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&shown] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                shown.push_back(box->text());
                box->button(QMessageBox::Ok)->click();
            }
    });
    answer.start(5);
    GameMenu menu(f.app, "");
    menu.show();
    QTest::qWait(50);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].contains("\"[Bob]\" cannot be stored")) << shown[0].toStdString();
    QListWidget* box = menu.players();
    QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::NoModifier,
                      box->visualItemRect(box->item(0)).center());
    QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::NoModifier,
                      box->visualItemRect(box->item(1)).center());
    menu.hide();
    menu.show();
    QTest::qWait(50);
    EXPECT_EQ(f.players.CurrentPlayer, 2);
    EXPECT_EQ(shown.size(), 1u);
}

}  // namespace
}  // namespace cw
