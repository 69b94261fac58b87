#include "core/placement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/piles.h"
#include "support/fixtures.h"
#include "support/layout.h"

namespace cw {
namespace {

using test::CardFromName;
using test::TestTable;

struct DropCase {
    int rule;
    const char* moving;
    const char* target;
    bool expected;
    int targetCount = 1;  // cards on the target pile, the target on top
    int blockCount = 0;   // 0: a single-card drag
};

// Puts the target on top of pile 1 (under filler cards from the second deck when the pile must
// hold more) and the moving card on pile 2, then asks CanPlace.
bool Place(const DropCase& c) {
    TestTable tt;
    Table& t = tt.table;
    t.CardTotal = 104;
    ResetPiles(t, 2);
    t.Piles[1].DropRule = static_cast<DropRule>(c.rule);
    int moving = CardFromName(c.moving);
    int target = CardFromName(c.target);
    for (int filler = 53; t.Piles[1].CardCount < c.targetCount - 1; ++filler)
        if (filler != moving && filler != target) AddCardToPile(t, filler, 1, false);
    AddCardToPile(t, target, 1, false);
    if (moving != target) AddCardToPile(t, moving, 2, false);
    t.DragCard = moving;
    t.TargetCard = target;
    t.Drag = c.blockCount > 0 ? DragMode::Block : DragMode::Single;
    t.BlockCount = c.blockCount;
    return CanPlace(t);
}

TEST(Placement, CanPlaceFollowsTheTargetPilesDropRule) {
    const std::vector<DropCase> cases = {
        {-1, "2C", "9H", true},        {0, "8H", "9C", false},        {0, "2H", "AH", false},
        {1, "2H", "AH", true},         {1, "2C", "AH", false},        {1, "3H", "AH", false},
        {1, "AH", "KH", false},        {2, "8H", "9C", true},         {2, "8D", "9H", false},
        {2, "7H", "9C", false},        {2, "10H", "9C", false},       {3, "8C", "9C", true},
        {3, "8S", "9C", false},        {3, "KC", "AC", false},        {4, "8S", "9C", true},
        {4, "8H", "9H", true},         {4, "9S", "9C", false},        {4, "10S", "9C", false},
        {5, "2H", "AH", true},         {5, "AH", "KH", true},         {5, "AC", "KH", false},
        {5, "3H", "AH", false},        {5, "QH", "KH", false},        {6, "8H", "9H", true},
        {6, "KH", "AH", true},         {6, "KC", "AH", false},        {6, "AH", "KH", false},
        {6, "10H", "9H", false},       {7, "8H", "9C", true},         {7, "KH", "AC", true},
        {7, "KC", "AS", false},        {7, "8C", "9S", false},        {7, "AH", "KC", false},
        {8, "8C", "9H", true},         {8, "10C", "9H", true},        {8, "9C", "9H", false},
        {8, "AC", "KH", false},        {8, "KC", "AH", false},        {9, "KC", "AH", true},
        {9, "8C", "9C", true},         {9, "10C", "9C", false},       {9, "AC", "KH", false},
        {10, "KS", "QH", true},        {10, "QH", "KS", false},       {10, "8H", "9C", true},
        {10, "10H", "9C", true},       {10, "JH", "9C", false},       {10, "AH", "KC", false},
        {11, "7H", "7C", true},        {11, "6H", "8C", true},        {11, "7H", "7H'", true},
        {11, "7H", "7H", false},       {11, "6H", "7C", false},       {12, "2H", "AC", true},
        {12, "2C", "AS", false},       {12, "3H", "AC", false},       {12, "QH", "KC", false},
        {13, "6H", "7C", true},        {13, "KC", "KH", false},       {13, "5C", "7C", false},
        {13, "QD", "AD", true},        {14, "8H", "9H", true, 2},     {14, "8H", "9H", false, 3},
        {14, "KH", "AH", true, 1},     {14, "8C", "9H", false, 1},    {14, "10H", "9H", false, 1},
        {14, "8H", "9H", true, 2, 1},  {14, "8H", "9H", false, 2, 2}, {14, "8H", "9H", true, 1, 2},
        {14, "8H", "9H", false, 1, 3}, {15, "8C", "9H", true, 2},     {15, "10C", "9H", true, 1},
        {15, "8C", "9H", false, 3},    {15, "9C", "9H", false, 1},    {15, "KC", "AH", false, 1},
        {15, "8C", "9H", false, 3, 1}, {16, "9C", "9H", true},        {16, "9C", "9C'", true},
        {16, "8C", "9H", false},       {17, "8H", "9C", false},       {-2, "8H", "9C", false},
        {99, "2C", "9H", false},
    };
    for (const DropCase& c : cases) {
        EXPECT_EQ(Place(c), c.expected)
            << "rule " << c.rule << ": " << c.moving << " on " << c.target << ", target pile "
            << c.targetCount << " cards, block " << c.blockCount;
    }
}

struct BlockCase {
    int rule;
    const char* pile;  // bottom first
    int place;         // where the drag starts
    bool expected;
};

TEST(Placement, CanMoveBlockChecksEveryPairBySequenceRule) {
    const std::vector<BlockCase> cases = {
        {-1, "9C 8H", 1, false},      {0, "9C 3H KS", 1, true},   {1, "9C 8H 7S", 1, true},
        {1, "9C 8C", 1, false},       {1, "9C 7H", 1, false},     {1, "8H 9C", 1, false},
        {1, "2C 2C' 8H 7S", 3, true}, {1, "10D 9C 8C", 1, false}, {2, "9C 8C 7C", 1, true},
        {2, "9C 8S", 1, false},       {2, "9C 8H", 1, false},     {3, "9C 8C 7H", 1, true},
        {3, "9C 9H", 1, false},       {3, "AC KC", 1, false},     {4, "AH KS QH", 1, true},
        {4, "AH KH", 1, false},       {4, "2H AS", 1, true},      {4, "3H AS", 1, false},
        {5, "9C 8H 7S", 1, true},     {5, "9C 8C", 1, false},     {6, "9C 8C 7C", 1, true},
        {6, "9C 8H", 1, false},       {7, "AH KH QH", 1, true},   {7, "AH KS", 1, false},
        {7, "2S AS", 1, true},        {8, "9C 3H", 1, true},      {-2, "9C 3H", 1, true},
    };
    for (const BlockCase& c : cases) {
        TestTable tt;
        Table& t = tt.table;
        t.CardTotal = 104;
        ResetPiles(t, 5);  // four empty cells leave room for the free-cell rules
        t.FirstTableau = t.LastTableau = 1;
        t.ColumnCount = 1;
        t.SequenceRule = static_cast<SequenceRule>(c.rule);
        test::LayCards(t, 1, c.pile);
        t.DragCard = t.Piles[1].Cards[static_cast<size_t>(c.place)];
        EXPECT_EQ(CanMoveBlock(t), c.expected)
            << "rule " << c.rule << ": " << c.pile << " from place " << c.place;
    }
}

struct FreeCellCase {
    int rule;
    int emptyCells;
    int emptyTableau;
    bool kingOnly;
    int blockSize;
    bool expected;
};

// Tableau piles 1..4 and cells 5..8; pile 9, outside that range, is always empty.
TEST(Placement, FreeCellGamesLimitBlocksByEmptyPiles) {
    const std::vector<FreeCellCase> cases = {
        {6, 2, 0, false, 3, true},
        {6, 2, 0, false, 4, false},
        {6, 0, 0, false, 1, true},
        {6, 0, 0, false, 2, false},
        {6, 2, 1, false, 4, true},
        {6, 2, 1, true, 4, false},
        {6, 2, 1, true, 3, true},
        {6, 4, 2, false, 7, true},
        {6, 4, 2, false, 8, false},
        {5, 1, 0, false, 2, true},
        {5, 1, 0, false, 3, false},
        {5, 0, 1, true, 2, false},
        {5, 0, 1, false, 2, true},
        // Other rules take no count of empty piles.
        {2, 0, 0, false, 5, true},
    };
    const char* runs[] = {"",
                          "2C",
                          "3H 2C",
                          "4C 3H 2C",
                          "5H 4C 3H 2C",
                          "6C 5H 4C 3H 2C",
                          "7H 6C 5H 4C 3H 2C",
                          "8C 7H 6C 5H 4C 3H 2C",
                          "9H 8C 7H 6C 5H 4C 3H 2C"};
    const char* suited[] = {"",
                            "2C",
                            "3C 2C",
                            "4C 3C 2C",
                            "5C 4C 3C 2C",
                            "6C 5C 4C 3C 2C",
                            "7C 6C 5C 4C 3C 2C",
                            "8C 7C 6C 5C 4C 3C 2C",
                            "9C 8C 7C 6C 5C 4C 3C 2C"};
    for (const FreeCellCase& c : cases) {
        TestTable tt;
        Table& t = tt.table;
        ResetPiles(t, 9);
        t.FirstTableau = 1;
        t.LastTableau = 4;
        t.ColumnCount = 4;
        t.SequenceRule = static_cast<SequenceRule>(c.rule);
        t.KingOnly = c.kingOnly;
        bool sameSuit = c.rule == 6 || c.rule == 2;
        test::LayCards(t, 1, std::string("KD ") + (sameSuit ? suited : runs)[c.blockSize]);
        int filler = 40;  // spades, not used by the runs
        for (int p = 2 + c.emptyTableau; p <= 4; ++p) AddCardToPile(t, filler++, p, false);
        for (int p = 5 + c.emptyCells; p <= 8; ++p) AddCardToPile(t, filler++, p, false);
        t.DragCard = t.Piles[1].Cards[2];
        EXPECT_EQ(CanMoveBlock(t), c.expected)
            << "rule " << c.rule << ", " << c.emptyCells << " empty cells, " << c.emptyTableau
            << " empty tableau piles, KingOnly " << c.kingOnly << ", block " << c.blockSize;
    }
}

}  // namespace
}  // namespace cw
