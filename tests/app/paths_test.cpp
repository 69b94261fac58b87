#include "app/paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace cw {
namespace {

namespace fs = std::filesystem;

// A folder tree in which each test lays out a build folder, an installed prefix or both.
class PathsTest : public ::testing::Test {
protected:
    std::string At(const std::string& relative) const {
        return fs::canonical(root_.Path()).string() + "/" + relative;
    }
    void Touch(const std::string& relative) {
        fs::create_directories(fs::path(At(relative)).parent_path());
        test::WriteBytes(At(relative), "");
    }
    std::string Config() const { return At("home/.config/Cardwright/Cardwright"); }

    test::TempFolder root_;
};

TEST_F(PathsTest, HelpBesideTheProgramKeepsTheDataThereAndWinsOverAnInstalledCopy) {
    for (bool alsoInstalled : {false, true}) {
        SCOPED_TRACE(alsoInstalled);
        Touch("build/Cardwrt2.hlp");
        if (alsoInstalled) Touch("share/cardwright/Cardwrt2.hlp");
        const ProgramPaths paths = ResolvePaths(At("build"), Config(), "");
        EXPECT_TRUE(paths.helpFound);
        EXPECT_EQ(paths.helpFile, At("build/Cardwrt2.hlp"));
        EXPECT_EQ(paths.dataFolder, At("build"));
    }
}

TEST_F(PathsTest, AnInstalledProgramReadsHelpFromShareAndKeepsDataInTheConfigurationFolder) {
    Touch("usr/games/cardwright");
    Touch("usr/share/cardwright/Cardwrt2.hlp");
    for (const char* program : {"usr/games", "usr/games/"}) {
        SCOPED_TRACE(program);
        const ProgramPaths paths = ResolvePaths(At(program), Config() + "/", "");
        EXPECT_TRUE(paths.helpFound);
        EXPECT_EQ(paths.helpFile, At("usr/share/cardwright/Cardwrt2.hlp"));
        EXPECT_EQ(paths.dataFolder, Config());
    }
}

TEST_F(PathsTest, WithNoHelpFileTheDataGoesToTheConfigurationFolderAndBothPlacesAreNamed) {
    Touch("bin/cardwright");
    // A folder of the help file's name is not a help file.
    fs::create_directories(At("bin/Cardwrt2.hlp"));
    const ProgramPaths paths = ResolvePaths(At("bin"), Config(), "");
    EXPECT_FALSE(paths.helpFound);
    EXPECT_EQ(paths.helpFile, At("bin/Cardwrt2.hlp"));
    EXPECT_EQ(paths.dataFolder, Config());
    EXPECT_EQ(DescribePaths(paths), "help file: not found (looked for " + At("bin/Cardwrt2.hlp") +
                                        " and " + At("share/cardwright/Cardwrt2.hlp") +
                                        ")\ndata folder: " + Config() + "\n");
}

TEST_F(PathsTest, ARequestedDataFolderOverridesEitherLayoutAndNothingIsCreated) {
    Touch("build/Cardwrt2.hlp");
    Touch("usr/share/cardwright/Cardwrt2.hlp");
    for (const char* program : {"build", "usr/games"}) {
        SCOPED_TRACE(program);
        const ProgramPaths paths = ResolvePaths(At(program), Config(), At("mine/../elsewhere"));
        EXPECT_TRUE(paths.helpFound);
        EXPECT_EQ(paths.dataFolder, At("elsewhere"));
    }
    EXPECT_FALSE(fs::exists(At("elsewhere")));
    EXPECT_FALSE(fs::exists(At("mine")));
    EXPECT_FALSE(fs::exists(Config()));
}

TEST_F(PathsTest, ARelativeRequestedDataFolderIsTakenFromTheCurrentFolder) {
    const ProgramPaths paths = ResolvePaths(At("bin"), Config(), "saves");
    EXPECT_EQ(paths.dataFolder, (fs::current_path() / "saves").string());
}

TEST_F(PathsTest, MadeDataFoldersAreTheUsersAloneAndFoldersThatExistKeepTheirModes) {
    fs::create_directories(At("home"));
    ASSERT_EQ(::chmod(At("home").c_str(), 0755), 0);
    // Even where the user lets everybody in, the folders made for the data are closed.
    const mode_t before = ::umask(0);
    const int made = MakeDataFolder(At("home/.config/Cardwright"));
    const int again = MakeDataFolder(At("home/.config/Cardwright"));
    ::umask(before);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(again, 0);
    auto mode = [this](const char* relative) {
        struct stat info {};
        return ::stat(At(relative).c_str(), &info) == 0 ? info.st_mode & 07777 : 01000000;
    };
    EXPECT_EQ(mode("home"), 0755u);
    EXPECT_EQ(mode("home/.config"), 0700u);
    EXPECT_EQ(mode("home/.config/Cardwright"), 0700u);

    Touch("plain");
    EXPECT_EQ(MakeDataFolder(At("plain")), ENOTDIR);
    EXPECT_EQ(MakeDataFolder(At("plain/below")), ENOTDIR);
    EXPECT_EQ(MakeDataFolder(At(std::string(300, 'n'))), ENAMETOOLONG);
}

TEST(DescribePaths, NamesTheHelpFileAndTheDataFolderOnALineEach) {
    ProgramPaths paths;
    paths.helpFile = "/usr/share/cardwright/Cardwrt2.hlp";
    paths.helpFound = true;
    paths.dataFolder = "/home/ann/.config/Cardwright/Cardwright";
    EXPECT_EQ(DescribePaths(paths),
              "help file: /usr/share/cardwright/Cardwrt2.hlp\n"
              "data folder: /home/ann/.config/Cardwright/Cardwright\n");
}

}  // namespace
}  // namespace cw
