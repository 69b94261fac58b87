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

}  // namespace

void DealFortyThieves(Table& t) {
    int h = TableHeight(t);
    for (int p = 1; p <= 10; ++p)
        SetPile(t, p, ColumnArea(t, 10, p, 102, h),
                {.fanDown = 1, .dropRule = 3, .autoSource = true});
    for (int p = 11; p <= 18; ++p)
        SetPile(t, p, ColumnArea(t, 10, p - 8, 3, 102),
                {.emptyMark = 1, .emptyRank = 1, .dropRule = 1});
    SetPile(t, 19, ColumnArea(t, 10, 1, 3, 102),
            {.emptyMark = 3, .emptyRank = 14, .autoSource = true});
    SetPile(t, 20, ColumnArea(t, 10, 2, 3, 102),
            {.emptyMark = 3, .emptyRank = 14, .autoSource = true});
    DrawTableMarks(t);
    StockFromDeck(t, 19);
    DealRound(t, 19, 4, 1, 10, true, true);
    OpenWaste(t, 19, 20);
    ClearMoveLogs(t);
}

void DealFortunesFavor(Table& t) {
    int h = TableHeight(t);
    int row2 = RowY(t, 3, 2);
    int row3 = RowY(t, 3, 3);
    for (int p = 1; p <= 6; ++p)
        SetPile(t, p, ColumnArea(t, 7, p + 1, row2, row3),
                {.emptyMark = 3, .dropRule = 3, .autoSource = true});
    for (int p = 7; p <= 12; ++p)
        SetPile(t, p, ColumnArea(t, 7, p - 5, row3, h),
                {.emptyMark = 3, .dropRule = 3, .autoSource = true});
    for (int p = 13; p <= 16; ++p)
        SetPile(t, p, ColumnArea(t, 6, p - 10, RowY(t, 3, 1), row2),
                {.emptyMark = 1, .emptyRank = 1, .dropRule = 1});
    SetPile(t, 17, ColumnArea(t, 7, 1, row2, row3), {.emptyMark = 3, .emptyRank = 14});
    SetPile(t, 18, ColumnArea(t, 7, 1, row3, h),
            {.emptyMark = 3, .emptyRank = 14, .autoSource = true});
    DrawTableMarks(t);
    FoundationBases(t, 1);
    StockFromDeck(t, 17, 1);
    DealRound(t, 17, 1, 1, 12, true, true);
    TurnCards(t, 1, 17, 18);
    ClearMoveLogs(t);
}

void DealThreesCompany(Table& t) {
    int h = TableHeight(t);
    for (int p = 1; p <= 8; ++p)
        SetPile(t, p, ColumnArea(t, 8, p, 102, h),
                {.fanDown = 1, .dropRule = 6, .autoSource = true});
    for (int p = 9; p <= 16; ++p)
        SetPile(t, p, ColumnArea(t, 8, p - 8, 3, 102),
                {.emptyMark = 1, .emptyRank = 3, .dropRule = 5});
    int bottom = h - 3 - CardHeight;
    SetPile(t, 17, ColumnArea(t, 8, 1, bottom, h), {.emptyMark = 3, .emptyRank = 14});
    SetPile(t, 18, ColumnArea(t, 8, 2, bottom, h),
            {.emptyMark = 3, .emptyRank = 14, .autoSource = true});
    DrawTableMarks(t);
    FoundationBases(t, 3);
    StockFromDeck(t, 17, 3);
    DealRound(t, 17, 1, 1, 8, true, true);
    TurnCards(t, 1, 17, 18);
    ClearMoveLogs(t);
}

void DealDuke(Table& t) {
    t.RedealsDone = 0;
    int h = TableHeight(t);
    int middle = 9 + 2 * CardHeight;
    for (int p = 1; p <= 4; ++p)
        SetPile(t, p, ColumnArea(t, 6, p + 2, 102, h),
                {.fanDown = 1, .dropRule = 2, .autoSource = true});
    for (int p = 5; p <= 8; ++p)
        SetPile(t, p, ColumnArea(t, 6, p - 2, 3, 102),
                {.emptyMark = 1, .emptyRank = 1, .dropRule = 1});
    SetPile(t, 9, ColumnArea(t, 6, 1, 3, 102), {.emptyMark = 2, .emptyRank = 14});
    SetPile(t, 10, ColumnArea(t, 6, 2, 3, 102),
            {.emptyMark = 3, .emptyRank = 14, .autoSource = true});
    for (int p = 12; p <= 13; ++p)
        SetPile(t, p, ColumnArea(t, 6, p - 11, 102, middle),
                {.stepX = 8, .emptyRank = 14, .autoSource = true});
    for (int p = 14; p <= 15; ++p)
        SetPile(t, p, ColumnArea(t, 6, p - 13, middle, h),
                {.stepX = 8, .emptyRank = 14, .autoSource = true});
    DrawTableMarks(t);
    StockFromDeck(t, 9);
    DealRound(t, 9, 3, 12, 15, true, true);
    DealRound(t, 9, 1, 1, 4, true, true);
    TurnCards(t, 1, 9, 10);
    ClearMoveLogs(t);
}

}  // namespace cw
