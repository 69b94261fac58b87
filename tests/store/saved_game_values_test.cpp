#include "store/saved_game_values.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "store/player_keys.h"
#include "store/saved_games.h"
#include "support/session_fixture.h"

namespace cw {
namespace {

TEST(PlayerKeys, NoSuffixEndsWithAnother) {
    auto lower = [](std::string_view s) {
        std::string out(s);
        for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    for (std::string_view a : PlayerSuffixes)
        for (std::string_view b : PlayerSuffixes) {
            if (a == b) continue;
            std::string la = lower(a), lb = lower(b);
            EXPECT_FALSE(la.size() > lb.size() && la.ends_with(lb)) << a << " ends with " << b;
        }
}

TEST(SavedGameValues, AValueReadsBackOnlyWithItsFilesChecksum) {
    const uint32_t crc = 0x0badf00d;
    EXPECT_EQ(SavedGameValueText(12345, crc), "12345,0badf00d");
    EXPECT_EQ(ParseSavedGameValue("12345,0badf00d", crc), 12345);
    for (const char* damaged : {"12345,0badf00e", "12345", ",0badf00d", "12x45,0badf00d",
                                "12345,badf00d", "12345,0badf00dd", ""})
        EXPECT_EQ(ParseSavedGameValue(damaged, crc), std::nullopt) << damaged;
}

TEST(SavedGameValues, TheTimeGoesWithItsSavedGameFile) {
    test::SessionFixture f;
    Table& t = f.table();
    f.session->OpenTable(1);
    f.session->NewGame();
    const std::string path = SavedGamePath(f.app.dataFolder, 1, 1);
    const std::string key = "AnnGameTime";
    f.session->CloseDown(nullptr);
    std::string stored = f.Setting("Klondike", key);
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(ReadSavedGameValue(f.settings, "Klondike", key, path), 0);

    // A file changed behind the program's back no longer owns the value.
    { std::ofstream(path, std::ios::app) << "1 2 3\r\n"; }
    EXPECT_EQ(ReadSavedGameValue(f.settings, "Klondike", key, path), std::nullopt);

    ForgetSavedGame(t, f.settings, f.app.dataFolder, "Ann", 1);
    EXPECT_EQ(f.Setting("Klondike", key), "");
    f.settings.WriteSetting("Klondike", key, stored);
    DeleteSavedGames(f.settings, f.app.dataFolder, "Ann", 1, std::vector<std::string>{"Klondike"});
    EXPECT_EQ(f.Setting("Klondike", key), "");
}

}  // namespace
}  // namespace cw
