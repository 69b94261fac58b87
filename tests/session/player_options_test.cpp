/*
 * Checks that a player's choices reach the settings file under that player's keys and come back in
 * the next session. Some are stored in the game's own section and others under "Global", while
 * table colours live in an array indexed by game number that the application shares with its
 * sessions.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/silent_table.h"
#include "games/catalogue.h"
#include "games/dispatch.h"
#include "session/game_options.h"
#include "session/view_options.h"
#include "store/player_keys.h"
#include "support/session_fixture.h"

namespace cw {
namespace {

using test::SessionFixture;

// An option without a key of its own would be dropped from the settings file without a word.
TEST(PlayerOptions, EveryOptionOfEveryGameHasAPlayerKey) {
    for (int game = 1; game <= GameCount; ++game) {
        SilentTable s;
        s.table.GameSection = GameName(game);
        SetUpGame(s.table, game);
        // The names come from each table after its set-up, so an option added to a game is checked
        // without a list to update here.
        for (const auto& [name, value] : GameOptionValues(s.table))
            EXPECT_NE(keys::GameOption(name), nullptr) << GameName(game) << ": " << name;
    }
}

TEST(PlayerOptions, ASessionKeepsItsOptionsUnderThePlayersKeys) {
    SessionFixture f;
    Session& s = *f.session;
    ASSERT_TRUE(s.OpenTable(1));
    const bool autoPlay = s.table.AutoPlay;
    s.ToggleAutoPlay();
    f.app.backColors[1] = 0x123456;
    ASSERT_TRUE(s.SaveGameOptions());
    // Unlike the two changes above, these toggles get no SaveGameOptions call: each has to write
    // its own key at once, as the checks before CloseDown show.
    s.ToggleAnimations();
    s.ToggleDropTargets();
    s.ToggleShowVerdict();
    s.ToggleWinnableOnly();

    // Switches are stored as "-1" for on and "0" for off, so AutoPlay that began on must now read
    // "0". The colour is stored in decimal, 0x123456 as "1193046".
    EXPECT_EQ(f.Setting("Klondike", "AnnAutoPlay"), autoPlay ? "0" : "-1");
    EXPECT_EQ(f.Setting("Klondike", "AnnBackColor"), std::to_string(0x123456));
    EXPECT_EQ(f.Setting("Global", "AnnAnimations"), "0");
    EXPECT_EQ(f.Setting("Global", "AnnDropTargets"), "0");
    // Klondike deals cards face down, so the verdict starts off there.
    EXPECT_EQ(f.Setting("Klondike", "AnnShowVerdict"), "-1");
    EXPECT_EQ(f.Setting("Klondike", "AnnWinnableOnly"), "-1");
    s.CloseDown(nullptr);

    // The colours outlive the session, so they are reset here; 0x123456 can then only return from
    // the settings file.
    f.app.backColors = DefaultBackColors();
    Session& again = f.Reopen();
    ASSERT_TRUE(again.OpenTable(1));
    EXPECT_EQ(again.table.AutoPlay, !autoPlay);
    EXPECT_EQ(again.BackColor(), 0x123456u);
    EXPECT_FALSE(again.table.Menu.mnuAnimations.checked);
    EXPECT_FALSE(again.table.Menu.mnuDropTargets.checked);
    EXPECT_TRUE(again.ShowVerdict());
    EXPECT_TRUE(again.WinnableOnly());
}

TEST(PlayerOptions, TheTableColourKeepsItsValueWhereNoneIsStored) {
    SessionFixture f;
    std::array<uint32_t, GameSlots> colours = DefaultBackColors();
    const std::array<uint32_t, GameSlots> builtIn = colours;
    ASSERT_TRUE(WriteTableColour(f.settings, "Ann", 22, 0xABCDEF, colours));
    EXPECT_EQ(colours[22], 0xABCDEFu);
    EXPECT_EQ(f.Setting("Spider", "AnnBackColor"), std::to_string(0xABCDEF));

    colours = builtIn;
    // Only game 22 has a stored colour. Game 1 has none, and GameSlots is one past the last slot.
    for (int game : {0, 1, 22, GameSlots}) ReadTableColour(f.settings, "Ann", game, colours);
    EXPECT_EQ(colours[22], 0xABCDEFu);
    // With slot 22 put back, comparing whole arrays proves that no other slot was changed.
    colours[22] = builtIn[22];
    EXPECT_EQ(colours, builtIn);
    // Out of range, nothing is touched.
    EXPECT_TRUE(WriteTableColour(f.settings, "Ann", GameSlots, 1, colours));
    // The write outside the array reported success, yet left the colours as they were.
    EXPECT_EQ(colours, builtIn);
}

}  // namespace
}  // namespace cw
