#include "core/placement.h"

#include <array>

namespace cw {

namespace {

using Lib = CardLibrary;

struct PlaceCase {
    int moving;
    int target;
    int mv;  // rank of the moving card
    int tv;  // rank of the target card
    bool sameSuit;
    bool colourDiffers;
    int targetCount;  // cards on the target pile
    int blockCount;   // 0 for a single-card drag
};

bool OneLower(const PlaceCase& c) {
    return c.mv == c.tv - 1;
}
bool OneHigher(const PlaceCase& c) {
    return c.mv == c.tv + 1;
}
bool OneLowerWrap(const PlaceCase& c) {
    return OneLower(c) || (c.mv == 13 && c.tv == 1);
}
bool OneHigherWrap(const PlaceCase& c) {
    return OneHigher(c) || (c.mv == 1 && c.tv == 13);
}

using DropTest = bool (*)(const PlaceCase&);

// Indexed by DropRule + 1.
constexpr std::array<DropTest, 18> DropRules{{
    [](const PlaceCase&) { return true; },                                           // -1
    [](const PlaceCase&) { return false; },                                          // 0
    [](const PlaceCase& c) { return c.sameSuit && OneHigher(c); },                   // 1
    [](const PlaceCase& c) { return OneLower(c) && c.colourDiffers; },               // 2
    [](const PlaceCase& c) { return OneLower(c) && c.sameSuit; },                    // 3
    [](const PlaceCase& c) { return OneLower(c); },                                  // 4
    [](const PlaceCase& c) { return c.sameSuit && OneHigherWrap(c); },               // 5
    [](const PlaceCase& c) { return c.sameSuit && OneLowerWrap(c); },                // 6
    [](const PlaceCase& c) { return OneLowerWrap(c) && c.colourDiffers; },           // 7
    [](const PlaceCase& c) { return OneHigher(c) || OneLower(c); },                  // 8
    [](const PlaceCase& c) { return OneLowerWrap(c); },                              // 9
    [](const PlaceCase& c) { return OneHigher(c) || (OneLower(c) && c.tv != 13); },  // 10
    [](const PlaceCase& c) { return c.mv + c.tv == 14 && c.moving != c.target; },    // 11
    [](const PlaceCase& c) { return c.colourDiffers && OneHigher(c); },              // 12
    [](const PlaceCase& c) { return c.mv + c.tv == 13; },                            // 13
    [](const PlaceCase& c) {                                                         // 14
        bool room = c.blockCount > 0 ? c.targetCount + c.blockCount < 4 : c.targetCount < 3;
        return c.sameSuit && OneLowerWrap(c) && room;
    },
    [](const PlaceCase& c) { return (OneHigher(c) || OneLower(c)) && c.targetCount < 3; },  // 15
    [](const PlaceCase& c) { return c.mv == c.tv; },                                        // 16
}};

struct PairCase {
    int av, bv;  // ranks of the lower card a and the card b on it
    bool sameSuit;
    bool colourDiffers;
};

bool Descends(const PairCase& p) {
    return p.av == p.bv + 1;
}
bool DescendsWrap(const PairCase& p) {
    return Descends(p) || (p.av == 1 && p.bv == 13);
}

using PairTest = bool (*)(const PairCase&);

// Indexed by SequenceRule + 1.
constexpr std::array<PairTest, 9> SequenceRules{{
    [](const PairCase&) { return false; },                                 // -1
    [](const PairCase&) { return true; },                                  // 0
    [](const PairCase& p) { return Descends(p) && p.colourDiffers; },      // 1
    [](const PairCase& p) { return Descends(p) && p.sameSuit; },           // 2
    [](const PairCase& p) { return Descends(p); },                         // 3
    [](const PairCase& p) { return DescendsWrap(p) && p.colourDiffers; },  // 4
    [](const PairCase& p) { return Descends(p) && p.colourDiffers; },      // 5
    [](const PairCase& p) { return Descends(p) && p.sameSuit; },           // 6
    [](const PairCase& p) { return DescendsWrap(p) && p.sameSuit; },       // 7
}};

int FreePlaces(Table& t) {
    int count = 0;
    for (int p = t.FirstTableau; p <= t.FirstTableau + t.ColumnCount + 3 && p <= t.PileTotal; ++p) {
        if (t.PileAt(p).CardCount != 0) continue;
        if (t.KingOnly && p <= t.LastTableau) continue;
        ++count;
    }
    return count;
}

}  // namespace

bool CanPlaceCard(Table& t, int moving, int target) {
    if (moving <= 0 || target <= 0) return false;
    const Pile& pile = t.PileOf(target);
    int rule = static_cast<int>(pile.DropRule);
    if (!IsDropRuleCode(rule)) return false;
    PlaceCase c{moving,
                target,
                Lib::GetCardValue(moving),
                Lib::GetCardValue(target),
                Lib::GetCardSuit(moving) == Lib::GetCardSuit(target),
                Lib::GetCardColor(moving) != Lib::GetCardColor(target),
                pile.CardCount,
                t.Drag == DragMode::Block ? t.BlockCount : 0};
    return DropRules[static_cast<size_t>(rule + 1)](c);
}

bool CanPlace(Table& t) {
    return CanPlaceCard(t, t.DragCard, t.TargetCard);
}

bool CanMoveBlock(Table& t) {
    // Only the tableau gives up runs: a reserve or waste pile that shows the cards under its
    // top one still gives up that top card alone.
    if (!t.IsTableau(t.Lib.GetUser2(t.DragCard))) return false;
    const Pile& pile = t.PileOf(t.DragCard);
    int k = t.Lib.GetUser3(t.DragCard);
    int size = pile.CardCount - k + 1;
    const SequenceRule rule = t.SequenceRule;
    bool withinCells = rule == SequenceRule::DownAlternateColoursWithinCells ||
                       rule == SequenceRule::DownInSuitWithinCells;
    if (withinCells && FreePlaces(t) + 1 < size) return false;
    if (!IsSequenceRuleCode(static_cast<int>(rule))) return true;
    PairTest test = SequenceRules[static_cast<size_t>(static_cast<int>(rule) + 1)];
    for (int i = k; i < pile.CardCount; ++i) {
        int a = pile.Cards[static_cast<size_t>(i)];
        int b = pile.Cards[static_cast<size_t>(i + 1)];
        PairCase pair{Lib::GetCardValue(a), Lib::GetCardValue(b),
                      Lib::GetCardSuit(a) == Lib::GetCardSuit(b),
                      Lib::GetCardColor(a) != Lib::GetCardColor(b)};
        if (!test(pair)) return false;
    }
    return true;
}

}  // namespace cw
