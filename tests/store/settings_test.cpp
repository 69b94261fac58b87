/*
 * Checks how settings are read from and written to an INI file, down to the exact bytes, and how
 * text is turned into numbers. The SettingsTest fixture gives each test its own folder and a host
 * that records messages and quit requests. A write that fails must report once, ask to quit once
 * and leave the file as it was, whereas a read that finds nothing quietly gives the default. Later
 * tests cover changes made to the file from outside, batches that reach the disk at their end, and
 * a file protected by its permission bits.
 */
#include "store/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "support/fixtures.h"
#include "support/temp_folder.h"

namespace cw {
namespace {

using test::ReadBytes;
using test::WriteBytes;

class SettingsTest : public ::testing::Test {
protected:
    // The order of these members matters: path is built from folder, and settings takes path and
    // the address of host.
    test::TempFolder folder;
    test::ScriptedHost host;
    std::string path = folder.Path("Cardwrt2.ini");
    SettingsFile settings{path, &host};

    // Every file in the folder, to see that no temporary file stays behind.
    std::vector<std::string> FolderNames() const {
        // directory_iterator gives no fixed order, so comparing the result is reliable where at
        // most one name is expected, as in these tests.
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            names.push_back(entry.path().filename().string());
        return names;
    }
};

struct ReadCase {
    const char* what;
    std::optional<std::string> file;  // nullopt: no file at all
    std::string section;
    std::string key;
    std::string expected;  // "dflt" is the default
};

TEST_F(SettingsTest, ReadsAsThePrivateProfileReaderDoes) {
    const std::string longValue(150, 'x');
    // A value is cut to 99 bytes. After 98 letters, the two-byte character C3 A9 would be split at
    // 99, so the cut falls back to 98. A second section of the same name is ignored as a whole:
    // j=4 under [a] is not found when [A] came first.
    const ReadCase cases[] = {
        {"plain", "[Global]\r\nPlayers=2\r\n", "Global", "Players", "2"},
        {"names ignore case", "[gLoBaL]\r\nPLAYERS=3\r\n", "Global", "players", "3"},
        {"blanks around names and values", "  [ Klondike ]  \r\n\t AnnWins \t=\t 41  \r\n",
         "Klondike", "AnnWins", "41"},
        {"double quotes removed", "[A]\r\nName=\" Ann \"\r\n", "A", "Name", " Ann "},
        {"single quotes removed", "[A]\r\nName='Bob'\r\n", "A", "Name", "Bob"},
        {"unmatched quotes kept", "[A]\r\nName=\"Ann'\r\n", "A", "Name", "\"Ann'"},
        {"a lone quote kept", "[A]\r\nName=\"\r\n", "A", "Name", "\""},
        {"only the first section counts", "[A]\r\nk=1\r\n[B]\r\nk=2\r\n[a]\r\nk=3\r\nj=4\r\n", "A",
         "j", "dflt"},
        {"first section's value", "[A]\r\nk=1\r\n[B]\r\nk=2\r\n[a]\r\nk=3\r\n", "a", "K", "1"},
        {"only the first key counts", "[A]\r\nk=1\r\nK=2\r\n", "A", "k", "1"},
        {"byte-order mark skipped", "\xEF\xBB\xBF[Global]\r\nPlayers=5\r\n", "Global", "Players",
         "5"},
        {"long value cut to 99", "[A]\r\nName=" + longValue + "\r\n", "A", "Name",
         longValue.substr(0, 99)},
        {"cut never splits a character",
         "[A]\r\nName=" + std::string(98, 'a') + "\xC3\xA9" + "b\r\n", "A", "Name",
         std::string(98, 'a')},
        {"missing file", std::nullopt, "Global", "Players", "dflt"},
        {"missing section", "[B]\r\nk=1\r\n", "A", "k", "dflt"},
        {"missing key", "[A]\r\nj=1\r\n", "A", "k", "dflt"},
        {"LF line ends", "[A]\nk=1\n", "A", "k", "1"},
        {"no final line end", "[A]\r\n[B]\r\nk=7", "B", "k", "7"},
        {"section ends at the next one", "[A]\r\n[B]\r\nk=7", "A", "k", "dflt"},
        {"key before any section", "k=1\r\n[A]\r\n", "A", "k", "dflt"},
        {"comment is no key", "[A]\r\n;k=1\r\n", "A", ";k", "dflt"},
        {"line without = is no key", "[A]\r\nk\r\n", "A", "k", "dflt"},
        {"value holds =", "[A]\r\nk=a=b\r\n", "A", "k", "a=b"},
        {"empty value is not missing", "[A]\r\nk=\r\n", "A", "k", ""},
        {"brackets end a section name", "[A] trailing\r\nk=1\r\n", "A", "k", "1"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the previous case's file, so that a case without a file really runs without one.
        std::filesystem::remove(path);
        if (c.file) WriteBytes(path, *c.file);
        EXPECT_EQ(settings.ReadSetting(c.section, c.key, "dflt"), c.expected);
    }
}

TEST_F(SettingsTest, DefaultIsCutLikeAStoredValue) {
    EXPECT_EQ(settings.ReadSetting("A", "k", std::string(120, 'd')), std::string(99, 'd'));
    // These are 102 characters. Cutting alone would leave 99 with a blank at the end, so the
    // expected 98 shows that trailing blanks go as well.
    EXPECT_EQ(settings.ReadSetting("A", "k", std::string(98, 'd') + "    "), std::string(98, 'd'));
}

TEST_F(SettingsTest, ADefaultLosesItsTrailingBlanksAsTheReaderDrops) {
    // Blanks are dropped at the end of a default but kept at its start. The last check shows that
    // a key stored with an empty value counts as present, so the default is not used.
    EXPECT_EQ(settings.ReadSetting("A", "k", "Ann \t "), "Ann");
    EXPECT_EQ(settings.ReadSetting("A", "k", "  Ann"), "  Ann");
    EXPECT_EQ(settings.ReadSetting("A", "k", " \t"), "");
    WriteBytes(path, "[A]\r\nk=\r\n");
    EXPECT_EQ(settings.ReadSetting("A", "k", "Ann "), "");
}

TEST_F(SettingsTest, AWrittenValueIsStoredWithoutBlanksAround) {
    // Blanks inside quotes survive because the quotes are stored too; reading then removes the
    // quotes and gives the blanks back. Keys new to the section are added in the order given.
    EXPECT_TRUE(settings.WriteSetting("A", "Name", " \tAnne Marie  "));
    EXPECT_TRUE(settings.WriteSettings("A", {{"Blank", "   "}, {"Quoted", "\" Ann \""}}));
    EXPECT_EQ(ReadBytes(path), "[A]\r\nName=Anne Marie\r\nBlank=\r\nQuoted=\" Ann \"\r\n");
    // Rewriting with only other blanks leaves the file as it is.
    EXPECT_TRUE(settings.WriteSetting("A", "Name", "Anne Marie\t"));
    EXPECT_EQ(ReadBytes(path), "[A]\r\nName=Anne Marie\r\nBlank=\r\nQuoted=\" Ann \"\r\n");
    EXPECT_EQ(settings.ReadSetting("A", "Quoted", ""), " Ann ");
}

struct WriteCase {
    const char* what;
    std::optional<std::string> before;
    std::string section;
    std::string key;
    std::string value;
    std::string after;
};

TEST_F(SettingsTest, WritesTheExactBytes) {
    // A new key goes after the section's last line that is not blank, so the blank line before [B]
    // stays where it was. The rewritten line ends in CRLF even in a file with LF ends, while the
    // other lines keep their bytes. With duplicate sections or keys, the first one is changed,
    // which is also the one a read finds.
    const WriteCase cases[] = {
        {"first write creates the file", std::nullopt, "Global", "Players", "1",
         "[Global]\r\nPlayers=1\r\n"},
        {"rewrite keeps the line and the name's spelling",
         "[Global]\r\n  PLAYERS = 2 \r\nCurrent=1\r\n", "global", "Players", "3",
         "[Global]\r\nPLAYERS=3\r\nCurrent=1\r\n"},
        {"new key after the section's last line", "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n", "A", "z", "3",
         "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n"},
        {"new key in an empty section", "[A]\r\n[B]\r\n", "A", "k", "1", "[A]\r\nk=1\r\n[B]\r\n"},
        {"new key after an unended last line", "[A]\r\nx=1", "A", "y", "2",
         "[A]\r\nx=1\r\ny=2\r\n"},
        {"new section at the end", "[A]\r\nx=1", "B", "y", "2", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n"},
        {"duplicate section: the first takes the key", "[A]\r\nx=1\r\n[B]\r\n[a]\r\ny=1\r\n", "A",
         "y", "5", "[A]\r\nx=1\r\ny=5\r\n[B]\r\n[a]\r\ny=1\r\n"},
        {"duplicate key: the first is rewritten", "[A]\r\nk=1\r\nk=2\r\n", "A", "K", "9",
         "[A]\r\nk=9\r\nk=2\r\n"},
        {"byte-order mark kept", "\xEF\xBB\xBF[A]\r\nk=1\r\n", "A", "k", "2",
         "\xEF\xBB\xBF[A]\r\nk=2\r\n"},
        {"file of only a byte-order mark", "\xEF\xBB\xBF", "A", "k", "1",
         "\xEF\xBB\xBF[A]\r\nk=1\r\n"},
        {"comments and lines without = kept", "; note\r\n[A]\r\njunk line\r\n;k=0\r\n", "A", "k",
         "1", "; note\r\n[A]\r\njunk line\r\n;k=0\r\nk=1\r\n"},
        {"other lines keep their LF", "[A]\nx=1\ny=2\n", "A", "x", "5", "[A]\nx=5\r\ny=2\n"},
        {"value written as given", "[A]\r\n", "A", "Name", "Anne Marie",
         "[A]\r\nName=Anne Marie\r\n"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(path);
        if (c.before) WriteBytes(path, *c.before);
        EXPECT_TRUE(settings.WriteSetting(c.section, c.key, c.value));
        EXPECT_EQ(ReadBytes(path), c.after);
        EXPECT_EQ(settings.ReadSetting(c.section, c.key, "dflt"), c.value);
    }
    // Nothing clears the host between the cases, so this covers all of them. The single file name
    // shows that no temporary file was left.
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(host.quits, 0);
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"Cardwrt2.ini"});
}

TEST_F(SettingsTest, SeveralKeysInOneReplacement) {
    WriteBytes(path, "[Global]\r\nCurrent=2\r\n");
    // Current is rewritten in place and the new keys follow it. AnnStats and annstats are the same
    // key, so the later value -1 wins under the first spelling.
    EXPECT_TRUE(settings.WriteSettings(
        "Global", {{"Players", "1"}, {"Current", "1"}, {"AnnStats", "0"}, {"annstats", "-1"}}));
    EXPECT_EQ(ReadBytes(path), "[Global]\r\nCurrent=1\r\nPlayers=1\r\nAnnStats=-1\r\n");
    // One key the file cannot hold stops them all.
    EXPECT_FALSE(settings.WriteSettings("Global", {{"Players", "2"}, {"A=B", "1"}}));
    EXPECT_EQ(ReadBytes(path), "[Global]\r\nCurrent=1\r\nPlayers=1\r\nAnnStats=-1\r\n");
    EXPECT_EQ(host.quits, 1);
}

TEST_F(SettingsTest, DeletesOneKey) {
    WriteBytes(path, "[A]\r\nk=1\r\nj=2\r\n[B]\r\nk=3\r\n");
    // Section and key are matched without regard to case, and k in [B] stays. Deleting a missing
    // key changes nothing, and deleting from a missing file does not create one.
    settings.DeleteSettingKey("a", "K");
    EXPECT_EQ(ReadBytes(path), "[A]\r\nj=2\r\n[B]\r\nk=3\r\n");
    settings.DeleteSettingKey("A", "missing");
    EXPECT_EQ(ReadBytes(path), "[A]\r\nj=2\r\n[B]\r\nk=3\r\n");
    std::filesystem::remove(path);
    settings.DeleteSettingKey("A", "j");
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(FolderNames(), std::vector<std::string>{});
}

TEST_F(SettingsTest, WritesNumbersAndFlagsInPlainDecimal) {
    // The value needs more than 32 bits, so WriteInt must not narrow it. A flag is stored as -1
    // for true and 0 for false.
    EXPECT_TRUE(settings.WriteInt("A", "Neg", -1234567890123LL));
    EXPECT_TRUE(settings.WriteInt("A", "Pos", 42));
    EXPECT_TRUE(settings.WriteFlag("A", "On", true));
    EXPECT_TRUE(settings.WriteFlag("A", "Off", false));
    EXPECT_EQ(ReadBytes(path), "[A]\r\nNeg=-1234567890123\r\nPos=42\r\nOn=-1\r\nOff=0\r\n");
    EXPECT_EQ(settings.ReadInt16("A", "On", 0), -1);
    EXPECT_EQ(settings.ReadInt32("A", "Pos", 0), 42);
    EXPECT_EQ(settings.ReadInt16("A", "Missing", 3), 3);
    EXPECT_EQ(settings.ReadInt32("A", "Missing", -70000), -70000);
}

struct NumberCase {
    const char* text;
    int16_t as16;
    int32_t as32;
};

TEST(NumberRule, LeadingNumberRoundedHalfToEvenAndClamped) {
    // Reading stops at the first character that does not fit a plain decimal, so 1e3 gives 1.
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4. Clamping comes after rounding:
    // 32767.5 becomes 32768, which fits 32 bits but is cut to 32767 in 16. The lowest value is
    // spelled -2147483647 - 1 because 2147483648 does not fit a 32-bit int before the minus
    // applies.
    const NumberCase cases[] = {
        {"", 0, 0},
        {"abc", 0, 0},
        {"  42", 42, 42},
        {"\t-3", -3, -3},
        {"+7", 7, 7},
        {"-7", -7, -7},
        {"12abc", 12, 12},
        {"1 2", 1, 1},
        {"- 5", 0, 0},
        {"1e3", 1, 1},
        {"5.", 5, 5},
        {"0.5", 0, 0},
        {"1.5", 2, 2},
        {"2.5", 2, 2},
        {"3.5", 4, 4},
        {"-2.5", -2, -2},
        {"-3.5", -4, -4},
        {"2.50001", 3, 3},
        {"2.4999", 2, 2},
        {".6", 1, 1},
        {"-.6", -1, -1},
        {"40000", 32767, 40000},
        {"-40000", -32768, -40000},
        {"32767.5", 32767, 32768},
        {"2147483648", 32767, 2147483647},
        {"-2147483649", -32768, -2147483647 - 1},
        {"99999999999999999999999999999", 32767, 2147483647},
        {"-99999999999999999999999999999.9", -32768, -2147483647 - 1},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ToInt16(c.text), c.as16);
        EXPECT_EQ(ToInt32(c.text), c.as32);
    }
}

// An empty folder gives the bare name; adding a slash there would turn it into a path from the
// root.
TEST(JoinPathRule, OneSlashBetweenFolderAndName) {
    EXPECT_EQ(JoinPath("/opt/cw", "Cardwrt2.ini"), "/opt/cw/Cardwrt2.ini");
    EXPECT_EQ(JoinPath("/opt/cw/", "Cardwrt2.ini"), "/opt/cw/Cardwrt2.ini");
    EXPECT_EQ(JoinPath("/", "Cardwrt2.ini"), "/Cardwrt2.ini");
    EXPECT_EQ(JoinPath("", "Cardwrt2.ini"), "Cardwrt2.ini");
}

// Failures that also happen for root, for whom permission bits do not stop a write.
TEST_F(SettingsTest, FailedWriteReportsQuitsAndKeepsTheFile) {
    const std::string before = "[Global]\r\nPlayers=2\r\n";
    struct FailCase {
        const char* what;
        std::string key;
    };
    // Each key would change its meaning once stored. A=B with value 9 gives the line A=B=9, which
    // reads back as key A with value B=9; the other two lines would not be read as keys.
    const FailCase cases[] = {
        {"key the file cannot hold", "A=B"},
        {"key that would read as a comment", ";A"},
        {"key that would read as a section", "[A"},
    };
    for (const FailCase& c : cases) {
        SCOPED_TRACE(c.what);
        host.messages.clear();
        host.quits = 0;
        WriteBytes(path, before);
        EXPECT_FALSE(settings.WriteSetting("Global", c.key, "9"));
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, "Ini File error");
        EXPECT_EQ(host.messages[0].title, "Error");
        EXPECT_EQ(host.messages[0].icon, Icon::Stop);
        EXPECT_EQ(host.messages[0].buttons, Buttons::Ok);
        EXPECT_EQ(host.quits, 1);
        EXPECT_EQ(ReadBytes(path), before);
    }
}

TEST_F(SettingsTest, FailedWriteWhenTheFolderIsAFile) {
    // No file can be created below a regular file, whatever the user's rights. The counts of 1
    // also show that the failed read before the write reported nothing.
    WriteBytes(folder.Path("blocker"), "not a folder");
    SettingsFile blocked(folder.Path("blocker/Cardwrt2.ini"), &host);
    EXPECT_EQ(blocked.ReadSetting("Global", "Players", "0"), "0");
    EXPECT_FALSE(blocked.WriteInt("Global", "Players", 1));
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.quits, 1);
    EXPECT_EQ(ReadBytes(folder.Path("blocker")), "not a folder");
}

