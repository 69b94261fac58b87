#include <gtest/gtest.h>

#include "games/catalogue.h"
#include "solver/search_table.h"
#include "support/numbered_deal.h"
#include "support/positions.h"

namespace cw::test {

namespace {

using Piles = std::vector<std::pair<int, std::string>>;

struct PrintCase {
    const char* what;
    const char* game;
    Piles first;
    Piles second;
    bool same;
};

Fingerprint PrintOf(const char* game, const Piles& piles) {
    NumberedDeal deal(GameNumberByName(game), 1);
    Arrange(deal.table, piles);
    PositionCoder coder(deal.table);
    PositionCode code;
    coder.Encode(deal.table, code);
    return coder.Print(code);
}

}  // namespace

// Positions the rules cannot tell apart print the same, so that a search meets each once; any
// difference the rules can see keeps them apart.
TEST(PositionCoder, PrintsAlikeOnlyWhatPlaysAlike) {
    const PrintCase cases[] = {
        {"Golf's discards below the top",
         "Golf",
         {{1, "2C"}, {9, "5H 6S 7D"}},
         {{1, "2C"}, {9, "6S 5H 7D"}},
         true},
        {"Golf's top discard",
         "Golf",
         {{1, "2C"}, {9, "5H 7D 6S"}},
         {{1, "2C"}, {9, "5H 6S 7D"}},
         false},
        {"Golf's column", "Golf", {{1, "2C"}, {9, "5H 6S"}}, {{2, "2C"}, {9, "5H 6S"}}, false},
        {"Klondike's columns swapped",
         "Klondike",
         {{1, "KH"}, {2, "5S* QC"}},
         {{1, "5S* QC"}, {2, "KH"}},
         true},
        {"Klondike's waste order",
         "Klondike",
         {{1, "KH"}, {13, "5S 6S"}},
         {{1, "KH"}, {13, "6S 5S"}},
         false},
        {"Klondike's face-down card", "Klondike", {{1, "5S* QC"}}, {{1, "5S QC"}}, false},
        {"Spiderette's columns swapped with the stock out",
         "Spiderette",
         {{1, "KH"}, {2, "5S* QC"}},
         {{1, "5S* QC"}, {2, "KH"}},
         true},
        {"Spiderette's columns swapped before the stock's last row",
         "Spiderette",
         {{1, "KH"}, {2, "5S* QC"}, {8, "2D* 3D* 4D*"}},
         {{1, "5S* QC"}, {2, "KH"}, {8, "2D* 3D* 4D*"}},
         false},
    };
    for (const PrintCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PrintOf(c.game, c.first) == PrintOf(c.game, c.second), c.same);
    }
}

}  // namespace cw::test
