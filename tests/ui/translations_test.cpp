/*
 * Switches the program through its languages and checks that windows, messages, spoken names and
 * shortcuts follow or stay as they should. The fixture's Use loads a language from the build
 * folder, and windows are built anew after each switch so that they take up its texts. English is
 * the empty language name and the yardstick: translations are required to differ from it, and for
 * a few languages the exact wording is checked too. Texts made below the user interface travel as
 * phrases and are translated only when shown, so one phrase can be checked in language after
 * language. Modal boxes are read and closed by a timer set before they open.
 */
#include "ui/translations.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <array>
#include <cerrno>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/card_text.h"
#include "core/keyboard_focus.h"
#include "core/move_words.h"
#include "games/catalogue.h"
#include "games/progress.h"
#include "session/session.h"
#include "solver/move_text.h"
#include "store/players.h"
#include "store/settings.h"
#include "store/statistics.h"
#include "support/fixtures.h"
#include "support/game_moves.h"
#include "support/positions.h"
#include "support/session_fixture.h"
#include "support/temp_folder.h"
#include "ui/about_box.h"
#include "ui/back_color_dialog.h"
#include "ui/dialog_host.h"
#include "ui/form_fixture.h"
#include "ui/game_form.h"
#include "ui/game_menu.h"
#include "ui/help_viewer.h"
#include "ui/select_deal_dialog.h"
#include "ui/statistics_dialog.h"
#include "ui/status_line.h"
#include "ui/table_view.h"

namespace cw {
namespace {

const QStringList BuildFolder{QStringLiteral(CARDWRIGHT_TRANSLATIONS_DIR)};

// Each test starts and ends in English, so that no language leaks into the next test.
class TranslationsTest : public ::testing::Test {
protected:
    TranslationsTest() : settings(folder.Path("Cardwrt2.ini"), nullptr) {
        // Starts at 1, leaving slot 0 at zero, as games are numbered from 1.
        for (size_t g = 1; g < colors.size(); ++g) colors[g] = 0x204060;
    }
    ~TranslationsTest() override { UseLanguage(""); }

    // The ASSERT needs a function returning void. When it fails it leaves only this helper: the
    // failure is recorded and the test itself goes on.
    void Use(const QString& language) { ASSERT_TRUE(UseLanguage(language, BuildFolder)); }

    template <typename T>
    static QString Text(QWidget& parent, const char* name) {
        // Finds the widget by its object name, which does not depend on the language. If it is
        // missing, the failure is recorded and an empty text returned, so nothing is read through
        // a null pointer.
        T* child = parent.findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child ? child->text() : QString();
    }
    QString StatisticsName() {
        // The player's name looks like a placeholder on purpose. Filling "%1's statistics for %2"
        // one value at a time would first give "%2 Ann's statistics for %2" and then "Klondike
        // Ann's statistics for Klondike".
        StatisticsDialog dialog(settings, "%2 Ann", "Klondike");
        return Text<QLabel>(dialog, "lblName");
    }
    QString StatisticsLines() {
        StatisticsDialog dialog(settings, "%2 Ann", "Klondike");
        return Text<QLabel>(dialog, "lblStats");
    }
    QString DealPrompt(uint32_t deal) {
        SelectDealDialog dialog(deal);
        return Text<QLabel>(dialog, "lblDeal");
    }
    QString ProgramName() {
        AboutSol about(10);
        return Text<QLabel>(about, "lblProgName");
    }

