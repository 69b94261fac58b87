#include "games/spider_type.h"

#include "core/pile_ops.h"
#include "core/piles.h"
#include "core/undo.h"
#include "games/deal_support.h"

namespace cw {

namespace {

// Seven tableau piles under a top row of stock and discard pile; the discard pile fans its
// runs 8 pixels apart so that every run already removed stays in sight.
void SetSevenPileSpiderTable(Table& t) {
    int h = t.host.TableSize().height;
    for (int p = t.FirstTableau; p <= t.LastTableau; ++p)
        SetPile(t, p, ColumnArea(t, 7, p, 102, h),
                {.fanDown = 1, .dropRule = DropRule::DownAnySuit});
    SetPile(t, t.StockPile, ColumnArea(t, 7, 1, 3, 102), {.emptyRank = EmptyRank::Never});
    SetPile(t, t.WastePile, ColumnArea(t, 7, 2, 3, 102),
            {.stepX = 8, .emptyRank = EmptyRank::Never});
}

// Only the stock's top card may be pressed: the rest wait under it, disabled.
void DealStock(Dealer& dealer, int stock, int count) {
    for (int i = 1; i <= count; ++i) dealer.Deal(stock, false, i < count, false);
}

}  // namespace

void DealSpiderette(Table& t) {
    SetSevenPileSpiderTable(t);
    DrawTableMarks(t);
    Dealer dealer(t);
    for (int r = t.FirstTableau; r <= t.LastTableau; ++r) {
        dealer.FaceUp(r);
        for (int p = r + 1; p <= t.LastTableau; ++p) dealer.Hidden(p);
    }
    DealStock(dealer, t.StockPile, 24);
}

void DealWillOTheWisp(Table& t) {
    SetSevenPileSpiderTable(t);
    DrawTableMarks(t);
    Dealer dealer(t);
    for (int i = 0; i < 2; ++i)
        for (int p = t.FirstTableau; p <= t.LastTableau; ++p) dealer.Hidden(p);
    for (int p = t.FirstTableau; p <= t.LastTableau; ++p) dealer.FaceUp(p);
    DealStock(dealer, t.StockPile, 31);
}

void DealScorpion(Table& t) {
    int h = t.host.TableSize().height;
    for (int p = t.FirstTableau; p <= t.LastTableau; ++p)
        SetPile(t, p, ColumnArea(t, 8, p + 1, 3, h),
                {.fanDown = 1, .emptyRank = KingOnlyRank(t), .dropRule = DropRule::DownInSuit});
    SetPile(t, t.StockPile, ColumnArea(t, 8, 1, 3, 102),
            {.stepX = 8, .emptyRank = EmptyRank::Never});
    DrawTableMarks(t);
    Dealer dealer(t);
    // The face-down cards of piles 1..3 are neither disabled nor counted: they lie at the
    // face-up step under their three face-up cards and turn up when they come to the top.
    for (int p = t.FirstTableau; p <= t.LastTableau; ++p)
        for (int r = 1; r <= 7; ++r) dealer.Deal(p, !(r <= 4 && p <= 3), false, false);
    for (int i = 0; i < 3; ++i) dealer.FaceDown(t.StockPile);
}

void DealSpider(Table& t) {
    int h = t.host.TableSize().height;
    for (int p = t.FirstTableau; p <= t.LastTableau; ++p) {
        SetPile(t, p, ColumnArea(t, 10, p, 102, h),
                {.fanDown = 1, .dropRule = DropRule::DownAnySuit, .autoSource = true});
        t.PileAt(p).FaceDownCount = static_cast<int16_t>(p <= 4 ? 5 : 4);
    }
    SetPile(t, t.StockPile, ColumnArea(t, 10, 1, 3, 102),
            {.emptyRank = EmptyRank::Never, .autoSource = true});
    SetPile(t, t.WastePile,
            PileArea{.left = ColumnX(t, 10, 2),
                     .dropRight = ColumnX(t, 10, 10),
                     .top = 3,
                     .dropBottom = 102},
            {.stepX = 8, .emptyRank = EmptyRank::Never, .autoSource = true});
    DrawTableMarks(t);
    for (int d = 1; d <= t.CardTotal; ++d) {
        int card = t.Deck[static_cast<size_t>(d)];
        t.Lib.SetCardStatus(card, false);
        AddCardToPile(t, card, t.StockPile, false);
    }
    // Five cards each on the first four piles, four on the rest, only the top card face up.
    const int stock = t.StockPile;
    DealRound(t, {.source = stock,
                  .rounds = 4,
                  .first = t.FirstTableau,
                  .last = t.LastTableau,
                  .faceUp = false});
    DealRound(t, {.source = stock, .first = 1, .last = 4, .faceUp = false});
    DealRound(t, {.source = stock, .first = 5, .last = 10});
    DealRound(t, {.source = stock, .first = 1, .last = 4});
    // The deal is dealt from the stock with the moves of play; none of it may be undone.
    ClearMoveLogs(t);
}

}  // namespace cw
