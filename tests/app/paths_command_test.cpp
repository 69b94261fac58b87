#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/shell_command.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

using cw::test::ShellRun;

// Runs `program --paths` with its own configuration home and a platform plugin that does not
// exist: a window system started by mistake would end the run with Qt's failure, not status 0.
ShellRun RunPaths(const std::string& program, const std::string& configHome,
                  const std::string& moreArgs = "") {
    return cw::test::RunShell(
        "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=no-such "
        "XDG_CONFIG_HOME='" +
        configHome + "' '" + program + "' --paths " + moreArgs + " 2>/dev/null");
}

std::string Expected(const std::string& help, const std::string& data) {
    return "help file: " + help + "\ndata folder: " + data + "\n";
}

TEST(PathsCommand, TheBuiltProgramUsesItsOwnFolder) {
    cw::test::TempFolder home;
    const fs::path folder = fs::canonical(CARDWRIGHT_PROGRAM).parent_path();
    const ShellRun run = RunPaths(CARDWRIGHT_PROGRAM, home.Path());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, Expected((folder / "Cardwrt2.hlp").string(), folder.string()));
}

TEST(PathsCommand, AnInstalledCopyNamesShareAndTheConfigurationFolderAndCreatesNeither) {
    cw::test::TempFolder root;
    const fs::path prefix = fs::canonical(root.Path()) / "usr";
    fs::create_directories(prefix / "games");
    fs::create_directories(prefix / "share/cardwright");
    fs::copy_file(CARDWRIGHT_PROGRAM, prefix / "games/cardwright");
    fs::copy_file(CARDWRIGHT_SOURCE_DIR "/help/Cardwrt2.hlp",
                  prefix / "share/cardwright/Cardwrt2.hlp");
    // Started through a link elsewhere, it still finds what lies around the real program.
    fs::create_directories(root.Path("links"));
    fs::create_symlink(prefix / "games/cardwright", root.Path("links/cardwright"));
    const std::string configHome = root.Path("config");
    const std::string help = (prefix / "share/cardwright/Cardwrt2.hlp").string();

    for (const std::string& program :
         {(prefix / "games/cardwright").string(), root.Path("links/cardwright")}) {
        SCOPED_TRACE(program);
        ShellRun run = RunPaths(program, configHome);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, Expected(help, configHome + "/Cardwright/Cardwright"));

        run = RunPaths(program, configHome, "--data-dir '" + root.Path("chosen") + "'");
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, Expected(help, fs::canonical(root.Path()).string() + "/chosen"));
    }
    EXPECT_FALSE(fs::exists(configHome));
    EXPECT_FALSE(fs::exists(root.Path("chosen")));
}

}  // namespace
