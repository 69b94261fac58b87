#include "games/eagle_wing.h"

#include <cmath>

#include "core/pile_ops.h"
#include "core/piles.h"
#include "core/undo.h"
#include "games/deal_support.h"

namespace cw {

namespace {

constexpr int Trunk = 13;
constexpr int Stock = 14;
constexpr int Waste = 15;

// Outer wings sit highest, so that the eight wings form a V round the trunk.
int WingLevel(int p) {
    return p <= 4 ? p - 1 : 8 - p;
}

void SetPiles(Table& t) {
    Size size = t.host.TableSize();
    int g = (size.height - 4 * CardHeight) / 5;
    for (int p = 1; p <= 8; ++p) {
        int level = WingLevel(p);
        int top = g * (level + 1) + 72 * level;
        SetPile(t, p, ColumnArea(t, 8, p, top, top + 2 * CardHeight),
                {.fanDown = 1, .dropRule = 14, .autoSource = true});
    }
    for (int p = 9; p <= 12; ++p)
        SetPile(t, p, ColumnArea(t, 8, p - 6, 3, 6 + CardHeight),
                {.emptyMark = 1, .emptyRank = 14, .dropRule = 5});
    int trunkLeft = static_cast<int>(std::lround(size.width / 2 - CardWidth / 2.0));
    int trunkTop = 2 * g + CardHeight;
    SetPile(t, Trunk,
            PileArea{.left = trunkLeft,
                     .dropRight = trunkLeft + CardWidth,
                     .top = trunkTop,
                     .dropBottom = trunkTop + CardHeight},
            {.emptyRank = 14, .autoSource = true});
    int stockTop = 4 * g + 3 * CardHeight;
    SetPile(t, Stock, ColumnArea(t, 8, 1, stockTop, size.height),
            {.emptyMark = t.MaxShuffles > 0 ? 2 : 1, .emptyRank = 14});
    SetPile(t, Waste, ColumnArea(t, 8, 2, stockTop, size.height),
            {.emptyMark = 3, .emptyRank = 14, .autoSource = true});
}

}  // namespace

void DealEagleWing(Table& t) {
    t.RedealsDone = 0;
    SetPiles(t);
    DrawTableMarks(t);
    for (int d = 1; d <= t.CardTotal; ++d) {
        int card = t.Deck[static_cast<size_t>(d)];
        t.Lib.SetCardStatus(card, false);
        AddCardToPile(t, card, Stock, false);
    }
    DealRound(t, Stock, t.NumTrunk, Trunk, Trunk, true, true);
    DealRound(t, Stock, 1, 1, 8, true, true);
    DealRound(t, Stock, 1, 9, 9, true, true);
    int baseRank = CardLibrary::GetCardValue(TopCard(t, 9));
    for (int p = 9; p <= 12; ++p) t.PileAt(p).EmptyRank = static_cast<int16_t>(baseRank);
    int card = TopCard(t, Stock);
    if (card != 0) {
        TurnCard(t, card, true);
        TakeTopCard(t, card, true);
        AddCardToPile(t, card, Waste, true);
    }
    ClearMoveLogs(t);
}

}  // namespace cw