    // Declared before settings, because members are built in this order and the settings file's
    // path comes from the folder.
    test::TempFolder folder;
    SettingsFile settings;
    std::array<uint32_t, GameSlots> colors{};
};

TEST(PickLanguage, TakesTheFirstSpokenLanguageOfTheDesktop) {
    struct Case {
        QStringList desktop;
        QString expected;
    };
    // A region falls back to its language (de-AT gives de), a codeset such as .UTF-8 does not
    // matter, and a language without a translation is passed over for the next (sv, then nl). An
    // empty result means English.
    const Case cases[] = {
        {{"de", "de-Latn-DE", "de-DE"}, "de"},
        {{"de-AT"}, "de"},
        {{"fr-CA", "fr"}, "fr"},
        {{"ru_RU.UTF-8"}, "ru"},
        {{"pt-BR", "pt-Latn-BR", "pt"}, "pt_BR"},
        // Only Brazilian Portuguese is translated; European Portuguese reads English.
        {{"pt-PT", "pt-Latn-PT"}, ""},
        {{"pt"}, ""},
        {{"pt-PT", "es-ES"}, "es"},
        // English met first wins over any later language: LANGUAGE=en gives the English program.
        {{"en", "en-Latn-US", "en-US", "de"}, ""},
        {{"en-GB", "nl"}, ""},
        {{"C"}, ""},
        {{"sv-SE", "nl-NL"}, "nl"},
        {{"sv-SE"}, ""},
        {{}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PickLanguage(c.desktop), c.expected) << c.desktop.join(',').toStdString();
}

TEST_F(TranslationsTest, TheEnglishProgramIsUnchangedAndComesBackAfterAnotherLanguage) {
    // The test's environment says LANGUAGE=en.
    EXPECT_EQ(UseDesktopLanguage(), "");
    // 3 wins and 1 loss make 4 games and 75 percent, the numbers in the statistics texts below.
    ASSERT_TRUE(WriteWins(settings, "Klondike", "%2 Ann", 3));
    ASSERT_TRUE(WriteLosses(settings, "Klondike", "%2 Ann", 1));
    // The first round looks at plain English, the second at English after Russian was in use, when
    // nothing Russian may be left over.
    for (const QString& before : {QString(), QString("ru")}) {
        SCOPED_TRACE(before.toStdString());
        Use(before);
        ASSERT_TRUE(UseLanguage("", BuildFolder));
        EXPECT_EQ(CurrentLanguage(), "");
        EXPECT_EQ(ProgramName(), "Cardwright version 2.0a\nFebruary 29, 1996");
        EXPECT_EQ(StatisticsName(), "%2 Ann's statistics for Klondike");
        EXPECT_EQ(StatisticsLines(), "Games   -- 4\nWins    -- 3\nLosses  -- 1\nPercent -- 75%");
        EXPECT_EQ(DealPrompt(1234), "This is deal 1234.\nDeal number (1 to 4294967295):");
        // A deal without a known number changes the first line only; the range stays.
        EXPECT_EQ(DealPrompt(NoDealNumber),
                  "The number of this deal is not known.\nDeal number (1 to 4294967295):");
        Backgrnd colours(colors, settings, "Ann", GameNames());
        EXPECT_EQ(colours.windowTitle(), "Background Color");
        EXPECT_EQ(Text<QLabel>(colours, "lblCurrentName"), "Background Color of Klondike");
        EXPECT_EQ(Text<QPushButton>(colours, "cmdChange"), "&Change Color");
        test::SessionFixture session;
        GameMenu menu(session.app, "");
        menu.show();
        auto* klondike = menu.findChild<QGroupBox*>("fraKlondike");
        ASSERT_NE(klondike, nullptr);
        EXPECT_EQ(klondike->title(), "Klondike type ");
        EXPECT_EQ(menu.findChild<QToolButton*>("picIcon0")->toolTip(),
                  "A random game of \"Klondike type\"");
        EXPECT_EQ(menu.action("mnuRandom")->text(), "&Select Random Game");
        menu.close();
    }
}

TEST_F(TranslationsTest, AMissingTranslationLeavesTheTextsInEnglish) {
    EXPECT_FALSE(UseLanguage("sv", BuildFolder));
    // German exists but not in this folder. A missing folder has to end like a missing language:
    // false, and English kept.
    EXPECT_FALSE(UseLanguage("de", {folder.Path("nowhere").c_str()}));
    EXPECT_EQ(CurrentLanguage(), "");
    EXPECT_EQ(DealPrompt(7), "This is deal 7.\nDeal number (1 to 4294967295):");
}

// A caption, a message with a number, a message with names that look like placeholders, the
// statistics template and the release date, in every language.
TEST_F(TranslationsTest, EveryLanguageTranslatesEachKindOfText) {
    ASSERT_TRUE(WriteWins(settings, "Klondike", "%2 Ann", 3));
    ASSERT_TRUE(WriteLosses(settings, "Klondike", "%2 Ann", 1));
    struct Known {
        QString caption, deal, programName;
    };
    // Exact texts for three languages. The others get the looser checks below, so a new
    // translation needs no entry here.
    const std::map<QString, Known> known{
        {"de",
         {"Hintergrundfarbe",
          "Dies ist Verteilung 1234.\nNummer der Verteilung (1 bis 4294967295):",
          "Cardwright Version 2.0a\n29. Februar 1996"}},
        {"ru",
         {"Цвет фона", "Это расклад 1234.\nНомер расклада (от 1 до 4294967295):",
          "Cardwright версии 2.0a\n29 февраля 1996 г."}},
        // The month in the case a date needs, not the name of the month alone.
        {"pl",
         {"Kolor tła", "To jest rozdanie 1234.\nNumer rozdania (od 1 do 4294967295):",
          "Cardwright wersja 2.0a\n29 lutego 1996"}},
    };
    for (const QString& language : TranslatedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        Use(language);
        EXPECT_EQ(CurrentLanguage(), language);
        Backgrnd colours(colors, settings, "Ann", GameNames());
        const QString deal = DealPrompt(1234);
        const QString name = ProgramName();
        EXPECT_NE(colours.windowTitle(), "Background Color");
        EXPECT_TRUE(Text<QLabel>(colours, "lblCurrentName").contains("Klondike"));
        // The digits have to stay together: a number grouped as 1.234 in the local manner would
        // fail. 4294967295 is the largest 32-bit unsigned value.
        EXPECT_TRUE(deal.contains("1234") && deal.contains("4294967295")) << deal.toStdString();
        EXPECT_NE(deal, "This is deal 1234.\nDeal number (1 to 4294967295):");
        EXPECT_TRUE(name.contains("2.0a") && name.contains("1996")) << name.toStdString();
        EXPECT_FALSE(name.contains("February")) << name.toStdString();
        if (auto k = known.find(language); k != known.end()) {
            EXPECT_EQ(colours.windowTitle(), k->second.caption);
            EXPECT_EQ(deal, k->second.deal);
            EXPECT_EQ(name, k->second.programName);
        }

        // A name is put in as it is, even when it looks like a placeholder itself.
        const QString title = StatisticsName();
        EXPECT_TRUE(title.contains("%2 Ann") && title.contains("Klondike")) << title.toStdString();
        EXPECT_NE(title, "%2 Ann's statistics for Klondike");

        // The four numbers in their places, behind labels padded to one width.
        const QStringList lines = StatisticsLines().split('\n');
        ASSERT_EQ(lines.size(), 4);
        const char* numbers[] = {"4", "3", "1", "75"};
        for (int i = 0; i < 4; ++i) {
            // The dashes stand in the same column as in the first line, however long the
            // translated labels are.
            EXPECT_EQ(lines[i].indexOf("--"), lines[0].indexOf("--")) << lines[i].toStdString();
            // Takes what follows the dashes and compares only its start: "Percent -- 75%" gives
            // "75%", which begins with 75 whatever comes after the number.
            EXPECT_TRUE(lines[i].section("--", 1).trimmed().startsWith(numbers[i]))
                << lines[i].toStdString();
        }
        EXPECT_FALSE(lines[0].startsWith("Games"));
    }
}

TEST_F(TranslationsTest, QtsOwnButtonsSpeakTheLanguageAndShortcutsStay) {
    for (const QString& language : {QString("de"), QString("ru")}) {
        SCOPED_TRACE(language.toStdString());
        Use(language);
        SelectDealDialog dialog(5);
        auto* box = dialog.findChild<QDialogButtonBox*>();
        ASSERT_NE(box, nullptr);
        // The '&' is removed first. Otherwise an untranslated "&Cancel" would differ from "Cancel"
        // and pass.
        EXPECT_NE(box->button(QDialogButtonBox::Cancel)->text().remove('&'), "Cancel");
        test::SessionFixture session;
        GameMenu menu(session.app, "");
        menu.show();
        EXPECT_EQ(menu.action("mnuExit")->shortcut(), QKeySequence(QKeySequence::Quit));
        EXPECT_EQ(menu.action("mnuContents")->shortcut(), QKeySequence(QKeySequence::HelpContents));
        menu.close();
    }
}

// The letter after a single '&', lower-cased; none when the text has no mnemonic.
QString Mnemonic(const QString& text) {
    // Stops one short of the end, since an '&' as the last character has no letter after it.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            // "&&" shows as a plain '&'. Both characters are skipped so that the second is not
            // taken for a marker: "R&&D &Open" gives o, not d.
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return QString();
}

// The mnemonics that one window answers to at once: its buttons, labels with a buddy, group
// titles and, for a main window, the menu bar's titles.
QStringList WindowMnemonics(QWidget& window) {
    QStringList texts;
    for (auto* button : window.findChildren<QAbstractButton*>()) texts << button->text();
    // A label passes its mnemonic on to its buddy; without one the letter has nothing to reach.
    for (auto* label : window.findChildren<QLabel*>())
        if (label->buddy()) texts << label->text();
    for (auto* group : window.findChildren<QGroupBox*>()) texts << group->title();
    for (auto* bar : window.findChildren<QMenuBar*>())
        for (QAction* a : bar->actions()) texts << a->text();
    QStringList letters;
    // Texts without a mnemonic are dropped but repeated letters are kept. The list's length is
    // then the number of mnemonics, and a repeat means a clash.
    for (const QString& text : texts)
        if (const QString m = Mnemonic(text); !m.isEmpty()) letters << m;
    return letters;
}

// Looks at the menu's own entries and not at those of its submenus, as an open menu answers only
// for itself. The same letter may therefore be used in two menus.
QStringList MenuMnemonics(QMenu& menu) {
    QStringList letters;
    for (QAction* a : menu.actions())
        if (const QString m = Mnemonic(a->text()); !m.isEmpty()) letters << m;
    return letters;
}

TEST_F(TranslationsTest, NoTranslatedMnemonicClashesAndNoneIsLost) {
    // Each scope once per language: a dialog, the selection window, each of its menus.
    auto scopes = [this] {
        std::map<std::string, QStringList> found;
        {
            Backgrnd dialog(colors, settings, "Ann", GameNames());
            found["background colour"] = WindowMnemonics(dialog);
        }
        {
            StatisticsDialog dialog(settings, "Ann", "Klondike");
            found["statistics"] = WindowMnemonics(dialog);
        }
        {
            AboutSol about(10);
            found["about"] = WindowMnemonics(about);
        }
        {
            HelpViewer viewer;
            found["help"] = WindowMnemonics(viewer);
        }
        {
            SelectDealDialog dialog(5);
            found["select deal"] = WindowMnemonics(dialog);
        }
        test::SessionFixture session;
        GameMenu menu(session.app, "");
        menu.show();
        found["selection window"] = WindowMnemonics(menu);
        // Menus are named by position, "menu 0", "menu 1" and so on. Their titles change with the
        // language and could not be matched with the English ones.
        int index = 0;
        for (QAction* title : menu.menuBar()->actions())
            if (QMenu* sub = title->menu())
                found["menu " + std::to_string(index++)] = MenuMnemonics(*sub);
        menu.close();
        test::FormFixture table;
        found["table window"] = WindowMnemonics(*table.form);
        for (const char* name : {"mnuGame", "mnuOptions", "mnuHelp"})
            if (auto* sub = table.form->findChild<QMenu*>(name))
                found[std::string("table ") + name] = MenuMnemonics(*sub);
        return found;
    };
    ASSERT_TRUE(UseLanguage("", BuildFolder));
    std::map<std::string, qsizetype> english;
    // The English count for each window or menu is the measure: a translation with fewer letters
    // has lost a mnemonic.
    for (const auto& [scope, letters] : scopes()) english[scope] = letters.size();
    // Five dialogs, two windows, three menus of the table window and at least three of the
    // selection window. It guards against a window or menu dropping out of the search unnoticed.
    ASSERT_GE(english.size(), 13U);

    for (const QString& language : TranslatedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        Use(language);
        const std::map<std::string, QStringList> translated = scopes();
        EXPECT_EQ(translated.size(), english.size());
        for (const auto& [scope, letters] : translated) {
            SCOPED_TRACE(scope);
            QStringList unique = letters;
            unique.removeDuplicates();
            // Removing repeats has to leave the list as long as it was. S, N, S would shrink from
            // 3 to 2 and fail.
            EXPECT_EQ(unique.size(), letters.size()) << letters.join(' ').toStdString();
            // Checked before english[scope] is read, because that operator would quietly add an
            // unknown name with a count of 0.
            ASSERT_TRUE(english.count(scope));
            EXPECT_EQ(letters.size(), english[scope]) << letters.join(' ').toStdString();
        }
    }
}

// The texts of a box shown as the table window shows it, read while it is open.
struct SeenBox {
    QString title, text;
    // The default lets ShowBox fill in a title and a text alone.
    QString detail = {};
};

SeenBox ShowBox(const std::string& text, const std::string& title) {
    SeenBox seen;
    // Set before the box opens, since ShowQtMessage returns only once the box is closed. The timer
    // fires inside the box's own event loop, and seen is still alive then because this function is
    // waiting.
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        seen = {box->windowTitle(), box->text()};
        // Closes the box by its first button, after the texts have been read. Without the click
        // the test would wait here for ever.
        box->buttons().front()->click();
    });
    ShowQtMessage(nullptr, text, title, Icon::Exclamation, Buttons::RetryCancel);
    return seen;
}

// A menu, the status line's templates with numbers, a verdict, the win box and what a screen
// reader says of the table and the status line, in English and in every language; the clock's
// field is wide enough for its text in each.
TEST_F(TranslationsTest, TheTableWindowSpeaksEachLanguage) {
    struct Known {
        QString gameMenu, moves, home, verdict, wonTitle, wonText;
    };
    const std::map<QString, Known> known{
        {"",
         {"&Game", "Moves: 12", "Home: 3 of 52", "Winnable", "Congratulations!",
          "You won the game!"}},
        {"de",
         {"&Spiel", "Züge: 12", "Abgelegt: 3 von 52", "Gewinnbar", "Herzlichen Glückwunsch!",
          "Sie haben das Spiel gewonnen!"}},
        {"ru",
         {"&Игра", "Ходы: 12", "На базах: 3 из 52", "Выигрышный", "Поздравляем!", "Вы выиграли!"}},
        // French puts a no-break space before the colon and the exclamation mark.
        {"fr",
         {"&Jeu", "Coups\u00a0: 12", "Fondations\u00a0: 3 sur 52", "Gagnable",
          "Félicitations\u00a0!", "Vous avez gagné la partie\u00a0!"}},
    };
    QStringList languages = TranslatedLanguages();
    // The empty name adds English as the last round, so it is also checked after the other
    // languages have been in use.
    languages << QString();
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        Use(language);
        // Built after the language has been chosen, so that its menus are made in that language.
        test::FormFixture table;
        ASSERT_TRUE(table.opened);
        const QString gameMenu = table.form->findChild<QMenu*>("mnuGame")->title();
        StatusLine line;
        line.ShowMoves(12);
        // 3 of 52 cards home and 2 redeals left, the numbers looked for in the fields below.
        line.ShowProgress(GameProgress{3, 52, 2});
        line.SetDealNumber(1234);
        // 45296 seconds, to be shown as 12:34:56. Two-digit hours also give the clock's field a
        // long text to hold.
        line.ShowTime(12 * 3600 + 34 * 60 + 56);
        const QString moves = line.FieldText("lblMoves");
        const QString home = line.FieldText("lblHome");
        VerdictMemory memory;
        // The memory hands out the English source text, which is looked up under the "Verdict"
        // context only here, when it is shown.
        const QString verdict =
            QCoreApplication::translate("Verdict", memory.Proven(Verdict::Winnable).c_str());
        line.SetVerdict(verdict);
        // What a screen reader says of the table and the status line.
        auto spoken = [](QObject* object) {
            QAccessibleInterface* part = QAccessible::queryAccessibleInterface(object);
            // Without an accessible object the name reads "(none)", which fails the checks below
            // where a null pointer would crash.
            return part ? part->text(QAccessible::Name) : QString("(none)");
        };
        const QString tableName = spoken(table.form->view());
        const QString lineName = spoken(&line);
        const QString homeName = spoken(line.findChild<QWidget*>("lblHome"));
        const QString verdictName = spoken(line.findChild<QWidget*>("lblVerdict"));
        EXPECT_TRUE(tableName.contains("Klondike")) << "the game's name stays";
        EXPECT_TRUE(homeName.contains("3") && homeName.contains("52")) << homeName.toStdString();
        EXPECT_TRUE(verdictName.contains(verdict)) << verdictName.toStdString();
        // The English wording serves as the key for the translation, so it has to be passed
        // exactly as the program passes it.
        const SeenBox won = ShowBox("You won the game!", "Congratulations!");
        const SeenBox lost = ShowBox("You lose the game.", "Sorry!");
        // Its source ends in a carriage return, which the box shows as nothing.
        const SeenBox resign = ShowBox("Do you want to resign this game?\r", "Lost game!");

        EXPECT_TRUE(moves.contains("12")) << moves.toStdString();
        EXPECT_TRUE(home.contains("3") && home.contains("52")) << home.toStdString();
        EXPECT_TRUE(line.FieldText("lblRedeals").contains("2"));
        EXPECT_TRUE(line.FieldText("lblDeal").contains("1234"));
        const QString time = line.FieldText("lblTime");
        EXPECT_TRUE(time.contains("12:34:56")) << time.toStdString();
        auto* clock = line.findChild<ClockField*>("lblTime");
        ASSERT_NE(clock, nullptr);
        // Compares the width the field asks for with the width of the text in the label font. A
        // translated word for time may be longer than the English one, and the digits must still
        // fit.
        EXPECT_GE(clock->sizeHint().width(),
                  QFontMetrics(QApplication::font("QLabel")).horizontalAdvance(time));
        if (!language.isEmpty()) {
            EXPECT_NE(moves, "Moves: 12");
            EXPECT_NE(home, "Home: 3 of 52");
            EXPECT_NE(verdict, "Winnable");
            EXPECT_NE(won.title, "Congratulations!");
            EXPECT_NE(won.text, "You won the game!");
            EXPECT_NE(lost.title, "Sorry!");
            EXPECT_NE(lost.text, "You lose the game.");
            EXPECT_NE(resign.text, "Do you want to resign this game?");
            EXPECT_NE(resign.title, "Lost game!");
            EXPECT_NE(table.form->action("mnuWinnableOnly")->text(), "&Winnable Deals Only");
            EXPECT_NE(tableName, "Klondike table");
            EXPECT_NE(lineName, "Status line");
            EXPECT_NE(homeName, "Cards home: 3 of 52");
            // The verdict itself is translated already, so this catches an English "Verdict: "
            // left in front of it.
            EXPECT_NE(verdictName, "Verdict: " + verdict);
        } else {
            EXPECT_EQ(tableName, "Klondike table");
            EXPECT_EQ(lineName, "Status line");
            EXPECT_EQ(homeName, "Cards home: 3 of 52");
            EXPECT_EQ(verdictName, "Verdict: Winnable");
            EXPECT_EQ(lost.title, "Sorry!");
            EXPECT_EQ(lost.text, "You lose the game.");
            EXPECT_EQ(resign.text, "Do you want to resign this game?");
            EXPECT_EQ(line.FieldText("lblRedeals"), "Redeals left: 2");
            EXPECT_EQ(line.FieldText("lblDeal"), "Deal 1234");
            EXPECT_EQ(time, "Time: 12:34:56");
        }
        if (auto k = known.find(language); k != known.end()) {
            EXPECT_EQ(gameMenu, k->second.gameMenu);
            EXPECT_EQ(moves, k->second.moves);
            EXPECT_EQ(home, k->second.home);
            EXPECT_EQ(verdict, k->second.verdict);
            EXPECT_EQ(won.title, k->second.wonTitle);
            EXPECT_EQ(won.text, k->second.wonText);
        }
    }
}