TEST_F(SettingsTest, UnreadableFileIsNeverReplaced) {
    // A directory in the file's place exists but cannot be read as a file. The write must stop
    // there, because replacing what it could not read would lose the contents.
    std::filesystem::create_directory(path);
    EXPECT_EQ(settings.ReadSetting("Global", "Players", "0"), "0");
    EXPECT_FALSE(settings.WriteInt("Global", "Players", 1));
    EXPECT_EQ(host.quits, 1);
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

}  // namespace
}  // namespace cw

namespace cw {
namespace {

// Files changed behind the program's back, in the ways an editor or another copy changes them.
TEST_F(SettingsTest, EveryReadSeesTheFileAsItIsOnTheDisk) {
    // The edits keep the file's size where they can, so a copy held in memory and checked by size
    // and time would give old values.
    WriteBytes(path, "[A]\r\nk=1\r\n");
    EXPECT_EQ(settings.ReadSetting("A", "k", "d"), "1");
    // Same size, same file, at once: within one tick of the file system's clock.
    WriteBytes(path, "[A]\r\nk=2\r\n");
    EXPECT_EQ(settings.ReadSetting("A", "k", "d"), "2");
    EXPECT_TRUE(settings.WriteInt("A", "j", 5));
    WriteBytes(path, "[A]\r\nk=3\r\nj=5\r\n");
    EXPECT_EQ(settings.ReadSetting("A", "k", "d"), "3");
    // Replaced by another file.
    WriteBytes(path + ".new", "[A]\r\nk=4\r\n");
    std::filesystem::rename(path + ".new", path);
    EXPECT_EQ(settings.ReadSetting("A", "j", "d"), "d");
    // The write has to start from the replaced file: k=4 is kept, and the j=5 written earlier does
    // not return.
    EXPECT_TRUE(settings.WriteInt("A", "j", 6));
    EXPECT_EQ(ReadBytes(path), "[A]\r\nk=4\r\nj=6\r\n");
    std::filesystem::remove(path);
    EXPECT_EQ(settings.ReadSetting("A", "k", "d"), "d");
    EXPECT_TRUE(settings.WriteInt("A", "k", 7));
    EXPECT_EQ(ReadBytes(path), "[A]\r\nk=7\r\n");
}

TEST_F(SettingsTest, ABatchReachesTheFileInOneReplacementAtItsEnd) {
    WriteBytes(path, "[Global]\r\nCardBack=3\r\n[Klondike]\r\nAnnWins=1\r\n");
    const std::string before = ReadBytes(path).value();
    {
        // Until the outer batch ends, writes and deletes are held back, and reads inside it see
        // them. Ending the inner batch succeeds but does not touch the disk.
        SettingsBatch batch(settings);
        EXPECT_TRUE(settings.WriteInt("Klondike", "AnnWins", 2));
        EXPECT_TRUE(settings.WriteInt("Global", "CardBack", 5));
        EXPECT_TRUE(settings.WriteInt("Yukon", "AnnLosses", 1));
        // Cancels the 5 just written as well as the 3 in the file, so [Global] ends up without
        // keys but keeps its header.
        settings.DeleteSettingKey("Global", "CardBack");
        {
            SettingsBatch inner(settings);
            EXPECT_TRUE(settings.WriteInt("Klondike", "AnnWins", 3));
            EXPECT_TRUE(inner.End());
        }
        // Reads inside see what was asked for; the disk has none of it yet.
        EXPECT_EQ(settings.ReadInt32("Klondike", "AnnWins", 0), 3);
        EXPECT_EQ(settings.ReadSetting("Global", "CardBack", "d"), "d");
        EXPECT_EQ(ReadBytes(path), before);
        EXPECT_EQ(FolderNames(), std::vector<std::string>{"Cardwrt2.ini"});
        EXPECT_TRUE(batch.End());
    }
    EXPECT_EQ(ReadBytes(path), "[Global]\r\n[Klondike]\r\nAnnWins=3\r\n[Yukon]\r\nAnnLosses=1\r\n");
    EXPECT_TRUE(host.messages.empty());
}

// A refused key in a batch keeps what was asked for before it, as separate writes would.
TEST_F(SettingsTest, AFailureInABatchKeepsTheEarlierWrites) {
    {
        // End is not called here, so leaving the scope must write what is pending. Unlike one
        // WriteSettings call, a batch keeps the writes accepted before the refused one.
        SettingsBatch batch(settings);
        EXPECT_TRUE(settings.WriteInt("A", "k", 1));
        EXPECT_FALSE(settings.WriteInt("A", "x=y", 2));
    }
    EXPECT_EQ(ReadBytes(path), "[A]\r\nk=1\r\n");
    EXPECT_EQ(host.quits, 1);
}

}  // namespace
}  // namespace cw

