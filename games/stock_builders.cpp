#include "games/stock_builders.h"

#include "core/pile_ops.h"
#include "core/piles.h"
#include "core/undo.h"
#include "games/deal_support.h"

namespace cw {

namespace {

// A squared pile in cell (column, row) of the 5 x 3 grid of the cross.
void SetCrossPile(Table& t, int p, int column, int row, int emptyMark, int emptyRank, int dropRule,
                  bool autoSource) {
    SetPile(t, p, ColumnArea(t, 5, column, RowY(t, 3, row), RowY(t, 3, row + 1)),
            {.emptyMark = emptyMark,
             .emptyRank = emptyRank,
             .dropRule = dropRule,
             .autoSource = autoSource});
}

// Tableau 1..5 as a cross with the foundations 6..9 in its corners: {column, row}.
constexpr int CrossTableau[5][2] = {{4, 1}, {3, 2}, {4, 2}, {5, 2}, {4, 3}};
constexpr int CrossFoundations[4][2] = {{3, 1}, {5, 1}, {5, 3}, {3, 3}};

}  // namespace

void DealFourSeasons(Table& t) {
    for (int p = 1; p <= 5; ++p)
        SetCrossPile(t, p, CrossTableau[p - 1][0], CrossTableau[p - 1][1], 3, 0, 9, true);
    // Every foundation starts with the rank of the card the deal puts on the first one.
    int baseRank = CardLibrary::GetCardValue(t.Deck[6]);
    for (int p = 6; p <= 9; ++p)
        SetCrossPile(t, p, CrossFoundations[p - 6][0], CrossFoundations[p - 6][1], 1, baseRank, 5,
                     false);
    SetCrossPile(t, 10, 2, 1, 1, 14, 0, false);
    SetCrossPile(t, 11, 2, 2, 3, 14, 0, true);
    DrawTableMarks(t);
    Dealer dealer(t);
    for (int p = 1; p <= 5; ++p) dealer.FaceUp(p);
    dealer.FaceUp(6);
    for (int d = 7; d <= 52; ++d) dealer.FaceDown(10);
    OpenWaste(t, 10, 11);
}

void DealRougeEtNoir(Table& t) {
    int h = t.host.TableSize().height;
    for (int p = 1; p <= 8; ++p)
        SetPile(t, p, ColumnArea(t, 8, p, 102, h - 102),
                {.fanDown = 1, .dropRule = 2, .autoSource = true});
    for (int p = 9; p <= 16; ++p)
        SetPile(t, p, ColumnArea(t, 8, p - 8, 3, 102), {.emptyRank = 1, .dropRule = 12});
    SetPile(t, 17, ColumnArea(t, 8, 1, h - 102, h), {.emptyMark = 1, .emptyRank = 14});
    SetPile(t, 18, ColumnArea(t, 8, 2, h - 102, h),
            {.emptyMark = 3, .emptyRank = 14, .autoSource = true});
    DrawTableMarks(t);
    for (int d = 1; d <= t.CardTotal; ++d) {
        int card = t.Deck[static_cast<size_t>(d)];
        bool ace = CardLibrary::GetCardValue(card) == 1;
        t.Lib.SetCardStatus(card, ace);
        AddCardToPile(t, card, ace ? 9 + (card - 1) / 13 : 17, false);
    }
    DealRound(t, 17, 1, 1, 8, true, true);
    ClearMoveLogs(t);
    OpenWaste(t, 17, 18);
}

}  // namespace cw
