#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "store/file_writer.h"
#include "store/saved_game_table.h"
#include "store/saved_games.h"
#include "store/settings.h"
#include "support/fixtures.h"

namespace cw {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs writes in a child process until it is killed: `writes` calls its argument once the first
// whole round is written, and the kill comes pauseMicros after that. False when the child did
// not end by the kill.
bool KillWhileWriting(const std::function<void(const std::function<void()>& started)>& writes,
                      int pauseMicros) {
    int ready[2];
    if (pipe(ready) != 0) return false;
    pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        close(ready[0]);
        writes([&ready] {
            if (write(ready[1], "x", 1) != 1) _exit(1);
        });
        _exit(1);
    }
    close(ready[1]);
    char byte = 0;
    bool started = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    usleep(static_cast<useconds_t>(pauseMicros));
    kill(child, SIGKILL);
    int status = 0;
    return started && waitpid(child, &status, 0) == child && WIFSIGNALED(status);
}

// A process killed while it rewrites the settings file and a saved game must leave each file
// with either its old or its new content, whole.
TEST(CrashWhileWriting, FilesHoldTheOldOrTheNewContent) {
    std::string pattern = (fs::temp_directory_path() / "cardwright-crash-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::string folder = pattern;

    test::TestTable a(1), b(2);
    test::PlayKlondikePosition(a.table);
    test::PlayKlondikePosition(b.table);
    const std::string snapshotA = test::Snapshot(a.table);
    const std::string snapshotB = test::Snapshot(b.table);
    ASSERT_NE(snapshotA, snapshotB);

    test::ScriptedHost host;
    SettingsFile settings(JoinPath(folder, "Cardwrt2.ini"), &host);
    ASSERT_TRUE(settings.WriteSetting("Global", "Value", "222"));
    ASSERT_TRUE(SaveGame(b.table, settings, folder, "Ann", 1));
    const std::string savedPath = SavedGamePath(folder, 1, 1);

    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> pause(0, 4000);
    int seenA = 0, seenB = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_TRUE(KillWhileWriting(
            [&](const std::function<void()>& started) {
                for (long i = 1;; ++i) {
                    bool odd = i % 2 != 0;
                    settings.WriteSetting("Global", "Value", odd ? "111" : "222");
                    SaveGame(odd ? a.table : b.table, settings, folder, "Ann", 1);
                    // The parent's clock starts once a whole pair of writes has happened.
                    if (i == 1) started();
                }
            },
            pause(random)));

        std::string value = settings.ReadSetting("Global", "Value", "missing");
        EXPECT_TRUE(value == "111" || value == "222") << value;
        EXPECT_EQ(settings.ReadInt16("Klondike", "AnnSave", 0), -1);

        test::TestTable restored;
        test::SetUpKlondikeTable(restored.table);
        ASSERT_TRUE(ReadSavedGameText(restored.table, ReadFile(savedPath)));
        std::string snapshot = test::Snapshot(restored.table);
        EXPECT_TRUE(snapshot == snapshotA || snapshot == snapshotB);
        seenA += snapshot == snapshotA;
        seenB += snapshot == snapshotB;
    }
    std::cout << "saved game held position A " << seenA << " times, B " << seenB << " times\n";
    EXPECT_GT(seenA, 0);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

// Saving as play goes: the window's thread hands each position to the writer, which replaces the
// saved game and then the settings file with its marker and deal number key, while the settings
// keep changing too. A kill at any moment leaves each file whole, old or new, and the deal
// number key vouching for one of the positions written.
TEST(CrashWhileWriting, SavingAsPlayGoesLeavesEveryFileOldOrNew) {
    std::string pattern = (fs::temp_directory_path() / "cardwright-crash-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::string folder = pattern;

    test::TestTable a(1), b(2);
    test::PlayKlondikePosition(a.table);
    test::PlayKlondikePosition(b.table);
    a.table.DealNumber = 1111;
    b.table.DealNumber = 2222;
    const std::string textA = WriteSavedGameText(a.table);
    const std::string textB = WriteSavedGameText(b.table);
    ASSERT_NE(textA, textB);

    test::ScriptedHost host;
    const std::string settingsPath = JoinPath(folder, "Cardwrt2.ini");
    const std::string savedPath = SavedGamePath(folder, 1, 1);
    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> pause(0, 20000);
    int seen[2] = {0, 0};
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_TRUE(KillWhileWriting(
            [&](const std::function<void()>& started) {
                FileWriter writer([](std::function<void()>) {}, nullptr);
                SettingsFile settings(settingsPath, &host);
                settings.UseWriter(&writer);
                for (long i = 1;; ++i) {
                    bool odd = i % 2 != 0;
                    SettingsBatch batch(settings);
                    settings.WriteInt("Global", "Width", odd ? 9000 : 9100);
                    SaveGameText(odd ? a.table : b.table, settings, folder, "Ann", 1,
                                 odd ? textA : textB);
                    batch.End();
                    if (i == 2) {
                        writer.WaitIdle();
                        started();
                    }
                    // As play goes: not every change waits for the last one's write.
                    if (i % 3 == 0) usleep(200);
                }
            },
            pause(random)));

        SettingsFile settings(settingsPath, &host);
        std::string width = settings.ReadSetting("Global", "Width", "missing");
        EXPECT_TRUE(width == "9000" || width == "9100") << width;
        EXPECT_EQ(settings.ReadInt16("Klondike", "AnnSave", 0), -1);
        std::string text = ReadFile(savedPath);
        ASSERT_TRUE(text == textA || text == textB);
        seen[text == textB] += 1;
        std::string key = settings.ReadSetting("Klondike", "AnnDealNumber", "");
        test::TestTable restored;
        test::SetUpKlondikeTable(restored.table);
        EXPECT_TRUE(VouchedDealNumber(key, StateOfSavedText(restored.table, textA)) == 1111 ||
                    VouchedDealNumber(key, StateOfSavedText(restored.table, textB)) == 2222)
            << key;
        EXPECT_TRUE(ReadSavedGameText(restored.table, text));
    }
    std::cout << "saved game held position A " << seen[0] << " times, B " << seen[1] << " times\n";
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

}  // namespace
}  // namespace cw
