#include "games/klondike_type.h"

#include "core/piles.h"
#include "games/deal_support.h"

namespace cw {

namespace {

// Tableau 1..7 fanned down from y = 102, foundations 8..11 above columns 4..7.
void SetTableauAndFoundations(Table& t, int tableauEmptyRank) {
    int h = t.host.TableSize().height;
    for (int p = 1; p <= 7; ++p)
        SetPile(t, p, ColumnArea(t, 7, p, 102, h),
                {.fanDown = 1, .emptyRank = tableauEmptyRank, .dropRule = 2, .autoSource = true});
    for (int p = 8; p <= 11; ++p)
        SetPile(t, p, ColumnArea(t, 7, p - 4, 3, 102),
                {.emptyMark = 1, .emptyRank = 1, .dropRule = 1});
}

void SetStock(Table& t, int emptyMark) {
    SetPile(t, 12, ColumnArea(t, 7, 1, 3, 102), {.emptyMark = emptyMark, .emptyRank = 14});
}

// Pile p ends with p - 1 face-down cards under one face-up card.
void DealStaircase(Dealer& dealer) {
    for (int r = 1; r <= 7; ++r) {
        dealer.FaceUp(r);
        for (int p = r + 1; p <= 7; ++p) dealer.Hidden(p);
    }
}

}  // namespace

void DealKlondike(Table& t) {
    SetTableauAndFoundations(t, KingOnlyRank(t));
    SetStock(t, 2);
    SetPile(t, 13, ColumnArea(t, 7, 2, 3, 102),
            {.emptyMark = 3, .emptyRank = 14, .autoSource = true});
    DrawTableMarks(t);
    Dealer dealer(t);
    DealStaircase(dealer);
    for (int i = 0; i < 24; ++i) dealer.FaceDown(12);
}

void DealYukon(Table& t) {
    SetTableauAndFoundations(t, 13);
    DrawTableMarks(t);
    Dealer dealer(t);
    DealStaircase(dealer);
    for (int i = 0; i < 4; ++i)
        for (int p = 2; p <= 7; ++p) dealer.FaceUp(p);
}

void DealEastHaven(Table& t) {
    SetTableauAndFoundations(t, KingOnlyRank(t));
    SetStock(t, 0);
    DrawTableMarks(t);
    Dealer dealer(t);
    for (int i = 0; i < 2; ++i)
        for (int p = 1; p <= 7; ++p) dealer.Hidden(p);
    for (int p = 1; p <= 7; ++p) dealer.FaceUp(p);
    for (int i = 1; i <= 31; ++i) dealer.Deal(12, false, i < 31, false);
}

}  // namespace cw
