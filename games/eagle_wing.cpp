#include "games/eagle_wing.h"

#include <cmath>

#include "core/pile_ops.h"
#include "core/piles.h"
#include "core/undo.h"
#include "games/deal_support.h"

namespace cw {

namespace {

// Outer wings sit highest, so that the eight wings form a V round the trunk.
int WingLevel(int p) {
    return p <= 4 ? p - 1 : 8 - p;
}

void SetPiles(Table& t) {
    Size size = t.host.TableSize();
    int g = (size.height - 4 * CardHeight) / 5;
    for (int p = t.FirstTableau; p <= t.LastTableau; ++p) {
        int level = WingLevel(p);
        int top = g * (level + 1) + 72 * level;
        SetPile(
            t, p, ColumnArea(t, 8, p, top, top + 2 * CardHeight),
            {.fanDown = 1, .dropRule = DropRule::DownInSuitWrappingToThree, .autoSource = true});
    }
    for (int f = t.FirstFoundation; f <= t.LastFoundation; ++f)
        SetPile(t, f, ColumnArea(t, 8, f - t.FirstFoundation + 3, 3, 6 + CardHeight),
                {.emptyMark = EmptyMark::Plain,
                 .emptyRank = EmptyRank::Never,
                 .dropRule = DropRule::UpInSuitWrapping});
    int trunkLeft = static_cast<int>(std::lround(size.width / 2 - CardWidth / 2.0));
    int trunkTop = 2 * g + CardHeight;
    SetPile(t, t.ReservePile,
            PileArea{.left = trunkLeft,
                     .dropRight = trunkLeft + CardWidth,
                     .top = trunkTop,
                     .dropBottom = trunkTop + CardHeight},
            {.emptyRank = EmptyRank::Never, .autoSource = true});
    int stockTop = 4 * g + 3 * CardHeight;
    SetPile(t, t.StockPile, ColumnArea(t, 8, 1, stockTop, size.height),
            {.emptyMark = t.MaxShuffles > 0 ? EmptyMark::Ring : EmptyMark::Plain,
             .emptyRank = EmptyRank::Never});
    SetPile(t, t.WastePile, ColumnArea(t, 8, 2, stockTop, size.height),
            {.emptyMark = EmptyMark::Hatched, .emptyRank = EmptyRank::Never, .autoSource = true});
}

}  // namespace

void DealEagleWing(Table& t) {
    t.RedealsDone = 0;
    SetPiles(t);
    DrawTableMarks(t);
    for (int d = 1; d <= t.CardTotal; ++d) {
        int card = t.Deck[static_cast<size_t>(d)];
        t.Lib.SetCardStatus(card, false);
        AddCardToPile(t, card, t.StockPile, false);
    }
    const int stock = t.StockPile;
    const int trunk = t.ReservePile;
    DealRound(t, {.source = stock, .rounds = t.NumTrunk, .first = trunk, .last = trunk});
    DealRound(t, {.source = stock, .first = t.FirstTableau, .last = t.LastTableau});
    DealRound(t, {.source = stock, .first = t.FirstFoundation, .last = t.FirstFoundation});
    // The card the deal turns up sets the rank every foundation starts from.
    EmptyRank base = EmptyRankOf(CardLibrary::GetCardValue(TopCard(t, t.FirstFoundation)));
    for (int f = t.FirstFoundation; f <= t.LastFoundation; ++f) t.PileAt(f).EmptyRank = base;
    int card = TopCard(t, stock);
    if (card != 0) {
        TurnCard(t, card, true);
        TakeTopCard(t, card, true);
        AddCardToPile(t, card, t.WastePile, true);
    }
    ClearMoveLogs(t);
}

}  // namespace cw
