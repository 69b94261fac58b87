#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/catalogue.h"
#include "solver/search_table.h"
#include "support/numbered_deal.h"
#include "support/playout.h"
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

// A pile's counts, its cards and the cards' flags as text.
std::string PileState(const Table& t, int p) {
    const Pile& pile = t.PileAt(p);
    std::string s = std::to_string(pile.CardCount) + "/" + std::to_string(pile.FaceDownCount);
    for (int j = 1; j <= pile.CardCount; ++j) {
        const CardState& c = t.Lib.Card(pile.Cards[static_cast<std::size_t>(j)]);
        s += " " + std::to_string(pile.Cards[static_cast<std::size_t>(j)]) +
             (c.faceUp ? "u" : "d") + (c.disabled ? "x" : "") + (c.shown ? "" : "h");
    }
    return s;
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

namespace cw::test {

// A print that hashes again only the piles an action changed is the print of the whole code,
// whatever position the coder last took as its base: in every game, along random play, with the
// base a few steps behind, at the position itself and in a layout the base never had.
TEST(PositionCoder, PrintNearTheBaseIsTheWholePrint) {
    for (int game = 1; game <= static_cast<int>(GameCount); ++game) {
        SCOPED_TRACE(GameName(game));
        NumberedDeal deal(game, 7);
        Table& t = deal.table;
        PositionCoder coder(t);
        PositionCode base;
        PositionCode code;
        coder.Encode(t, base);
        EXPECT_EQ(coder.PrintNear(base), coder.Print(base)) << "before any base";
        for (int round = 0; round < 12 && !t.GameOver; ++round) {
            coder.SetBase(base);
            std::vector<std::string> before;
            for (int p = 1; p <= t.PileTotal; ++p) before.push_back(PileState(t, p));
            RandomPlayout(t, 31 * static_cast<uint64_t>(game) + static_cast<uint64_t>(round),
                          1 + round % 3, false);
            coder.Encode(t, code);
            EXPECT_EQ(coder.PrintNear(code), coder.Print(code)) << "round " << round;
            EXPECT_EQ(coder.PrintNear(base), coder.Print(base)) << "round " << round;
            // Told which piles changed, the coder copies the others from the base.
            uint64_t changed = 0;
            for (int p = 1; p <= t.PileTotal; ++p)
                if (PileState(t, p) != before[static_cast<std::size_t>(p - 1)])
                    changed |= uint64_t{1} << p;
            PositionCode near;
            coder.EncodeNear(t, changed, near);
            EXPECT_EQ(near, code) << "round " << round;
            EXPECT_EQ(coder.PrintNear(code, changed), coder.Print(code)) << "round " << round;
            base = code;
        }
    }
}

}  // namespace cw::test
