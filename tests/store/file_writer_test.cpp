#include "store/file_writer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "store/saved_game_table.h"
#include "store/saved_games.h"
#include "store/settings.h"
#include "support/fixtures.h"
#include "support/temp_folder.h"

namespace cw {
namespace {

// The window thread's queue: reports wait here until the test runs them, as the next turn of
// the event loop would.
struct WriterFixture : ::testing::Test {
    test::TempFolder folder;
    test::ScriptedHost host;
    std::vector<std::function<void()>> posted;
    SettingsFile* reportTo = nullptr;
    FileWriter writer{[this](std::function<void()> work) { posted.push_back(std::move(work)); },
                      [this](const std::string& path, int error) {
                          if (reportTo) reportTo->ReportFailedWrite(path, error);
                      }};

    void RunPosted() {
        auto work = std::move(posted);
        posted.clear();
        for (auto& w : work) w();
    }
};

TEST_F(WriterFixture, ReadsSeeEveryRequestedWriteAndTheDiskGetsTheLastInOrder) {
    SettingsFile settings(folder.Path("Cardwrt2.ini"), &host);
    settings.UseWriter(&writer);
    // Read, add one, write back: no read may return a value older than one already written.
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(settings.WriteInt("Klondike", "AnnLosses",
                                      settings.ReadInt32("Klondike", "AnnLosses", 0) + 1));
    EXPECT_EQ(settings.ReadInt32("Klondike", "AnnLosses", 0), 40);
    writer.WaitIdle();
    SettingsFile fromDisk(settings.Path(), &host);
    EXPECT_EQ(fromDisk.ReadInt32("Klondike", "AnnLosses", 0), 40);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(posted.empty());
}

TEST_F(WriterFixture, OwnFinishedWritesAreNotTakenForOutsideEditsButOutsideEditsAreSeen) {
    SettingsFile settings(folder.Path("Cardwrt2.ini"), &host);
    settings.UseWriter(&writer);
    ASSERT_TRUE(settings.WriteSetting("Global", "Mine", "1"));
    ASSERT_TRUE(settings.WriteSetting("Global", "Mine", "2"));
    writer.WaitIdle();
    EXPECT_EQ(settings.ReadSetting("Global", "Mine", ""), "2");
    // Another program's edit lands on the disk after ours.
    SettingsFile other(settings.Path(), &host);
    ASSERT_TRUE(other.WriteSetting("Global", "Theirs", "x"));
    EXPECT_EQ(settings.ReadSetting("Global", "Theirs", ""), "x");
    EXPECT_EQ(settings.ReadSetting("Global", "Mine", ""), "2");
    ASSERT_TRUE(settings.WriteSetting("Global", "Mine", "3"));
    writer.WaitIdle();
    SettingsFile after(settings.Path(), &host);
    EXPECT_EQ(after.ReadSetting("Global", "Theirs", ""), "x");
    EXPECT_EQ(after.ReadSetting("Global", "Mine", ""), "3");
}

TEST_F(WriterFixture, SavedGameReadsSeePendingSavesAndAForgetAfterASaveWins) {
    SettingsFile settings(folder.Path("Cardwrt2.ini"), &host);
    settings.UseWriter(&writer);
    test::TestTable played(7);
    test::PlayKlondikePosition(played.table);
    played.table.DealNumber = 4242;
    const std::string text = WriteSavedGameText(played.table);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(SaveGameText(played.table, settings, folder.Path(), "Ann", 1, text));
        test::TestTable restored;
        test::SetUpKlondikeTable(restored.table);
        restored.table.GameSection = played.table.GameSection;
        restored.table.GameNumber = played.table.GameNumber;
        ASSERT_TRUE(LoadSavedGame(restored.table, settings, folder.Path(), "Ann", 1));
        EXPECT_EQ(test::Snapshot(restored.table), test::Snapshot(played.table));
        EXPECT_EQ(restored.table.DealNumber, 4242u);
        ForgetSavedGame(played.table, settings, folder.Path(), "Ann", 1);
        EXPECT_FALSE(LoadSavedGame(restored.table, settings, folder.Path(), "Ann", 1));
    }
    writer.WaitIdle();
    EXPECT_FALSE(std::filesystem::exists(SavedGamePath(folder.Path(), 1, 1)));
    SettingsFile fromDisk(settings.Path(), &host);
    EXPECT_EQ(fromDisk.ReadInt16(played.table.GameSection, "AnnSave", 9), 0);
    EXPECT_EQ(fromDisk.ReadSetting(played.table.GameSection, "AnnDealNumber", "none"), "none");
}

TEST_F(WriterFixture, AFailedWriteIsReportedAtTheNextTurnAndLaterRequestsAreDropped) {
    const std::string missingFolder = folder.Path("gone");
    SettingsFile settings(JoinPath(missingFolder, "Cardwrt2.ini"), &host);
    settings.UseWriter(&writer);
    reportTo = &settings;
    EXPECT_TRUE(settings.WriteSetting("Global", "Players", "1"));
    writer.WaitIdle();
    // Nothing is shown from the writer's thread.
    EXPECT_TRUE(host.messages.empty());
    ASSERT_EQ(posted.size(), 1u);
    std::filesystem::create_directory(missingFolder);
    EXPECT_FALSE(settings.WriteSetting("Global", "Players", "2"));
    EXPECT_FALSE(writer.Replace(folder.Path("other"), "bytes"));
    RunPosted();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Ini File error");
    EXPECT_EQ(host.messages[0].title, "Error");
    EXPECT_EQ(host.messages[0].icon, Icon::Stop);
    EXPECT_EQ(host.messages[0].detail,
              "Could not write " + settings.Path() + ": its folder is missing.");
    EXPECT_EQ(host.quits, 1);
    writer.WaitIdle();
    EXPECT_TRUE(posted.empty());
    EXPECT_FALSE(std::filesystem::exists(settings.Path()));
    EXPECT_FALSE(std::filesystem::exists(folder.Path("other")));
}

TEST(FileWriterModes, NewFilesAreTheUsersAloneAndReplacedOnesKeepTheirMode) {
    test::TempFolder folder;
    const std::string fresh = folder.Path("Cardwrt2.ini");
    const std::string shared = folder.Path("P1G5.cwg");
    test::WriteBytes(shared, "old");
    ASSERT_EQ(::chmod(shared.c_str(), 0640), 0);
    // Even where the user lets everybody read what is made, the player's files stay closed.
    const mode_t before = ::umask(0);
    {
        FileWriter writer(nullptr, nullptr);
        EXPECT_TRUE(writer.Replace(fresh, "[Global]\r\n"));
        EXPECT_TRUE(writer.Replace(shared, "new"));
        writer.WaitIdle();
        EXPECT_FALSE(writer.Failed());
    }
    ::umask(before);
    auto mode = [](const std::string& path) {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 01000000;
    };
    EXPECT_EQ(mode(fresh), 0600u);
    EXPECT_EQ(mode(shared), 0640u);
    EXPECT_EQ(test::ReadBytes(shared), "new");
}

}  // namespace
}  // namespace cw