#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>

namespace cw {
namespace {

// Root writes anything, so the player who protected the file is played by an unprivileged
// child process. Its exit code counts the checks that failed.
TEST(SettingsAccess, AFileTheUserMayNotWriteIsNotReplaced) {
    test::TempFolder folder;
    // The folder lets anyone replace the file; only the file's own bits protect it.
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0777), 0);
    const std::string path = folder.Path("Cardwrt2.ini");
    const std::string before = "[Global]\r\nPlayers=1\r\n";
    WriteBytes(path, before);
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    // The child reports through its exit code, since EXPECT failures recorded in its own memory
    // would never reach the parent. It leaves with _exit, which runs no destructors, so its copy
    // of folder is not torn down while the parent still needs it.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group must change first, because after setuid the process no longer has the right to
        // change it. Exit code 100 cannot be mistaken for failed checks, of which there are eight.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(100);
        test::ScriptedHost host;
        SettingsFile settings(path, &host);
        int failed = 0;
        failed += settings.ReadSetting("Global", "Players", "") != "1";
        // WriteInt returns true on success, which is the failure here, so it adds 1.
        failed += settings.WriteInt("Global", "Players", 2);
        failed += host.messages.size() != 1;
        if (!host.messages.empty()) {
            const test::ShownMessage& m = host.messages[0];
            failed += m.text != "Ini File error" || m.title != "Error" || m.icon != Icon::Stop ||
                      m.buttons != Buttons::Ok;
            failed += m.detail != "Could not write " + path +
                                      ": permission denied: the file or its folder may not be "
                                      "written.";
        }
        failed += host.quits != 1;
        failed += ReadBytes(path) != before;
        failed += std::distance(std::filesystem::directory_iterator(folder.Path()),
                                std::filesystem::directory_iterator()) != 1;
        ::_exit(failed);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child ended by a signal has no exit code, so this must hold before the code is read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadBytes(path), before);
}

