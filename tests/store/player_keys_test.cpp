/*
 * Checks that the typed accessors in keys:: agree with the settings file about where a player's
 * values live and how they are written, and that no code outside the store builds such a key by
 * itself. AllKeys() wraps the accessors in one uniform form, and the fixture's tests run the list
 * against a temporary file to check defaults, round trips and removal. The guard tests work on
 * source text instead: WithoutComments strips it, KeysFormedIn searches it line by line, and
 * KeysFormedOutsideStore feeds it the source folders. A new accessor needs a row in AllKeys() to
 * be covered.
 */
#include "store/player_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "store/players.h"
#include "store/settings.h"
#include "support/temp_folder.h"

namespace cw {
namespace {

// Gives values of different types one printable form, so that cases can be compared as strings.
// The bool branch must exist, since std::to_string would turn true into "1", and text gets
// quotation marks so that an empty value shows as "\"\"".
template <typename T>
std::string Show(const T& value) {
    if constexpr (std::is_same_v<T, bool>)
        return value ? "on" : "off";
    else if constexpr (std::is_same_v<T, std::string>)
        return "\"" + value + "\"";
    else
        return std::to_string(value);
}

// One accessor driven without knowing its type: the value it writes, and how a read looks.
struct KeyCase {
    std::string_view suffix;
    // The section the value must land in: "Global", or the game section used throughout these
    // tests.
    std::string section;
    // Takes the file and player at call time, so one case can be run against several files and
    // names.
    std::function<std::string(const SettingsFile&, std::string_view player)> read;
    std::function<bool(SettingsFile&, std::string_view player)> write;
    std::string byDefault;  // a read from an empty file
    std::string written;    // a read after the write
    std::string stored;     // the value's text in the file
};

constexpr const char* GameSection = "Spider";

// Setting is deduced from the first argument alone. The value is converted to that setting's own
// Value type, which lets a caller pass a plain 7 or a string literal.
template <typename Setting>
KeyCase Case(const Setting& setting, typename Setting::Value value, std::string byDefault,
             std::string written, std::string stored) {
    KeyCase c{setting.suffix,
              Setting::InGlobal ? "Global" : GameSection,
              {},
              {},
              std::move(byDefault),
              std::move(written),
              std::move(stored)};
    // The two kinds of setting have different signatures, and only those outside "Global" take a
    // section. The branch not chosen is never instantiated, so it need not compile for that
    // setting.
    if constexpr (Setting::InGlobal) {
        // The setting is captured by reference and must outlive the case, which the keys:: objects
        // do. The value to write is a parameter of Case, so the write function below captures it
        // by copy.
        c.read = [&setting](const SettingsFile& s, std::string_view p) {
            return Show(setting.Read(s, p));
        };
        c.write = [&setting, value](SettingsFile& s, std::string_view p) {
            return setting.Write(s, p, value);
        };
    } else {
        c.read = [&setting](const SettingsFile& s, std::string_view p) {
            return Show(setting.Read(s, GameSection, p));
        };
        c.write = [&setting, value](SettingsFile& s, std::string_view p) {
            return setting.Write(s, GameSection, p, value);
        };
    }
    return c;
}

// The expected texts are written out by hand, so a change to the stored form fails here. Switches
// are stored as -1 and 0. For the colour, 4278190335 - 4294967296 = -16776961 is the signed number
// with the same 32 bits.
const std::vector<KeyCase>& AllKeys() {
    static const std::vector<KeyCase> cases = {
        Case(keys::Saving, false, "on", "off", "0"),
        Case(keys::Stats, false, "on", "off", "0"),
        Case(keys::ScaleCards, false, "on", "off", "0"),
        Case(keys::ShowToolbar, false, "on", "off", "0"),
        Case(keys::ShowStatusLine, false, "on", "off", "0"),
        Case(keys::Animations, false, "on", "off", "0"),
        Case(keys::DropTargets, false, "on", "off", "0"),
        Case(keys::Save, true, "off", "on", "-1"),
        Case(keys::Wins, 7, "0", "7", "7"),
        Case(keys::Losses, 2147483647, "0", "2147483647", "2147483647"),
        // The top bit set: stored as the signed number it reads back from.
        Case(keys::BackColor, 0xFF0000FFu, "0", "4278190335", "-16776961"),
        Case(keys::AutoPlay, -1, "0", "-1", "-1"),
        Case(keys::KingOnly, -1, "0", "-1", "-1"),
        Case(keys::RuleType, 1, "0", "1", "1"),
        Case(keys::NumTrunk, 15, "13", "15", "15"),
        Case(keys::MaxShuffles, 0, "2", "0", "0"),
        Case(keys::ShowVerdict, true, "off", "on", "-1"),
        Case(keys::WinnableOnly, true, "off", "on", "-1"),
        Case(keys::DealNumber, "123,0badf00d", "\"\"", "\"123,0badf00d\"", "123,0badf00d"),
        Case(keys::GameTime, "61,0badf00d", "\"\"", "\"61,0badf00d\"", "61,0badf00d"),
    };
    return cases;
}

class PlayerKeysTest : public ::testing::Test {
protected:
    // Members are built in this order, and each depends on the one before: the path needs the
    // folder, and the settings need the path.
    test::TempFolder folder;
    std::string path = folder.Path("Cardwrt2.ini");
    SettingsFile settings{path, nullptr};
};

TEST_F(PlayerKeysTest, EveryKeyReadsItsDefaultFromAnEmptyFileAndRoundTrips) {
    for (const KeyCase& c : AllKeys()) {
        SCOPED_TRACE(std::string(c.suffix));
        // Each case starts without a file and then with an empty one, and both must give the
        // default. This also clears what the case before it wrote.
        std::filesystem::remove(path);
        EXPECT_EQ(c.read(settings, "Ann"), c.byDefault);
        test::WriteBytes(path, "");
        EXPECT_EQ(c.read(settings, "Ann"), c.byDefault);

        ASSERT_TRUE(c.write(settings, "Ann"));
        // A second object on the same path shows that the value reached the disk and is not just
        // remembered by the first.
        SettingsFile reread(path, nullptr);
        EXPECT_EQ(c.read(reread, "Ann"), c.written);
        // Reads the raw text past the accessor. A matching pair of mistakes in Read and Write
        // would still round-trip, but not give this text under this key.
        EXPECT_EQ(reread.ReadSetting(c.section, "Ann" + std::string(c.suffix), "<none>"), c.stored);
        // Another player, and the same key in another section, are not touched.
        EXPECT_EQ(c.read(reread, "Bob"), c.byDefault);
        // Picks the section the key does not belong in. "Global" switches over to the game section
        // and the other way round.
        const std::string other = c.section == "Global" ? GameSection : "Global";
        EXPECT_EQ(reread.ReadSetting(other, "Ann" + std::string(c.suffix), "<none>"), "<none>");
    }
}

TEST_F(PlayerKeysTest, EveryListedSuffixHasAnAccessorCase) {
    // Goes from the store's list to the cases, so a suffix added to PlayerSuffixes without a row
    // in AllKeys() is named in the failure.
    for (std::string_view suffix : PlayerSuffixes)
        EXPECT_TRUE(std::any_of(AllKeys().begin(), AllKeys().end(), [&](const KeyCase& c) {
            return c.suffix == suffix;
        })) << suffix;
}

// A name the file would trim reads back as another player's keys, so such a player's keys are
// neither read nor written.
TEST_F(PlayerKeysTest, APlayerWhoseKeysAreNotStoredReadsDefaultsAndWritesNothing) {
    for (const KeyCase& c : AllKeys()) ASSERT_TRUE(c.write(settings, "Bo"));
    const std::optional<std::string> before = test::ReadBytes(path);
    ASSERT_TRUE(before);
    for (const KeyCase& c : AllKeys()) {
        SCOPED_TRACE(std::string(c.suffix));
        // Proves that the file holds a value other than the default under "Bo". Without it, the
        // default read for " Bo" could simply come from a file without the key.
        ASSERT_EQ(c.read(settings, "Bo"), c.written);
        EXPECT_EQ(c.read(settings, " Bo"), c.byDefault);
        // Skipping such a player counts as success, so callers are not told of a failure; the byte
        // comparison at the end shows that nothing was stored.
        EXPECT_TRUE(c.write(settings, " Bo"));
    }
    EXPECT_EQ(test::ReadBytes(path), before);
}

TEST_F(PlayerKeysTest, RemovingAPlayerRemovesEveryKeyAnAccessorWrites) {
    for (const KeyCase& c : AllKeys()) {
        ASSERT_TRUE(c.write(settings, "Ann"));
        ASSERT_TRUE(c.write(settings, "Bob"));
    }
    Players players;
    // The three lists run in parallel, one entry per player, and must be kept at the same length.
    players.PlayerNames = {"Ann", "Bob"};
    players.PlayerSaving = {true, true};
    players.PlayerStats = {true, true};
    // Positions count from 1, so this removes Ann.
    ASSERT_TRUE(RemovePlayerKeys(players, settings, 1));
    for (const KeyCase& c : AllKeys()) {
        SCOPED_TRACE(std::string(c.suffix));
        EXPECT_EQ(c.read(settings, "Ann"), c.byDefault);
        EXPECT_EQ(c.read(settings, "Bob"), c.written);
    }
}

// A marker is set only by -1; a flag is off only at 0.
TEST_F(PlayerKeysTest, FlagsAndMarkersReadDamagedValuesByTheirOwnRule) {
    struct Stored {
        const char* text;
        bool flag;
        bool marker;
    };
    // "-1.2" counts as -1 for both readings. "1" separates the two rules: it turns a flag on,
    // since it is not 0, but does not set a marker, since it is not -1.
    for (const Stored& s :
         {Stored{"-1", true, true}, Stored{"0", false, false}, Stored{"1", true, false},
          Stored{"-1.2", true, true}, Stored{"junk", false, false}, Stored{"", false, false}}) {
        SCOPED_TRACE(s.text);
        test::WriteBytes(path, std::string("[Spider]\r\nAnnShowVerdict=") + s.text +
                                   "\r\nAnnSave=" + s.text + "\r\n");
        // The default passed is true, yet "junk" and an empty value must read as off. A value that
        // is present but unreadable counts as 0 and does not fall back to the default.
        EXPECT_EQ(keys::ShowVerdict.Read(settings, GameSection, "Ann", true), s.flag);
        EXPECT_EQ(keys::Save.Read(settings, GameSection, "Ann"), s.marker);
    }
}

TEST(PlayerKeys, GameOptionsAreFoundByTheirNamesOnly) {
    for (const keys::GameOptionKey* option :
         {&keys::AutoPlay, &keys::KingOnly, &keys::RuleType, &keys::NumTrunk, &keys::MaxShuffles})
        EXPECT_EQ(keys::GameOption(option->suffix), option) << option->suffix;
    // Covers a setting that is no game option, an empty name, a difference in case and a name with
    // a letter too many. Each must give null.
    for (std::string_view other : {"BackColor", "Wins", "", "autoplay", "AutoPlayX"})
        EXPECT_EQ(keys::GameOption(other), nullptr) << other;
}

// The program's source without its comments, so that a comment may name a key.
std::string WithoutComments(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // Walks the text once, with i at the start of a comment, a literal or an ordinary character in
    // each round.
    for (size_t i = 0; i < text.size();) {
        if (text.compare(i, 2, "//") == 0) {
            while (i < text.size() && text[i] != '\n') ++i;
        } else if (text.compare(i, 2, "/*") == 0) {
            size_t end = text.find("*/", i + 2);
            // Newlines inside a block comment are kept so that later lines keep their numbers. An
            // unclosed comment gives npos as its end, and the minimum holds the loop to the text.
            for (size_t j = i; j < std::min(end, text.size()); ++j)
                if (text[j] == '\n') out += '\n';
            i = end == std::string::npos ? text.size() : end + 2;
        } else if (text[i] == '"' ||
                   (text[i] == '\'' &&
                    (i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1]))))) {
            const char quote = text[i];
            out += text[i++];
            while (i < text.size() && text[i] != quote && text[i] != '\n') {
                // Copies the backslash and lets the next line copy the character after it, so an
                // escaped quotation mark does not end the literal.
                if (text[i] == '\\' && i + 1 < text.size()) out += text[i++];
                out += text[i++];
            }
            if (i < text.size()) out += text[i++];
        } else {
            out += text[i++];
        }
    }
    return out;
}

