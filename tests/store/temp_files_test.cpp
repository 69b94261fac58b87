#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "store/ini_file.h"
#include "store/saved_game_table.h"
#include "store/saved_games.h"
#include "store/settings.h"
#include "support/fixtures.h"
#include "support/temp_folder.h"

namespace cw {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::WriteBytes;

// The id of a process that has ended and been reaped.
long EndedProcessId() {
    pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

std::set<std::string> Names(const test::TempFolder& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        names.insert(entry.path().filename().string());
    return names;
}

void AgeFile(const std::string& path, int seconds) {
    struct timespec times[2];
    times[0].tv_sec = times[1].tv_sec = std::time(nullptr) - seconds;
    times[0].tv_nsec = times[1].tv_nsec = 0;
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

TEST(TempFiles, EveryWriteHasANameOfItsOwn) {
    const std::string pid = std::to_string(::getpid());
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        std::string name = ini::UniqueTempPath("/d/Cardwrt2.ini");
        EXPECT_EQ(name.rfind("/d/Cardwrt2.ini.tmp-" + pid + "-", 0), 0u) << name;
        EXPECT_TRUE(seen.insert(name).second) << name;
    }
}

// A folder left where the one shared name used to be does not stop either kind of write.
TEST(TempFiles, ALeftoverAtASharedNameBlocksNoWrite) {
    test::TempFolder folder;
    test::ScriptedHost host;
    const std::string pid = std::to_string(::getpid());
    fs::create_directory(folder.Path("Cardwrt2.ini.tmp-" + pid));
    fs::create_directory(folder.Path("P1G1.cwg.tmp"));
    SettingsFile settings(folder.Path("Cardwrt2.ini"), &host);
    EXPECT_TRUE(settings.WriteInt("Global", "Players", 1));
    EXPECT_EQ(ReadBytes(folder.Path("Cardwrt2.ini")), "[Global]\r\nPlayers=1\r\n");

    test::TestTable played(3);
    test::PlayKlondikePosition(played.table);
    EXPECT_TRUE(SaveGame(played.table, settings, folder.Path(), "Ann", 1));
    EXPECT_EQ(ReadBytes(folder.Path("P1G1.cwg")), WriteSavedGameText(played.table));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(Names(folder), (std::set<std::string>{"Cardwrt2.ini", "Cardwrt2.ini.tmp-" + pid,
                                                    "P1G1.cwg", "P1G1.cwg.tmp"}));
}

TEST(TempFiles, StartRemovesLeftoversOfEndedWritersOnly) {
    test::TempFolder folder;
    const std::string ended = std::to_string(EndedProcessId());
    const std::string alive = std::to_string(::getpid());
    const std::vector<std::string> removed = {"Cardwrt2.ini.tmp-" + ended,
                                              "Cardwrt2.ini.tmp-" + ended + "-7",
                                              "P2G11.cwg.tmp-" + ended + "-1", "Tempini.ini"};
    const std::vector<std::string> kept = {
        "Cardwrt2.ini",
        "Cardwrt2.ini.tmp-" + alive + "-3",  // still being written
        "P2G11.cwg.tmp-" + alive + "-4",     // still being written
        "notes.txt.tmp-" + ended,            // not a file of ours
        "P2G11.cwg",
        "Cardwrt2.ini.tmp-" + ended + "-x",  // not a name we make
        "Cardwrt2.ini.tmp-",
        "PxG1.cwg.tmp-" + ended + "-1"};
    for (const std::string& name : removed) WriteBytes(folder.Path(name), "x");
    for (const std::string& name : kept) WriteBytes(folder.Path(name), "x");
    AgeFile(folder.Path("Tempini.ini"), 120);
    // A folder by a leftover's name is left alone and stops nothing.
    fs::create_directory(folder.Path("Cardwrt2.ini.tmp-" + ended + "-9"));

    RemoveLeftoverTempFiles(folder.Path());

    std::set<std::string> expected(kept.begin(), kept.end());
    expected.insert("Cardwrt2.ini.tmp-" + ended + "-9");
    EXPECT_EQ(Names(folder), expected);
}

TEST(TempFiles, AFreshTempiniIsKept) {
    test::TempFolder folder;
    WriteBytes(folder.Path("Tempini.ini"), "x");
    AgeFile(folder.Path("Tempini.ini"), 10);
    RemoveLeftoverTempFiles(folder.Path());
    EXPECT_TRUE(fs::exists(folder.Path("Tempini.ini")));
    RemoveLeftoverTempFiles(folder.Path("missing"));
}

}  // namespace
}  // namespace cw