TEST_F(SettingsTest, EveryIniFileErrorNamesTheFileAndTheReason) {
    WriteBytes(folder.Path("blocker"), "not a folder");
    const std::string missing = folder.Path("gone/Cardwrt2.ini");
    const std::string blocked = folder.Path("blocker/Cardwrt2.ini");
    struct DetailCase {
        const char* what;
        std::string path;
        std::string key;
        std::string detail;
    };
    // Both a missing folder and a regular file in the folder's place are reported as a missing
    // folder.
    const DetailCase cases[] = {
        {"missing folder", missing, "Players",
         "Could not write " + missing + ": its folder is missing."},
        {"folder is a file", blocked, "Players",
         "Could not write " + blocked + ": its folder is missing."},
        {"key it cannot hold", path, "A=B",
         "Could not write " + path + ": the key \"A=B\" in [Global] cannot be stored in it."},
    };
    for (const DetailCase& c : cases) {
        SCOPED_TRACE(c.what);
        host.messages.clear();
        SettingsFile settings(c.path, &host);
        EXPECT_FALSE(settings.WriteInt("Global", c.key, 1));
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, "Ini File error");
        EXPECT_EQ(host.messages[0].detail, c.detail);
    }
    // The path exists but is a directory, so the detail carries the system's own reason in
    // brackets.
    std::filesystem::create_directory(folder.Path("dir.ini"));
    SettingsFile unreadable(folder.Path("dir.ini"), &host);
    host.messages.clear();
    EXPECT_FALSE(unreadable.WriteInt("Global", "Players", 1));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].detail, "Could not write " + folder.Path("dir.ini") +
                                           ": it exists but cannot be read (Is a directory).");
    // Called directly with error codes, so neither a full disk nor a read-only file system is
    // needed. EROFS gives the same words as a refused permission.
    EXPECT_EQ(WriteFailureDetail("/d/Cardwrt2.ini", ENOSPC),
              "Could not write /d/Cardwrt2.ini: the disk is full.");
    EXPECT_EQ(WriteFailureDetail("/d/Cardwrt2.ini", EROFS),
              "Could not write /d/Cardwrt2.ini: permission denied: the file or its folder may not "
              "be written.");
}

}  // namespace
}  // namespace cw
