#include "games/catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "games/dispatch.h"
#include "support/fixtures.h"
#include "support/numbered_deal.h"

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

// The selection window's groups, each with its games in the order of their buttons, which is
// also the order its random choice counts in.
TEST(Catalogue, EveryGameHasItsPlaceInOneSelectionGroup) {
    using enum SelectionGroup;
    const std::vector<std::pair<SelectionGroup, std::vector<int>>> groups = {
        {Klondike, {1, 2, 3, 5, 6, 8}}, {Canfield, {10, 9, 30}},
        {TwoDeck, {4, 7, 29, 13, 18}},  {Misc, {11, 12, 20, 21, 14, 23, 24, 25}},
        {LargeScreen, {15, 22, 27}},    {Simple, {16, 17, 19, 26, 28}},
    };
    std::set<int> listed;
    for (const auto& [group, games] : groups) {
        SCOPED_TRACE(static_cast<int>(group));
        EXPECT_EQ(GroupGames(group), games);
        for (size_t k = 0; k < games.size(); ++k) {
            EXPECT_EQ(FindGame(games[k])->place, static_cast<int>(k) + 1) << games[k];
            listed.insert(games[k]);
        }
    }
    EXPECT_EQ(listed.size(), static_cast<size_t>(GameCount));
}

TEST(Catalogue, ButtonCaptionsAreTheNamesAndHelpTopicsFollowTheNumbers) {
    for (const GameRecord& g : Games()) {
        SCOPED_TRACE(g.name);
        EXPECT_STREQ(g.caption, g.number == 19 ? "5 Piles" : g.name);
        EXPECT_EQ(g.helpTopic, 1100 + g.number);
        EXPECT_EQ(GameHelpTopic(g.number), g.helpTopic);
    }
    EXPECT_EQ(GameHelpTopic(0), 0);
    EXPECT_EQ(GameHelpTopic(GameCount + 1), 0);
}

// A game said to deal every card face up does so, and every other leaves one face down, on
// any deal.
TEST(Catalogue, AllFaceUpIsWhatFreshDealsShow) {
    for (const GameRecord& g : Games()) {
        for (uint32_t number : {1u, 2u, 40000u}) {
            test::NumberedDeal deal(g.number, number);
            bool allUp = true;
            for (int card = 1; card <= deal.table.CardTotal; ++card)
                allUp = allUp && deal.table.Lib.GetCardStatus(card);
            EXPECT_EQ(g.allFaceUp, allUp) << g.name << ", deal " << number;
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
