#include "core/autoplay.h"

#include <gtest/gtest.h>

#include "core/piles.h"
#include "support/fixtures.h"

namespace cw {
namespace {

using test::CardFromName;
using test::PileText;

// Tableau 1 and 2 feed four foundations 3..6 built up in suit.
struct AutoTable : test::TestTable {
    explicit AutoTable(int safe, int foundationRule = 1) {
        Table& t = table;
        ResetPiles(t, 6);
        t.FirstTableau = 1;
        t.LastTableau = 2;
        t.FirstFoundation = 3;
        t.LastFoundation = 6;
        t.SafeAutoPlay = safe;
        t.AutoPlay = true;
        for (int p = 1; p <= 6; ++p) {
            Pile& pile = t.PileAt(p);
            pile.Left = static_cast<int16_t>(p * 80);
            pile.Top = 10;
            pile.AutoSource = p <= 2;
            pile.FanDown = p <= 2 ? 1 : 0;
            pile.DropRule =
                p <= 2 ? DropRule::DownAlternateColours : static_cast<DropRule>(foundationRule);
            pile.EmptyRank = p <= 2 ? EmptyRank::Any : EmptyRank::Ace;
        }
    }
    void Put(int pile, const std::string& names, bool faceUp = true) {
        for (int card : test::CardsFromNames(names)) {
            table.Lib.SetCardStatus(card, faceUp);
            AddCardToPile(table, card, pile, false);
        }
    }
};

TEST(AutoPlay, SafeAutoPlayHoldsBackCardsTheTableauMayNeed) {
    struct Case {
        const char* name;
        const char* foundations[4];
        const char* tableau;
        bool playsUp;
    };
    const Case cases[] = {
        {"red 5 waits for a black 2", {"AC 2C", "AD", "AH 2H 3H 4H", "AS"}, "5H", false},
        {"black 3 goes up", {"AC 2C", "AD", "AH 2H 3H 4H", "AS"}, "3C", true},
        {"a 3 waits while a foundation is empty", {"AC 2C", "AD", "AH", ""}, "3C", false},
        {"a 2 goes up with a foundation empty", {"AC", "AD", "", ""}, "2D", true},
        {"an Ace goes to an empty foundation", {"AC 2C", "", "", ""}, "AH", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AutoTable at(1);
        for (int f = 0; f < 4; ++f) at.Put(3 + f, c.foundations[f]);
        at.Put(1, c.tableau);
        RunAutoPlay(at.table);
        EXPECT_EQ(at.table.Piles[1].CardCount == 0, c.playsUp);
    }
}

TEST(AutoPlay, WithoutSafeAutoPlayEveryFittingCardGoes) {
    AutoTable at(0);
    at.Put(3, "AC 2C");
    at.Put(1, "5H 3C");
    RunAutoPlay(at.table);
    EXPECT_EQ(PileText(at.table, 3), "AC 2C 3C");
    EXPECT_EQ(PileText(at.table, 1), "5H");
}

TEST(AutoPlay, AFaceDownTopCardIsNeverPlayed) {
    AutoTable at(0);
    at.Put(1, "AC", false);
    RunAutoPlay(at.table);
    EXPECT_EQ(PileText(at.table, 1), "AC*");
    EXPECT_FALSE(TryToFoundation(at.table, 1));
}

TEST(AutoPlay, OnlyUpwardFoundationRulesTakeCardsByThemselves) {
    struct Case {
        int rule;
        const char* top;
        const char* card;
        bool taken;
    };
    const Case cases[] = {{1, "AC", "2C", true},  {5, "KC", "AC", true},   {5, "AC", "2C", true},
                          {12, "AC", "2D", true}, {12, "AC", "2S", false}, {2, "3C", "2D", false},
                          {4, "3C", "2D", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        AutoTable at(0, c.rule);
        at.Put(3, c.top);
        at.Put(1, c.card);
        EXPECT_EQ(TryToFoundation(at.table, 1), c.taken);
    }
}

// Cards leave a pile top first, and the sweep repeats until nothing moves.
TEST(AutoPlay, ClearsPilesInTurnAndLogsEachCard) {
    AutoTable at(0);
    at.Put(1, "3C 2C");
    at.Put(2, "AC");
    RunAutoPlay(at.table);
    EXPECT_EQ(PileText(at.table, 3), "AC 2C 3C");
    ASSERT_EQ(at.table.UndoLog.size(), 3u);
    EXPECT_EQ(at.table.UndoLog[0].Card, CardFromName("AC"));
    EXPECT_TRUE(at.table.AutoPlay);
}

}  // namespace
}  // namespace cw
