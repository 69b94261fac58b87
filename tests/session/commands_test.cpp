/*
 * Checks the command that prints a numbered deal as text. The printed piles are compared with
 * those a session deals for the same number, then the heading's option list and the refusals are
 * compared with fixed texts. An accepted call gives status 0 and its text in out, a refused one
 * status 2 and a message in err.
 */
#include "session/commands.h"

#include <gtest/gtest.h>

#include <string>

#include "core/card_text.h"
#include "support/fixtures.h"
#include "support/session_fixture.h"

namespace cw {
namespace {

// If there is no line break, find gives npos, adding 1 wraps to 0, and the whole text comes back.
std::string AfterHeading(const std::string& text) {
    return text.substr(text.find('\n') + 1);
}

// The printed deal is the one a table window deals for that number.
TEST(PrintDeal, ShowsTheDealATableDealsForTheNumber) {
    for (int game : {1, 5, 11, 16, 21, 22, 23, 26, 27}) {
        SCOPED_TRACE(game);
        test::SessionFixture f;
        ASSERT_TRUE(f.session->OpenTable(game));
        f.session->DealNumbered(86000001);
        CommandOutput printed = PrintDeal(game, 86000001, {});
        ASSERT_EQ(printed.status, 0) << printed.err;
        EXPECT_EQ(AfterHeading(printed.out), PilesText(f.table()));
        EXPECT_EQ(printed.out, PrintDeal(game, 86000001, {}).out);
        EXPECT_NE(printed.out, PrintDeal(game, 86000002, {}).out);
    }
}

TEST(PrintDeal, NamesTheOptionsItUses) {
    struct Case {
        int game;
        OptionSettings options;
        std::string heading;
    };
    // Names match whatever their case, AutoPlay given as 1 is shown as -1, and options left out
    // appear with their defaults, in the game's own order.
    const Case cases[] = {
        {1, {}, "Klondike, deal 9, options: AutoPlay=-1 KingOnly=-1 RuleType=0"},
        {1,
         {{"kingonly", "0"}, {"AutoPlay", "1"}, {"RuleType", "1"}},
         "Klondike, deal 9, options: AutoPlay=-1 KingOnly=0 RuleType=1"},
        {21,
         {{"NumTrunk", "15"}},
         "Eagle Wing, deal 9, options: AutoPlay=-1 NumTrunk=15 MaxShuffles=2"},
        {16, {}, "Golf, deal 9, options: none"},
    };
    for (const Case& c : cases) {
        CommandOutput printed = PrintDeal(c.game, 9, c.options);
        ASSERT_EQ(printed.status, 0) << printed.err;
        EXPECT_EQ(printed.out.substr(0, printed.out.find('\n')), c.heading);
    }
    // Without autoplay the trunk keeps as many cards as the option says.
    SilentTable s;
    // Autoplay is off because it could move trunk cards away before pile 13 is counted.
    ASSERT_EQ(SetUpCommandTable(s, 21, {{"NumTrunk", "15"}, {"AutoPlay", "0"}}), "");
    DealNumberOn(s.table, 9);
    EXPECT_EQ(s.table.PileAt(13).CardCount, 15);
}

TEST(PrintDeal, RefusesOptionsTheGameDoesNotTake) {
    struct Case {
        int game;
        OptionSettings options;
        std::string error;
    };
    // There are three kinds of refusal: a name the game lacks, a number the option does not take,
    // and a value that is no number.
    const Case cases[] = {
        {1,
         {{"NumTrunk", "15"}},
         "Klondike has no option NumTrunk (its options: AutoPlay, KingOnly, RuleType)"},
        {16, {{"AutoPlay", "0"}}, "Golf has no option AutoPlay (its options: none)"},
        {21, {{"NumTrunk", "16"}}, "option NumTrunk=16 is not one that Eagle Wing takes"},
        {21, {{"MaxShuffles", "3"}}, "option MaxShuffles=3 is not one that Eagle Wing takes"},
        {1, {{"KingOnly", "2"}}, "option KingOnly=2 is not one that Klondike takes"},
        {1, {{"KingOnly", "yes"}}, "option KingOnly needs a number"},
        {1, {{"RuleType", ""}}, "option RuleType needs a number"},
    };
    for (const Case& c : cases) {
        CommandOutput printed = PrintDeal(c.game, 9, c.options);
        EXPECT_EQ(printed.status, 2);
        EXPECT_EQ(printed.out, "");
        EXPECT_EQ(printed.err, c.error);
    }
}

}  // namespace
}  // namespace cw