// Where a file outside the store forms a per-player key itself: the key builder, an accessor's
// key name, the suffix lists, or a suffix as a string. A game option's name is also its option's
// name everywhere else, so only that name joined with "+" counts.
std::vector<std::string> KeysFormedIn(const std::string& file, const std::string& text) {
    // Holds every suffix, while others leaves out the names of game options. The pattern accepts
    // the narrower list as a bare string and the full one only next to a "+".
    std::string alternatives;
    std::string others;
    for (std::string_view suffix : PlayerSuffixes) {
        alternatives += (alternatives.empty() ? "" : "|") + std::string(suffix);
        if (!keys::GameOption(suffix)) others += (others.empty() ? "" : "|") + std::string(suffix);
    }
    // A quoted suffix must fill the whole literal, so "Saved" is no match for a suffix "Save".
    // "AutoPlay" alone in a menu entry passes, but player + "AutoPlay" is caught, and so is a
    // suffix on the left of the "+".
    const std::regex formed(
        "\\bPlayerKey\\s*\\(|\\bkeys::\\w+\\s*\\.\\s*Key\\s*\\(|\\b(Player|SavedGame)Suffixes\\b|"
        "\"(" +
        others + ")\"|\\+\\s*\"(" + alternatives + ")\"|\"(" + alternatives + ")\"\\s*\\+");
    std::vector<std::string> found;
    std::istringstream lines(WithoutComments(text));
    std::string line;
    // Numbers from 1, and adds at most one entry for a line however many matches it has.
    for (int number = 1; std::getline(lines, line); ++number)
        if (std::regex_search(line, formed))
            found.push_back(file + ":" + std::to_string(number) + ": " + line);
    return found;
}

