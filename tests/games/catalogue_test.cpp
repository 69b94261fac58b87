#include "games/catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "games/dispatch.h"
#include "support/fixtures.h"

namespace cw {
namespace {

TEST(Catalogue, RecordsAreInGameNumberOrderWithUniqueNames) {
    std::set<std::string> names;
    for (size_t i = 0; i < Games().size(); ++i) {
        const GameRecord& g = Games()[i];
        EXPECT_EQ(g.number, static_cast<int>(i) + 1);
        EXPECT_TRUE(names.insert(g.name).second) << g.name;
        EXPECT_EQ(GameNumberByName(g.name), g.number);
    }
    EXPECT_EQ(GameNumberByName("Solitaire"), 0);
    EXPECT_STREQ(GameName(19), "Five Piles");
}

TEST(Catalogue, PileRangesLieInsideEachGame) {
    for (const GameRecord& g : Games()) {
        SCOPED_TRACE(g.name);
        const GameConfig& c = g.config;
        EXPECT_LE(c.pileTotal, MaxPiles);
        EXPECT_TRUE(c.cardTotal == 52 || c.cardTotal == 104);
        EXPECT_GE(c.firstTableau, 1);
        EXPECT_LE(c.firstTableau, c.lastTableau);
        EXPECT_LE(c.lastTableau, c.pileTotal);
        if (c.firstFoundation != 0) {
            EXPECT_LE(c.firstFoundation, c.lastFoundation);
            EXPECT_LE(c.lastFoundation, c.pileTotal);
            EXPECT_GT(c.firstFoundation, c.lastTableau);
        } else {
            EXPECT_EQ(c.lastFoundation, 0);
        }
        for (int pile : {c.stockPile, c.wastePile, c.reservePile}) {
            EXPECT_GE(pile, 0);
            EXPECT_LE(pile, c.pileTotal);
        }
    }
}

// Every option a game keeps in the settings file is one the player can change in its menu,
// except the fixed values of Storehouse, Duke, St. Helena and Strategy, which have no key.
TEST(Catalogue, OptionKeysMatchVisibleMenus) {
    for (const GameRecord& g : Games()) {
        SCOPED_TRACE(g.name);
        EXPECT_EQ(g.options.keys, g.options.menus);
        bool hasRules = (g.options.menus & Option::RuleType) != 0;
        EXPECT_EQ(hasRules, g.options.ruleCaptions[0] != nullptr);
    }
}

TEST(Catalogue, SetUpShowsOnlyTheGamesEntries) {
    struct Case {
        int game;
        bool autoPlay, king, rules, trunk, shuffles, reDeal;
        const char* rule0;
    };
    const Case cases[] = {
        {1, true, true, true, false, false, false, "1 card deal"},
        {5, false, false, true, false, false, false, "Regular Spiderette"},
        {8, false, true, false, false, false, false, nullptr},
        {16, false, false, false, false, false, false, nullptr},
        {21, true, false, false, true, true, false, nullptr},
        {26, false, false, true, false, false, true, "Drag and drop"},
    };
    for (const Case& c : cases) {
        test::TestTable tt;
        Table& t = tt.table;
        SCOPED_TRACE(c.game);
        EXPECT_TRUE(SetUpGame(t, c.game));
        EXPECT_EQ(t.Menu.mnuAuto.visible, c.autoPlay);
        EXPECT_EQ(t.Menu.mnuKing.visible, c.king);
        EXPECT_EQ(t.Menu.mnuRules.visible, c.rules);
        EXPECT_EQ(t.Menu.mnuTrunk.visible, c.trunk);
        EXPECT_EQ(t.Menu.mnuShuffles.visible, c.shuffles);
        EXPECT_EQ(t.Menu.cmdReDeal.visible, c.reDeal);
        if (c.rule0) {
            EXPECT_EQ(t.Menu.mnuRuleType[0].caption, c.rule0);
        }
    }
}

TEST(Catalogue, LargeTablesNeedAnEightHundredPixelScreen) {
    struct Case {
        int screenWidth;
        bool ok;
        int width, height;
    };
    for (const Case& c : {Case{1024, true, 840, 640}, Case{800, true, 790, 550},
                          Case{799, false, 790, 550}, Case{640, false, 790, 550}}) {
        for (int game : {15, 22, 27}) {
            test::TestTable tt;
            tt.host.screen = {c.screenWidth, 600};
            tt.table.GameSection = GameName(game);
            EXPECT_EQ(SetUpGame(tt.table, game), c.ok);
            EXPECT_EQ(tt.host.table.width, c.width);
            EXPECT_EQ(tt.host.table.height, c.height);
            if (!c.ok) {
                ASSERT_EQ(tt.host.messages.size(), 1u);
                EXPECT_EQ(tt.host.messages[0].title, "Sorry!");
                EXPECT_EQ(tt.host.messages[0].text,
                          std::string(GameName(game)) +
                              " requires a screen resolution of at least 800 x 600.  Use your "
                              "desktop's display settings to change your resolution.");
            }
        }
    }
}

TEST(Catalogue, GameWithoutFoundationsHasAnEmptyFoundationRange) {
    test::TestTable tt;
    SetUpGame(tt.table, 5);
    EXPECT_EQ(tt.table.FirstFoundation, 0);
    EXPECT_EQ(tt.table.LastFoundation, 0);
}

}  // namespace
}  // namespace cw
