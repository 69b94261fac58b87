#include "games/open_tableau.h"

#include <vector>

#include "core/pile_ops.h"
#include "core/piles.h"
#include "core/undo.h"
#include "games/deal_support.h"

namespace cw {

namespace {

int TableHeight(const Table& t) {
    return t.host.TableSize().height;
}

int TableWidth(const Table& t) {
    return t.host.TableSize().width;
}

// Pile i + 1 takes sizes[i] consecutive cards of the Deck, one pile after the other.
void DealPileByPile(Dealer& dealer, const std::vector<int>& sizes) {
    for (size_t i = 0; i < sizes.size(); ++i)
        for (int k = 0; k < sizes[i]; ++k) dealer.FaceUp(static_cast<int>(i) + 1);
}

}  // namespace

void DealFreeCell(Table& t) {
    int h = TableHeight(t);
    for (int p = 1; p <= 8; ++p)
        SetPile(t, p, ColumnArea(t, 8, p, 102, h),
                {.fanDown = 1, .emptyRank = KingOnlyRank(t), .dropRule = 2, .autoSource = true});
    for (int p = 9; p <= 12; ++p)
        SetPile(t, p, ColumnArea(t, 8, p - 8, 3, 102), {.emptyMark = 1, .autoSource = true});
    for (int p = 13; p <= 16; ++p)
        SetPile(t, p, ColumnArea(t, 8, p - 8, 3, 102),
                {.emptyMark = 4, .emptyRank = 1, .dropRule = 1});
    DrawTableMarks(t);
    Dealer dealer(t);
    DealPileByPile(dealer, {7, 7, 7, 7, 6, 6, 6, 6});
}

void DealSeahavenTowers(Table& t) {
    int h = TableHeight(t);
    for (int p = 1; p <= 10; ++p)
        SetPile(t, p, ColumnArea(t, 10, p, 102, h),
                {.fanDown = 1, .emptyRank = KingOnlyRank(t), .dropRule = 3, .autoSource = true});
    for (int p = 11; p <= 14; ++p)
        SetPile(t, p, ColumnArea(t, 10, p - 7, 3, 102), {.emptyMark = 1, .autoSource = true});
    // Two foundations at each end of the top row, the cells between them.
    for (int p = 15; p <= 16; ++p)
        SetPile(t, p, ColumnArea(t, 10, p - 14, 3, 102),
                {.emptyMark = 4, .emptyRank = 1, .dropRule = 1});
    for (int p = 17; p <= 18; ++p)
        SetPile(t, p, ColumnArea(t, 10, p - 8, 3, 102),
                {.emptyMark = 4, .emptyRank = 1, .dropRule = 1});
    DrawTableMarks(t);
    Dealer dealer(t);
    DealPileByPile(dealer, std::vector<int>(10, 5));
    dealer.FaceUp(12);
    dealer.FaceUp(13);
}

void SinkKings(Table& t, int pile) {
    Pile& p = t.PileAt(pile);
    int count = p.CardCount;
    std::vector<int> cards(p.Cards.begin() + 1, p.Cards.begin() + 1 + count);
    bool moved = false;
    for (size_t i = 1; i < cards.size() && i < 4; ++i) {
        if (CardLibrary::GetCardValue(cards[i]) != 13) continue;
        int king = cards[i];
        for (size_t j = i; j > 0; --j) cards[j] = cards[j - 1];
        cards[0] = king;
        moved = true;
    }
    if (!moved) return;
    // Taken off and dealt again, so that places, covered flags and positions follow the new order.
    for (int k = count; k >= 1; --k) TakeTopCard(t, p.Cards[static_cast<size_t>(k)], false);
    for (int card : cards) AddCardToPile(t, card, pile, false);
}

void DealBakersDozen(Table& t) {
    int w = TableWidth(t);
    int h = TableHeight(t);
    for (int p = 1; p <= 7; ++p)
        SetPile(t, p,
                PileArea{.left = p * ((w - 8 * 71) / 9) + (p - 1) * 71,
                         .dropRight = ColumnX(t, 8, p + 1),
                         .top = 3,
                         .dropBottom = h / 2},
                {.fanDown = 1, .emptyRank = 14, .dropRule = 4, .autoSource = true});
    for (int p = 8; p <= 13; ++p)
        SetPile(t, p,
                PileArea{.left = (p - 7) * ((w - 7 * 71) / 8) + (p - 8) * 71,
                         .dropRight = ColumnX(t, 8, p - 6),
                         .top = h / 2,
                         .dropBottom = h},
                {.fanDown = 1, .emptyRank = 14, .dropRule = 4, .autoSource = true});
    for (int p = 14; p <= 17; ++p)
        SetPile(t, p, ColumnArea(t, 8, 8, RowY(t, 4, p - 13), RowY(t, 4, p - 12)),
                {.emptyMark = 1, .emptyRank = 1, .dropRule = 1});
    DrawTableMarks(t);
    Dealer dealer(t);
    DealPileByPile(dealer, std::vector<int>(13, 4));
    for (int p = 1; p <= 13; ++p) SinkKings(t, p);
}

void DealBeleagueredCastle(Table& t) {
    for (int p = 1; p <= 4; ++p)
        SetPile(t, p,
                PileArea{.left = ColumnX(t, 7, 1),
                         .dropRight = ColumnX(t, 7, 4),
                         .top = RowY(t, 4, p),
                         .dropBottom = RowY(t, 4, p + 1)},
                {.stepX = 14, .dropRule = 4, .autoSource = true});
    for (int p = 5; p <= 8; ++p)
        SetPile(t, p,
                PileArea{.left = ColumnX(t, 7, 5),
                         .dropRight = ColumnX(t, 7, 8),
                         .top = RowY(t, 4, p - 4),
                         .dropBottom = RowY(t, 4, p - 3)},
                {.stepX = 14, .dropRule = 4, .autoSource = true});
    for (int p = 9; p <= 12; ++p)
        SetPile(t, p, ColumnArea(t, 7, 4, RowY(t, 4, p - 8), RowY(t, 4, p - 7)),
                {.emptyMark = 1, .emptyRank = 14, .dropRule = 1});
    SetPile(t, 13, PileArea{.left = ColumnX(t, 7, 8), .top = RowY(t, 4, 5)}, {});
    DrawTableMarks(t);
    constexpr int Aces[] = {1, 14, 27, 40};
    for (int i = 0; i < 4; ++i) {
        t.Lib.SetCardStatus(Aces[i], true);
        AddCardToPile(t, Aces[i], 9 + i, false);
    }
    for (int d = 1; d <= t.CardTotal; ++d) {
        int card = t.Deck[static_cast<size_t>(d)];
        if (CardLibrary::GetCardValue(card) == 1) continue;
        t.Lib.SetCardStatus(card, false);
        AddCardToPile(t, card, 13, false);
    }
    DealRound(t, 13, 6, 1, 8, true, false);
    // The rows are the deal itself, not moves the player could take back.
    ClearMoveLogs(t);
}

}  // namespace cw