TEST_F(TranslationsTest, TheTableWindowsShortcutsStayInEveryLanguage) {
    auto shortcuts = [] {
        std::map<QString, QList<QKeySequence>> keys;
        test::FormFixture table;
        for (QAction* a : table.form->findChildren<QAction*>())
            if (!a->objectName().isEmpty()) keys[a->objectName()] = a->shortcuts();
        return keys;
    };
    ASSERT_TRUE(UseLanguage("", BuildFolder));
    const std::map<QString, QList<QKeySequence>> english = shortcuts();
    // Two known shortcuts make sure that the English list was really filled; two empty lists would
    // also be equal.
    ASSERT_EQ(english.at("mnuNew").value(0), QKeySequence("Ctrl+N"));
    ASSERT_EQ(english.at("mnuHint").value(0), QKeySequence(Qt::Key_H));
    for (const QString& language : TranslatedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        Use(language);
        EXPECT_EQ(shortcuts(), english);
    }
}

// The texts of the box that `show` opens, read while it is open; No closes it.
SeenBox WhileBoxOpen(const std::function<void()>& show) {
    SeenBox seen;
    // Works like ShowBox: the timer is set first and fires while the box holds up show().
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        seen = {box->windowTitle(), box->text(), box->informativeText()};
        // Prefers No, so that a question is declined and nothing is carried out. A box without
        // that button is closed by its first one.
        QAbstractButton* no = box->button(QMessageBox::No);
        (no ? no : box->buttons().front())->click();
    });
    show();
    return seen;
}

