#include "core/press_points.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/cardlib.h"
#include "core/piles.h"
#include "games/catalogue.h"
#include "support/fixtures.h"
#include "support/layout.h"
#include "support/playout.h"
#include "support/session_fixture.h"

namespace cw {
namespace {

using test::CardFromName;

// The card the card library's own press picks up at a point, with a drag of its own so that the
// table's drag state stays as it was.
int LibraryPress(const Table& t, TablePoint at) {
    CardDrag drag;
    return t.Lib.InitDrag(drag, at.x, at.y);
}

struct SmallTable : test::TestTable {
    SmallTable() { test::BuildSmallLayout(table); }
};

TEST(PressPoints, AnUncoveredCardIsPressedInItsMiddle) {
    SmallTable s;
    Table& t = s.table;
    test::LayCards(t, 1, "KS");
    const int king = CardFromName("KS");
    std::optional<TablePoint> at = PressPoint(t, king);
    ASSERT_TRUE(at);
    EXPECT_EQ(at->x, t.Lib.GetCardX(king) + CardWidth / 2);
    EXPECT_EQ(at->y, t.Lib.GetCardY(king) + CardHeight / 2);
}

TEST(PressPoints, AFannedCardIsPressedOnTheStripLeftOpen) {
    SmallTable s;
    Table& t = s.table;
    test::LayCards(t, 1, "9C* 8D* KS QH JC");
    for (const char* name : {"9C", "8D", "KS", "QH", "JC"}) {
        SCOPED_TRACE(name);
        const int card = CardFromName(name);
        std::optional<TablePoint> at = PressPoint(t, card);
        ASSERT_TRUE(at);
        EXPECT_EQ(LibraryPress(t, *at), card);
        EXPECT_EQ(CardUnderPress(t, at->x, at->y), card);
    }
    // A face-down card shows only FaceDownOffset pixels: the point lies within them.
    std::optional<TablePoint> under = PressPoint(t, CardFromName("9C"));
    ASSERT_TRUE(under);
    EXPECT_LT(under->y, t.Lib.GetCardY(CardFromName("8D")));
}

TEST(PressPoints, NoPointForACardThatCannotBePressed) {
    SmallTable s;
    Table& t = s.table;
    // The stock lies squared: only its top card shows.
    test::LayCards(t, test::SmallStock, "2C* 3C* 4C*");
    test::LayCards(t, 2, "5H");
    test::LayCards(t, 3, "6S 7S");
    t.Lib.SetCardDisabled(CardFromName("7S"), true);
    test::LayCards(t, 4, "8H");
    TakeTopCard(t, CardFromName("8H"), true);
    struct Case {
        const char* why;
        int card;
        bool pressable;
    };
    const Case cases[] = {
        {"top of a squared pile", CardFromName("4C"), true},
        {"covered by the card on it", CardFromName("3C"), false},
        {"at the bottom of a squared pile", CardFromName("2C"), false},
        {"alone on its pile", CardFromName("5H"), true},
        {"disabled", CardFromName("7S"), false},
        // The press goes through the disabled card to the one under it.
        {"under a disabled card", CardFromName("6S"), true},
        {"taken off the table", CardFromName("8H"), false},
        {"never dealt", CardFromName("KD"), false},
        {"no card", 0, false},
        {"past the last card", MaxCards + 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::optional<TablePoint> at = PressPoint(t, c.card);
        EXPECT_EQ(at.has_value(), c.pressable);
        if (at) {
            EXPECT_EQ(LibraryPress(t, *at), c.card);
        }
    }
}

TEST(PressPoints, AnEmptyPlaceIsPressedWhereNoCardLies) {
    SmallTable s;
    Table& t = s.table;
    const Pile& foundation = t.PileAt(5);
    std::optional<TablePoint> at = PlacePressPoint(t, 5);
    ASSERT_TRUE(at);
    EXPECT_EQ(at->x, foundation.Left + CardWidth / 2);
    EXPECT_EQ(at->y, foundation.Top + CardHeight / 2);
    // A card lying over the middle of the place leaves its left edge to press.
    test::LayCards(t, 6, "AS");
    t.Lib.DrawCard(CardFromName("AS"), foundation.Left + 20, foundation.Top);
    at = PlacePressPoint(t, 5);
    ASSERT_TRUE(at);
    EXPECT_EQ(LibraryPress(t, *at), 0);
    EXPECT_EQ(PileAtPoint(t, at->x, at->y), 5);
    EXPECT_LT(at->x, foundation.Left + 20);
    // Covered wholly, or holding cards of its own, a place has no point; nor has a pile that
    // does not exist.
    t.Lib.DrawCard(CardFromName("AS"), foundation.Left, foundation.Top);
    EXPECT_FALSE(PlacePressPoint(t, 5));
    test::LayCards(t, 1, "KS");
    EXPECT_FALSE(PlacePressPoint(t, 1));
    EXPECT_FALSE(PlacePressPoint(t, 0));
    EXPECT_FALSE(PlacePressPoint(t, t.PileTotal + 1));
}

// Checks every shown card and every pile of the position against the card library's own press.
// Returns what disagreed, empty when all agreed; counts the points checked.
std::string CheckPosition(const Table& t, int& points) {
    for (int card = 1; card <= t.CardTotal; ++card) {
        const std::string name = test::CardName(card);
        if (!t.Lib.Card(card).shown) {
            if (PressPoint(t, card)) return name + " is not shown yet has a press point";
            continue;
        }
        std::optional<TablePoint> at = PressPoint(t, card);
        if (!at) continue;
        ++points;
        if (int hit = LibraryPress(t, *at); hit != card)
            return "the press point of " + name + " picks up " + test::CardName(hit);
    }
    for (int p = 1; p <= t.PileTotal; ++p) {
        const Pile& pile = t.PileAt(p);
        // Nothing lies over a pile's top card, unless the game disables it.
        if (int top = TopCard(t, p); top != 0 && !t.Lib.GetCardDisabled(top) && !PressPoint(t, top))
            return "the top card of pile " + std::to_string(p) + " has no press point";
        std::optional<TablePoint> at = PlacePressPoint(t, p);
        if (!at) {
            if (pile.CardCount == 0 && (pile.Left != 0 || pile.Top != 0) &&
                CardUnderPress(t, pile.Left + CardWidth / 2, pile.Top + CardHeight / 2) == 0 &&
                PileAtPoint(t, pile.Left + CardWidth / 2, pile.Top + CardHeight / 2) == p)
                return "the bare middle of pile " + std::to_string(p) + " was not found";
            continue;
        }
        ++points;
        if (int hit = LibraryPress(t, *at); hit != 0)
            return "the place of pile " + std::to_string(p) + " is pressed on " +
                   test::CardName(hit);
        if (PileAtPoint(t, at->x, at->y) != p)
            return "the place point of pile " + std::to_string(p) + " falls in pile " +
                   std::to_string(PileAtPoint(t, at->x, at->y));
    }
    return "";
}

TEST(PressPoints, EveryPointFoundIsWhereTheLibrarysPressLandsInEveryGame) {
    for (const GameRecord& game : Games()) {
        for (uint64_t seed : {1u, 2u}) {
            test::SessionFixture f(seed);
            ASSERT_TRUE(f.session->OpenTable(game.number));
            f.session->NewGame();
            Table& t = f.table();
            int points = 0;
            for (int round = 0; round < 6 && !t.GameOver; ++round) {
                SCOPED_TRACE(std::string(game.name) + " seed " + std::to_string(seed) + " after " +
                             std::to_string(round * 30) + " actions");
                if (round > 0)
                    test::RandomPlayout(t, seed * 6151 + static_cast<uint64_t>(round), 30, false);
                ASSERT_EQ(CheckPosition(t, points), "");
            }
            EXPECT_GT(points, 0) << game.name;
        }
    }
}

}  // namespace
}  // namespace cw
