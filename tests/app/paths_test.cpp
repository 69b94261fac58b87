#include "app/paths.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace cw {
namespace {

// A folder tree in which each test lays out a build folder, an installed prefix or both.
class PathsTest : public ::testing::Test {
protected:
    QString Root() const { return QDir::cleanPath(root_.path()); }
    QString At(const QString& relative) const { return Root() + QLatin1Char('/') + relative; }
    void Touch(const QString& relative) {
        const QString path = At(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QString Config() const { return At(QStringLiteral("home/.config/Cardwright/Cardwright")); }

    QTemporaryDir root_;
};

TEST_F(PathsTest, HelpBesideTheProgramKeepsTheDataThereAndWinsOverAnInstalledCopy) {
    for (bool alsoInstalled : {false, true}) {
        SCOPED_TRACE(alsoInstalled);
        Touch(QStringLiteral("build/Cardwrt2.hlp"));
        if (alsoInstalled) Touch(QStringLiteral("share/cardwright/Cardwrt2.hlp"));
        const ProgramPaths paths = ResolvePaths(At(QStringLiteral("build")), Config(), QString());
        EXPECT_TRUE(paths.helpFound);
        EXPECT_EQ(paths.helpFile, At(QStringLiteral("build/Cardwrt2.hlp")));
        EXPECT_EQ(paths.dataFolder, At(QStringLiteral("build")));
    }
}

TEST_F(PathsTest, AnInstalledProgramReadsHelpFromShareAndKeepsDataInTheConfigurationFolder) {
    Touch(QStringLiteral("usr/bin/cardwright"));
    Touch(QStringLiteral("usr/share/cardwright/Cardwrt2.hlp"));
    const ProgramPaths paths = ResolvePaths(At(QStringLiteral("usr/bin")), Config(), QString());
    EXPECT_TRUE(paths.helpFound);
    EXPECT_EQ(paths.helpFile, At(QStringLiteral("usr/share/cardwright/Cardwrt2.hlp")));
    EXPECT_EQ(paths.dataFolder, Config());
}

TEST_F(PathsTest, WithNoHelpFileTheDataGoesToTheConfigurationFolderAndBothPlacesAreNamed) {
    Touch(QStringLiteral("bin/cardwright"));
    // A folder of the help file's name is not a help file.
    QDir().mkpath(At(QStringLiteral("bin/Cardwrt2.hlp")));
    const ProgramPaths paths = ResolvePaths(At(QStringLiteral("bin")), Config(), QString());
    EXPECT_FALSE(paths.helpFound);
    EXPECT_EQ(paths.helpFile, At(QStringLiteral("bin/Cardwrt2.hlp")));
    EXPECT_EQ(paths.dataFolder, Config());
    const QString text = DescribePaths(paths);
    EXPECT_TRUE(text.contains(At(QStringLiteral("bin/Cardwrt2.hlp")))) << text.toStdString();
    EXPECT_TRUE(text.contains(At(QStringLiteral("share/cardwright/Cardwrt2.hlp"))))
        << text.toStdString();
}

TEST_F(PathsTest, ARequestedDataFolderOverridesEitherLayoutAndIsNotCreated) {
    Touch(QStringLiteral("build/Cardwrt2.hlp"));
    Touch(QStringLiteral("usr/share/cardwright/Cardwrt2.hlp"));
    for (const char* program : {"build", "usr/bin"}) {
        SCOPED_TRACE(program);
        const QString requested = At(QStringLiteral("mine/../elsewhere"));
        const ProgramPaths paths =
            ResolvePaths(At(QString::fromLatin1(program)), Config(), requested);
        EXPECT_TRUE(paths.helpFound);
        EXPECT_EQ(paths.dataFolder, At(QStringLiteral("elsewhere")));
    }
    EXPECT_FALSE(QFileInfo::exists(At(QStringLiteral("elsewhere"))));
    EXPECT_FALSE(QFileInfo::exists(Config()));
}

TEST_F(PathsTest, ARelativeRequestedDataFolderIsTakenFromTheCurrentFolder) {
    const ProgramPaths paths =
        ResolvePaths(At(QStringLiteral("bin")), Config(), QStringLiteral("saves"));
    EXPECT_EQ(paths.dataFolder, QDir::current().absoluteFilePath(QStringLiteral("saves")));
}

TEST(ProgramFolder, IsTheRunningExecutablesFolderWhateverArgvZeroSays) {
    EXPECT_EQ(ProgramFolder("somewhere/else/name"), QCoreApplication::applicationDirPath());
    EXPECT_EQ(ProgramFolder(nullptr), QCoreApplication::applicationDirPath());
}

TEST(DescribePaths, NamesTheHelpFileAndTheDataFolderOnALineEach) {
    ProgramPaths paths;
    paths.helpFile = QStringLiteral("/usr/share/cardwright/Cardwrt2.hlp");
    paths.helpFound = true;
    paths.dataFolder = QStringLiteral("/home/ann/.config/Cardwright/Cardwright");
    EXPECT_EQ(DescribePaths(paths).toStdString(),
              "help file: /usr/share/cardwright/Cardwrt2.hlp\n"
              "data folder: /home/ann/.config/Cardwright/Cardwright\n");
}

}  // namespace
}  // namespace cw