// A card as a move's subject and as its target, in the case each needs; a hint; a pile as a
// screen reader hears it, with counts in each plural form; a question made below ui/ with a
// name that looks like a placeholder. In English, in every language, and exactly in three.
TEST_F(TranslationsTest, CardsMovesHintsPilesAndCountsSpeakEachLanguage) {
    test::TestTable w;
    test::SetUpAlone(w.table, 1);
    test::StackDeck(w.table, "");
    test::DealAlone(w.table, false);
    const int first = w.table.FirstTableau;
    // 21 cards face down under a face-up King: counts that take other forms than 2 and 3.
    std::string tall;
    // Eleven hearts and ten diamonds, 21 in all. 3H, 5D and JD are left out because they lie in
    // the other two piles, and KH because it goes face up on top.
    for (const char* name : {"AH", "2H", "4H", "5H", "6H", "7H", "8H", "9H", "10H", "JH", "QH",
                             "AD", "2D", "3D", "4D", "6D", "7D", "8D", "9D", "10D", "QD"})
        tall += std::string(name) + "* ";
    // A star marks a card lying face down. The ten of clubs on the second pile may go on the jack
    // of diamonds on the first, which is the move both hinted at and played below.
    test::Arrange(w.table,
                  {{first, "5D* JD"}, {first + 1, "3H* 8S* 10C"}, {first + 2, tall + "KH"}});
    const int ten = test::CardFromName("10C");
    const HintDescription hint = DescribeHint(
        w.table, SolverMove{ActionKind::Drag, static_cast<int16_t>(ten),
                            static_cast<int16_t>(first + 1), static_cast<int16_t>(first)});
    // Describes a pile the way keyboard focus on it would be announced. The result is a phrase not
    // yet put into a language, so one description serves all the rounds below.
    auto pileHeard = [&w](int pile) {
        KeyboardFocus focus(w.table);
        EXPECT_TRUE(focus.Focus(pile));
        return focus.DescribePhrase();
    };
    // Both piles are described before the drag, while the ten still lies on the second one and
    // makes it 3 cards.
    const Phrase shortPile = pileHeard(first + 1);
    const Phrase tallPile = pileHeard(first + 2);
    // The piles and the length of the log are noted before the drag. The sentence needs to know
    // where the cards came from, and which records are new.
    const PileCards before = PilesOf(w.table);
    const size_t logged = w.table.UndoLog.size();
    test::DragTo(w.table, ten, first);
    // The move and the turn-up of the card it uncovered, which the move's sentence leaves out.
    ASSERT_EQ(w.table.UndoLog.size(), logged + 2);
    const Phrase moved =
        MovesPhrase(w.table, before, std::span<const MoveRecord>(w.table.UndoLog).subspan(logged));

    struct Known {
        QString move, hint, shortPile, tallPile, question, title, detail;
    };
    const std::map<QString, Known> known{
        {"",
         {"Ten of Clubs onto Jack of Diamonds", "Ten of Clubs onto Jack of Diamonds",
          "Ten of Clubs, tableau pile 2, 3 cards, 2 face down",
          "King of Hearts, tableau pile 3, 22 cards, 21 face down",
          "Are you sure you want to delete player %2 Ann?", "Delete Player",
          "Could not write /d/%1.ini: the disk is full."}},
        {"de",
         {"Kreuzzehn auf den Karobuben", "Kreuzzehn auf den Karobuben",
          "Kreuzzehn, Spalte 2, 3 Karten, 2 verdeckt",
          "Herzkönig, Spalte 3, 22 Karten, 21 verdeckt",
          "Möchten Sie den Spieler „%2 Ann“ wirklich löschen?", "Spieler löschen",
          "/d/%1.ini konnte nicht geschrieben werden: der Datenträger ist voll."}},
        // The target in the accusative; 22 and 3 take one plural form, 21 the singular's.
        {"ru",
         {"Десятка треф на валета бубен", "Десятка треф на валета бубен",
          "Десятка треф, колонка 2, 3 карты, 2 рубашкой вверх",
          "Король червей, колонка 3, 22 карты, 21 рубашкой вверх",
          "Вы действительно хотите удалить игрока %2 Ann?", "Удалить игрока",
          "Не удалось записать /d/%1.ini: диск заполнен."}},
        // 21 takes the plural of five, not the one of two to four.
        {"pl",
         {"Dziesiątka trefl na waleta karo", "Dziesiątka trefl na waleta karo",
          "Dziesiątka trefl, kolumna 2, 3 karty, 2 zakryte",
          "Król kier, kolumna 3, 22 karty, 21 zakrytych", "Czy na pewno usunąć gracza %2 Ann?",
          "Usuń gracza", "Nie udało się zapisać /d/%1.ini: dysk jest pełny."}},
    };
    QStringList languages = TranslatedLanguages();
    // English goes first this time, its name being the empty text.
    languages.prepend(QString());
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        Use(language);
        Players players;
        // A name with a placeholder in it, which has to come through the question unchanged.
        players.PlayerNames = {"%2 Ann"};
        players.PlayerSaving = {true};
        players.PlayerStats = {true};
        players.CurrentPlayer = 1;
        DialogHost host;
        const SeenBox question =
            WhileBoxOpen([&] { DeletePlayer(players, settings, host, {}, {}); });
        // A detail made of a path and a reason, under a box's text.
        const SeenBox failed = WhileBoxOpen([] {
            ShowQtMessage(nullptr, Marked("Message", "Ini File error"), "Error", Icon::Stop,
                          Buttons::Ok, WriteFailurePhrase("/d/%1.ini", ENOSPC));
        });
        // Gathered in the same order as the fields of Known, so that what was said can be compared
        // with the expected texts one by one.
        const Known said{Translated(moved),    Translated(hint.words), Translated(shortPile),
                         Translated(tallPile), question.text,          question.title,
                         failed.detail};
        // Both counts have to appear as numbers in every language, whichever plural form the words
        // around them take.
        EXPECT_TRUE(said.tallPile.contains("22") && said.tallPile.contains("21"))
            << said.tallPile.toStdString();
        EXPECT_TRUE(said.question.contains("%2 Ann")) << said.question.toStdString();
        if (!language.isEmpty()) {
            // English is the first entry of the table, under the empty name. No translated text
            // may equal its English counterpart.
            const Known& english = known.at("");
            EXPECT_NE(said.move, english.move);
            EXPECT_NE(said.hint, english.hint);
            EXPECT_NE(said.shortPile, english.shortPile);
            EXPECT_NE(said.tallPile, english.tallPile);
            EXPECT_NE(said.question, english.question);
            EXPECT_NE(said.title, english.title);
            EXPECT_NE(said.detail, english.detail);
        }
        if (auto k = known.find(language); k != known.end()) {
            EXPECT_EQ(said.move, k->second.move);
            EXPECT_EQ(said.hint, k->second.hint);
            EXPECT_EQ(said.shortPile, k->second.shortPile);
            EXPECT_EQ(said.tallPile, k->second.tallPile);
            EXPECT_EQ(said.question, k->second.question);
            EXPECT_EQ(said.title, k->second.title);
            EXPECT_EQ(said.detail, k->second.detail);
        }
    }
}

}  // namespace
}  // namespace cw
