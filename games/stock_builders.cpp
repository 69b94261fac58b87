#include "games/stock_builders.h"

#include "core/pile_ops.h"
#include "core/piles.h"
#include "core/undo.h"
#include "games/deal_support.h"

namespace cw {

namespace {

// A squared pile in cell (column, row) of the 5 x 3 grid of the cross.
void SetCrossPile(Table& t, int p, int column, int row, const PileRules& rules) {
    SetPile(t, p, ColumnArea(t, 5, column, RowY(t, 3, row), RowY(t, 3, row + 1)), rules);
}

// Tableau 1..5 as a cross with the foundations 6..9 in its corners: {column, row}.
constexpr int CrossTableau[5][2] = {{4, 1}, {3, 2}, {4, 2}, {5, 2}, {4, 3}};
constexpr int CrossFoundations[4][2] = {{3, 1}, {5, 1}, {5, 3}, {3, 3}};

}  // namespace

void DealFourSeasons(Table& t) {
    for (int p = t.FirstTableau; p <= t.LastTableau; ++p) {
        const int* cell = CrossTableau[p - t.FirstTableau];
        SetCrossPile(t, p, cell[0], cell[1],
                     {.emptyMark = EmptyMark::Hatched,
                      .dropRule = DropRule::DownAnySuitWrapping,
                      .autoSource = true});
    }
    // Every foundation starts with the rank of the card the deal puts on the first one.
    EmptyRank base = EmptyRankOf(CardLibrary::GetCardValue(t.Deck[6]));
    for (int f = t.FirstFoundation; f <= t.LastFoundation; ++f) {
        const int* cell = CrossFoundations[f - t.FirstFoundation];
        SetCrossPile(t, f, cell[0], cell[1],
                     {.emptyMark = EmptyMark::Plain,
                      .emptyRank = base,
                      .dropRule = DropRule::UpInSuitWrapping});
    }
    SetCrossPile(t, t.StockPile, 2, 1,
                 {.emptyMark = EmptyMark::Plain, .emptyRank = EmptyRank::Never});
    SetCrossPile(
        t, t.WastePile, 2, 2,
        {.emptyMark = EmptyMark::Hatched, .emptyRank = EmptyRank::Never, .autoSource = true});
    DrawTableMarks(t);
    Dealer dealer(t);
    for (int p = t.FirstTableau; p <= t.LastTableau; ++p) dealer.FaceUp(p);
    dealer.FaceUp(t.FirstFoundation);
    for (int d = 7; d <= 52; ++d) dealer.FaceDown(t.StockPile);
    OpenWaste(t, t.StockPile, t.WastePile);
}

void DealRougeEtNoir(Table& t) {
    int h = t.host.TableSize().height;
    for (int p = t.FirstTableau; p <= t.LastTableau; ++p)
        SetPile(t, p, ColumnArea(t, 8, p, 102, h - 102),
                {.fanDown = 1, .dropRule = DropRule::DownAlternateColours, .autoSource = true});
    for (int f = t.FirstFoundation; f <= t.LastFoundation; ++f)
        SetPile(t, f, ColumnArea(t, 8, f - t.FirstFoundation + 1, 3, 102),
                {.emptyRank = EmptyRank::Ace, .dropRule = DropRule::UpAlternateColours});
    SetPile(t, t.StockPile, ColumnArea(t, 8, 1, h - 102, h),
            {.emptyMark = EmptyMark::Plain, .emptyRank = EmptyRank::Never});
    SetPile(t, t.WastePile, ColumnArea(t, 8, 2, h - 102, h),
            {.emptyMark = EmptyMark::Hatched, .emptyRank = EmptyRank::Never, .autoSource = true});
    DrawTableMarks(t);
    // Each Ace starts the foundation of its deck and suit, first deck first.
    for (int d = 1; d <= t.CardTotal; ++d) {
        int card = t.Deck[static_cast<size_t>(d)];
        bool ace = CardLibrary::GetCardValue(card) == 1;
        t.Lib.SetCardStatus(card, ace);
        AddCardToPile(t, card, ace ? t.FirstFoundation + (card - 1) / 13 : t.StockPile, false);
    }
    DealRound(t, {.source = t.StockPile, .first = t.FirstTableau, .last = t.LastTableau});
    ClearMoveLogs(t);
    OpenWaste(t, t.StockPile, t.WastePile);
}

}  // namespace cw
