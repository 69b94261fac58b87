#include "store/saved_game_values.h"

#include <gtest/gtest.h>

#include <optional>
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

// Keys of the newer form vouch through the saved game's history, and a reader of the older
// form finds no checksum of its kind in them.
TEST(SavedGameValues, NewerKeysVouchThroughTheHistory) {
    const uint32_t start = 0x12345678, redealt = 0x9abcdef0;
    auto file = [](uint32_t historyStart, size_t moves) {
        return SavedGameState{true, 0, {historyStart, moves}, 0x0badf00d};
    };
    const std::string number = DealNumberKeyText(4000000000u, std::vector<uint32_t>{start});
    const std::string both = DealNumberKeyText(2024, std::vector<uint32_t>{redealt, start});
    EXPECT_TRUE(number.starts_with("4000000000,"));
    struct NumberCase {
        std::string key;
        SavedGameState file;
        uint32_t believed;
    };
    std::string otherNumber = number;
    otherNumber.replace(0, 10, "4000000001");
    for (const NumberCase& c :
         {NumberCase{number, file(start, 0), 4000000000u},
          NumberCase{number, file(start, 99), 4000000000u}, NumberCase{number, file(redealt, 0), 0},
          NumberCase{both, file(start, 7), 2024}, NumberCase{both, file(redealt, 0), 2024},
          NumberCase{both, file(0x1111, 0), 0}, NumberCase{otherNumber, file(start, 0), 0},
          NumberCase{number, SavedGameState{}, 0},
          NumberCase{number + ",p00000000,p00000000", file(start, 0), 0},
          NumberCase{number.substr(0, number.size() - 1), file(start, 0), 0}}) {
        EXPECT_EQ(VouchedDealNumber(c.key, c.file), c.believed) << c.key;
        EXPECT_EQ(ParseSavedGameValue(c.key, c.file.fileChecksum), std::nullopt) << c.key;
    }
    EXPECT_TRUE(DealNumberKeyHolds(both, 2024, start));
    EXPECT_FALSE(DealNumberKeyHolds(both, 2025, start));

    const std::string time = GameTimeKeyText(754, 5, start, std::nullopt);
    const std::string afterRedeal = GameTimeKeyText(800, 0, redealt, start);
    EXPECT_EQ(time, "754,m5,p12345678");
    struct TimeCase {
        std::string key;
        SavedGameState file;
        std::optional<long long> believed;
    };
    for (const TimeCase& c :
         {TimeCase{time, file(start, 5), 754}, TimeCase{time, file(start, 9), 754},
          TimeCase{time, file(start, 4), std::nullopt},
          TimeCase{time, file(redealt, 9), std::nullopt},
          TimeCase{afterRedeal, file(redealt, 0), 800}, TimeCase{afterRedeal, file(start, 40), 800},
          TimeCase{"754,p12345678", file(start, 5), std::nullopt},
          TimeCase{"754,m5", file(start, 5), std::nullopt},
          TimeCase{"-1,m0,p12345678", file(start, 5), std::nullopt},
          TimeCase{"754,0badf00d", file(0, 0), 754}}) {
        EXPECT_EQ(VouchedGameTime(c.key, c.file), c.believed) << c.key;
    }
    EXPECT_EQ(ParseSavedGameValue(time, 0x0badf00d), std::nullopt);
}

TEST(SavedGameValues, TheTimeGoesWithItsSavedGame) {
    test::SessionFixture f;
    f.session->OpenTable(1);
    f.session->NewGame();
    const std::string key = "AnnGameTime";
    f.session->CloseDown(nullptr);
    std::string stored = f.Setting("Klondike", key);
    ASSERT_FALSE(stored.empty());
    SavedGameState state;
    f.Reopen();
    ASSERT_TRUE(f.session->OpenTable(1));
    ASSERT_TRUE(LoadSavedGame(f.table(), f.settings, f.app.dataFolder, "Ann", 1, &state));
    EXPECT_EQ(ReadGameTime(f.settings, "Klondike", "Ann", state), 0);
    // Another deal's saved game does not own it.
    state.history.start ^= 1;
    EXPECT_EQ(ReadGameTime(f.settings, "Klondike", "Ann", state), std::nullopt);

    ForgetSavedGame(f.table(), f.settings, f.app.dataFolder, "Ann", 1);
    EXPECT_EQ(f.Setting("Klondike", key), "");
    f.settings.WriteSetting("Klondike", key, stored);
    DeleteSavedGames(f.settings, f.app.dataFolder, "Ann", 1, std::vector<std::string>{"Klondike"});
    EXPECT_EQ(f.Setting("Klondike", key), "");
}

}  // namespace
}  // namespace cw
