#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTextBrowser>
#include <QWidget>
#include <string>

#include "store/help_file.h"
#include "support/temp_folder.h"
#include "ui/help_viewer.h"
#include "ui/translations.h"

namespace cw {
namespace {

QString SourceHelp(const char* name) {
    return QStringLiteral(CARDWRIGHT_SOURCE_DIR "/help/") + QString::fromLatin1(name);
}

std::string Topic(const std::string& title) {
    return "@topic 0 " + title + "\n<h1>" + title + "</h1>\n";
}

// A folder laid out as the build lays out the program's: the English help and, beside it, the
// translations that happen to be there, one of them broken.
class HelpLanguageTest : public ::testing::Test {
protected:
    HelpLanguageTest() {
        test::WriteBytes(folder.Path("Cardwrt2.hlp"), Topic("Contents"));
        test::WriteBytes(folder.Path("Cardwrt2.de.hlp"), Topic("Inhalt"));
        // Text before the first topic makes a help file damaged.
        test::WriteBytes(folder.Path("Cardwrt2.es.hlp"), "Contenido\n" + Topic("Contenido"));
        // An empty file has no topics, which is damaged too.
        test::WriteBytes(folder.Path("Cardwrt2.fr.hlp"), "");
    }
    QString Path(const char* name) const { return QString::fromStdString(folder.Path(name)); }

    test::TempFolder folder;
};

TEST_F(HelpLanguageTest, TheTranslatedHelpIsChosenWhenItExistsAndLoadsElseTheEnglish) {
    struct Case {
        QString language;
        const char* file;
        const char* title;
    };
    const Case cases[] = {
        {"", "Cardwrt2.hlp", "Contents"},
        {"de", "Cardwrt2.de.hlp", "Inhalt"},
        // Damaged translations must not hide the help.
        {"es", "Cardwrt2.hlp", "Contents"},
        {"fr", "Cardwrt2.hlp", "Contents"},
        // The program speaks Dutch but its help has no Dutch file.
        {"nl", "Cardwrt2.hlp", "Contents"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language.toStdString());
        const ChosenHelp chosen = LoadHelpFor(Path("Cardwrt2.hlp"), c.language);
        EXPECT_EQ(chosen.path, Path(c.file));
        ASSERT_TRUE(chosen.file.Loaded()) << chosen.file.Problem;
        ASSERT_EQ(chosen.file.Topics.size(), 1u);
        EXPECT_EQ(chosen.file.Topics[0].Title, c.title);
    }
}

TEST_F(HelpLanguageTest, AMissingTranslationFallsBackToTheEnglishHelp) {
    test::TempFolder englishOnly;
    test::WriteBytes(englishOnly.Path("Cardwrt2.hlp"), Topic("Contents"));
    const QString english = QString::fromStdString(englishOnly.Path("Cardwrt2.hlp"));
    for (const QString& language : HelpLanguages()) {
        SCOPED_TRACE(language.toStdString());
        const ChosenHelp chosen = LoadHelpFor(english, language);
        EXPECT_EQ(chosen.path, english);
        EXPECT_TRUE(chosen.file.Loaded());
    }
    // Without the English file there is nothing to fall back to: its absence is what is
    // reported, even when a translation would have loaded.
    const ChosenHelp none = LoadHelpFor(Path("Missing.hlp"), "de");
    EXPECT_EQ(none.path, Path("Missing.hlp"));
    EXPECT_EQ(none.file.State, HelpFileState::Missing);
}

// The desktop's language reaches the help through the language the program uses, as
// UseDesktopLanguage() sets it from LANGUAGE.
TEST(HelpLanguage, TheViewerShowsTheHelpInTheLanguageInUse) {
    // Whatever fails, the next test starts in English.
    struct BackToEnglish {
        ~BackToEnglish() { UseLanguage(QString()); }
    } backToEnglish;
    const QStringList build{QStringLiteral(CARDWRIGHT_TRANSLATIONS_DIR)};
    ASSERT_EQ(PickLanguage({QStringLiteral("de")}), QStringLiteral("de"));
    ASSERT_TRUE(UseLanguage(QStringLiteral("de"), build));
    QWidget table;
    HelpViewer::OpenHelp(&table, SourceHelp("Cardwrt2.hlp"), ContentsTopic);
    HelpViewer* viewer = HelpViewer::Instance();
    ASSERT_NE(viewer, nullptr);
    auto* browser = viewer->findChild<QTextBrowser*>(QStringLiteral("helpBrowser"));
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Cardwright-Hilfe - Inhalt"));
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Willkommen bei Cardwright")));

    // LANGUAGE=en: the English program and the English help.
    ASSERT_EQ(PickLanguage({QStringLiteral("en"), QStringLiteral("de")}), QString());
    ASSERT_TRUE(UseLanguage(QString(), build));
    HelpViewer::OpenHelp(&table, SourceHelp("Cardwrt2.hlp"), 1111);
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Cardwright Help - FreeCell"));
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("free cell")));
}

// Every shipped translation loads, and names each game's topic after the game, as the English
// help does; that it has the English topics is checked by scripts/help_translations.sh.
TEST(HelpLanguage, EveryShippedTranslationLoadsWithTheGamesUnderTheirNames) {
    const HelpFile english = LoadHelpFile(SourceHelp("Cardwrt2.hlp").toStdString());
    ASSERT_TRUE(english.Loaded()) << english.Problem;
    bool sawGerman = false;
    for (const QString& language : HelpLanguages()) {
        const QString path = SourceHelp("Cardwrt2.") + language + QStringLiteral(".hlp");
        const HelpFile translated = LoadHelpFile(path.toStdString());
        if (translated.State == HelpFileState::Missing) continue;
        SCOPED_TRACE(language.toStdString());
        sawGerman = sawGerman || language == QStringLiteral("de");
        ASSERT_TRUE(translated.Loaded()) << translated.Problem;
        ASSERT_EQ(translated.Topics.size(), english.Topics.size());
        for (size_t i = 0; i < english.Topics.size(); ++i) {
            const HelpTopic& from = english.Topics[i];
            EXPECT_EQ(translated.Topics[i].Number, from.Number);
            if (from.Number > GameTopicBase && from.Number < KeyboardTopic) {
                EXPECT_EQ(translated.Topics[i].Title, from.Title);
            }
            EXPECT_EQ(TopicLinks(translated.Topics[i].Body), TopicLinks(from.Body))
                << "topic " << from.Number;
        }
    }
    EXPECT_TRUE(sawGerman);
}

}  // namespace
}  // namespace cw
