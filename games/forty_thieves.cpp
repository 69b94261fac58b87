#include "games/forty_thieves.h"

#include "core/pile_ops.h"
#include "core/piles.h"
#include "core/undo.h"
#include "games/deal_support.h"

namespace cw {

namespace {

int TableHeight(const Table& t) {
    return t.host.TableSize().height;
}

// Every card of Deck whose rank is not `skipRank` goes face down onto the stock, in deck order.
void StockFromDeck(Table& t, int stock, int skipRank = 0) {
    for (int d = 1; d <= t.CardTotal; ++d) {
        int card = t.Deck[static_cast<size_t>(d)];
        if (CardLibrary::GetCardValue(card) == skipRank) continue;
        t.Lib.SetCardStatus(card, false);
        AddCardToPile(t, card, stock, false);
    }
}

// The cards of one rank, card numbers ascending, each face up on its own foundation.
void FoundationBases(Table& t, int rank) {
    int f = t.FirstFoundation;
    for (int card = rank; card <= t.CardTotal; card += 13) {
        t.Lib.SetCardStatus(card, true);
        AddCardToPile(t, card, f++, false);
    }
}

constexpr PileRules Foundation{
    .emptyMark = EmptyMark::Plain, .emptyRank = EmptyRank::Ace, .dropRule = DropRule::UpInSuit};

constexpr PileRules Waste{
    .emptyMark = EmptyMark::Hatched, .emptyRank = EmptyRank::Never, .autoSource = true};

constexpr PileRules Stock{.emptyMark = EmptyMark::Hatched, .emptyRank = EmptyRank::Never};

}  // namespace

void DealFortyThieves(Table& t) {
    int h = TableHeight(t);
    for (int p = t.FirstTableau; p <= t.LastTableau; ++p)
        SetPile(t, p, ColumnArea(t, 10, p, 102, h),
                {.fanDown = 1, .dropRule = DropRule::DownInSuit, .autoSource = true});
    for (int f = t.FirstFoundation; f <= t.LastFoundation; ++f)
        SetPile(t, f, ColumnArea(t, 10, f - t.FirstFoundation + 3, 3, 102), Foundation);
    SetPile(t, t.StockPile, ColumnArea(t, 10, 1, 3, 102),
            {.emptyMark = EmptyMark::Hatched, .emptyRank = EmptyRank::Never, .autoSource = true});
    SetPile(t, t.WastePile, ColumnArea(t, 10, 2, 3, 102), Waste);
    DrawTableMarks(t);
    StockFromDeck(t, t.StockPile);
    DealRound(t,
              {.source = t.StockPile, .rounds = 4, .first = t.FirstTableau, .last = t.LastTableau});
    OpenWaste(t, t.StockPile, t.WastePile);
    ClearMoveLogs(t);
}

void DealFortunesFavor(Table& t) {
    int h = TableHeight(t);
    int row2 = RowY(t, 3, 2);
    int row3 = RowY(t, 3, 3);
    constexpr PileRules Tableau{
        .emptyMark = EmptyMark::Hatched, .dropRule = DropRule::DownInSuit, .autoSource = true};
    for (int p = 1; p <= 6; ++p) SetPile(t, p, ColumnArea(t, 7, p + 1, row2, row3), Tableau);
    for (int p = 7; p <= t.LastTableau; ++p)
        SetPile(t, p, ColumnArea(t, 7, p - 5, row3, h), Tableau);
    for (int f = t.FirstFoundation; f <= t.LastFoundation; ++f)
        SetPile(t, f, ColumnArea(t, 6, f - t.FirstFoundation + 3, RowY(t, 3, 1), row2), Foundation);
    SetPile(t, t.StockPile, ColumnArea(t, 7, 1, row2, row3), Stock);
    SetPile(t, t.WastePile, ColumnArea(t, 7, 1, row3, h), Waste);
    DrawTableMarks(t);
    FoundationBases(t, 1);
    StockFromDeck(t, t.StockPile, 1);
    DealRound(t, {.source = t.StockPile, .first = t.FirstTableau, .last = t.LastTableau});
    TurnCards(t, 1, t.StockPile, t.WastePile);
    ClearMoveLogs(t);
}

void DealThreesCompany(Table& t) {
    int h = TableHeight(t);
    for (int p = t.FirstTableau; p <= t.LastTableau; ++p)
        SetPile(t, p, ColumnArea(t, 8, p, 102, h),
                {.fanDown = 1, .dropRule = DropRule::DownInSuitWrapping, .autoSource = true});
    for (int f = t.FirstFoundation; f <= t.LastFoundation; ++f)
        SetPile(t, f, ColumnArea(t, 8, f - t.FirstFoundation + 1, 3, 102),
                {.emptyMark = EmptyMark::Plain,
                 .emptyRank = EmptyRankOf(3),
                 .dropRule = DropRule::UpInSuitWrapping});
    int bottom = h - 3 - CardHeight;
    SetPile(t, t.StockPile, ColumnArea(t, 8, 1, bottom, h), Stock);
    SetPile(t, t.WastePile, ColumnArea(t, 8, 2, bottom, h), Waste);
    DrawTableMarks(t);
    FoundationBases(t, 3);
    StockFromDeck(t, t.StockPile, 3);
    DealRound(t, {.source = t.StockPile, .first = t.FirstTableau, .last = t.LastTableau});
    TurnCards(t, 1, t.StockPile, t.WastePile);
    ClearMoveLogs(t);
}

void DealDuke(Table& t) {
    t.RedealsDone = 0;
    int h = TableHeight(t);
    int middle = 9 + 2 * CardHeight;
    for (int p = t.FirstTableau; p <= t.LastTableau; ++p)
        SetPile(t, p, ColumnArea(t, 6, p + 2, 102, h),
                {.fanDown = 1, .dropRule = DropRule::DownAlternateColours, .autoSource = true});
    for (int f = t.FirstFoundation; f <= t.LastFoundation; ++f)
        SetPile(t, f, ColumnArea(t, 6, f - t.FirstFoundation + 3, 3, 102), Foundation);
    SetPile(t, t.StockPile, ColumnArea(t, 6, 1, 3, 102),
            {.emptyMark = EmptyMark::Ring, .emptyRank = EmptyRank::Never});
    SetPile(t, t.WastePile, ColumnArea(t, 6, 2, 3, 102), Waste);
    // Four reserves from ReservePile on: two under the stock and the waste, two below those.
    const int firstReserve = t.ReservePile;
    const int lastReserve = firstReserve + 3;
    constexpr PileRules Reserve{.stepX = 8, .emptyRank = EmptyRank::Never, .autoSource = true};
    for (int k = 0; k < 2; ++k)
        SetPile(t, firstReserve + k, ColumnArea(t, 6, k + 1, 102, middle), Reserve);
    for (int k = 0; k < 2; ++k)
        SetPile(t, firstReserve + 2 + k, ColumnArea(t, 6, k + 1, middle, h), Reserve);
    DrawTableMarks(t);
    StockFromDeck(t, t.StockPile);
    DealRound(t, {.source = t.StockPile, .rounds = 3, .first = firstReserve, .last = lastReserve});
    DealRound(t, {.source = t.StockPile, .first = t.FirstTableau, .last = t.LastTableau});
    TurnCards(t, 1, t.StockPile, t.WastePile);
    ClearMoveLogs(t);
}

}  // namespace cw