std::vector<std::string> KeysFormedOutsideStore(const std::filesystem::path& root) {
    std::vector<std::string> found;
    // The store is left out on purpose, as forming these keys is its task.
    for (const char* folder : {"app", "core", "games", "session", "solver", "ui"}) {
        std::error_code ec;
        // The error code is tested first, so a folder that cannot be opened is passed over without
        // an exception, and a failed step ends that folder's walk.
        for (auto it = std::filesystem::recursive_directory_iterator(root / folder, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            const std::string ext = it->path().extension().string();
            if (!it->is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(it->path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            auto more =
                KeysFormedIn(std::filesystem::relative(it->path(), root).string(), text.str());
            found.insert(found.end(), more.begin(), more.end());
        }
    }
    return found;
}

TEST(PlayerKeysGuard, TheGuardFindsEveryWayOfFormingAKey) {
    // Keeps the pattern honest: each line holds one forbidden form and must be reported, otherwise
    // the scan of the real sources could pass by finding nothing.
    for (const char* line : {
             "auto k = PlayerKey(name, \"Wins\");",
             "auto k = PlayerKey (name, suffix);",
             "s.ReadInt16(section, keys::Wins.Key(player), 0);",
             "for (auto s : PlayerSuffixes) {}",
             "for (auto s : SavedGameSuffixes) {}",
             "const char* const Suffix = \"BackColor\";",
             "s.WriteFlag(\"Global\", name + \"ShowVerdict\", on);",
             "s.ReadInt16(section, player + \"AutoPlay\", 0);",
             "std::string k = \"NumTrunk\" + std::string(\"\");",
         })
        EXPECT_EQ(KeysFormedIn("planted.cpp", line).size(), 1u) << line;
    // Lines that look similar but must pass: accessor use, option names standing alone, keys named
    // in comments, and "//" inside a literal.
    for (const char* line : {
             "keys::Wins.Read(settings, section, player);",
             "MenuEntry mnuAuto{false, true, false, \"AutoPlay\"};",
             "bool flag = *name == \"AutoPlay\" || *name == \"KingOnly\";",
             "// the player's \"BackColor\" key, built by PlayerKey(name, suffix)",
             "/* PlayerKey(a, b) */ int x = 0;",
             "QString s = \"Saved\";",
             "const char* url = \"http://x\"; int y = 0;",
         })
        EXPECT_TRUE(KeysFormedIn("clean.cpp", line).empty()) << line;
}

TEST(PlayerKeysGuard, NoKeyIsFormedOutsideTheStore) {
    const std::filesystem::path root = CARDWRIGHT_SOURCE_DIR;
    // A wrong root would give an empty result and pass, so a known folder has to be there first.
    ASSERT_TRUE(std::filesystem::is_directory(root / "session"));
    const std::vector<std::string> found = KeysFormedOutsideStore(root);
    std::string list;
    for (const std::string& f : found) list += "\n  " + f;
    EXPECT_TRUE(found.empty()) << "per-player keys formed outside store/:" << list;
}

}  // namespace
}  // namespace cw
