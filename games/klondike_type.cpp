#include "games/klondike_type.h"

#include "core/piles.h"
#include "games/deal_support.h"

namespace cw {

namespace {

// The tableau fanned down from y = 102 in the seven columns, the foundations above the last
// four columns.
void SetTableauAndFoundations(Table& t, EmptyRank tableauEmptyRank) {
    int h = t.host.TableSize().height;
    for (int p = t.FirstTableau; p <= t.LastTableau; ++p)
        SetPile(t, p, ColumnArea(t, 7, p, 102, h),
                {.fanDown = 1,
                 .emptyRank = tableauEmptyRank,
                 .dropRule = DropRule::DownAlternateColours,
                 .autoSource = true});
    for (int f = t.FirstFoundation; f <= t.LastFoundation; ++f)
        SetPile(t, f, ColumnArea(t, 7, f - t.FirstFoundation + 4, 3, 102),
                {.emptyMark = EmptyMark::Plain,
                 .emptyRank = EmptyRank::Ace,
                 .dropRule = DropRule::UpInSuit});
}

void SetStock(Table& t, EmptyMark emptyMark) {
    SetPile(t, t.StockPile, ColumnArea(t, 7, 1, 3, 102),
            {.emptyMark = emptyMark, .emptyRank = EmptyRank::Never});
}

// The k-th tableau pile ends with k - 1 face-down cards under one face-up card.
void DealStaircase(const Table& t, Dealer& dealer) {
    for (int r = t.FirstTableau; r <= t.LastTableau; ++r) {
        dealer.FaceUp(r);
        for (int p = r + 1; p <= t.LastTableau; ++p) dealer.Hidden(p);
    }
}

}  // namespace

void DealKlondike(Table& t) {
    SetTableauAndFoundations(t, KingOnlyRank(t));
    SetStock(t, EmptyMark::Ring);
    SetPile(t, t.WastePile, ColumnArea(t, 7, 2, 3, 102),
            {.emptyMark = EmptyMark::Hatched, .emptyRank = EmptyRank::Never, .autoSource = true});
    DrawTableMarks(t);
    Dealer dealer(t);
    DealStaircase(t, dealer);
    for (int i = 0; i < 24; ++i) dealer.FaceDown(t.StockPile);
}

void DealYukon(Table& t) {
    SetTableauAndFoundations(t, EmptyRank::King);
    DrawTableMarks(t);
    Dealer dealer(t);
    DealStaircase(t, dealer);
    for (int i = 0; i < 4; ++i)
        for (int p = t.FirstTableau + 1; p <= t.LastTableau; ++p) dealer.FaceUp(p);
}

void DealEastHaven(Table& t) {
    SetTableauAndFoundations(t, KingOnlyRank(t));
    SetStock(t, EmptyMark::None);
    DrawTableMarks(t);
    Dealer dealer(t);
    for (int i = 0; i < 2; ++i)
        for (int p = t.FirstTableau; p <= t.LastTableau; ++p) dealer.Hidden(p);
    for (int p = t.FirstTableau; p <= t.LastTableau; ++p) dealer.FaceUp(p);
    for (int i = 1; i <= 31; ++i) dealer.Deal(t.StockPile, false, i < 31, false);
}

}  // namespace cw
