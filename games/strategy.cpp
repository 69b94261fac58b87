#include "games/strategy.h"

#include "core/autoplay.h"
#include "core/move_input.h"
#include "core/piles.h"
#include "games/deal_support.h"

namespace cw {

namespace {

constexpr int Stock = 13;

bool StockEmpty(const Table& t) {
    return t.Piles[Stock].CardCount == 0;
}

}  // namespace

void DealStrategy(Table& t) {
    int h = t.host.TableSize().height;
    for (int p = t.FirstTableau; p <= t.LastTableau; ++p)
        SetPile(t, p, ColumnArea(t, 8, p, 102, h),
                {.fanDown = 1,
                 .emptyMark = EmptyMark::Hatched,
                 .dropRule = DropRule::Always,
                 .autoSource = true});
    for (int f = t.FirstFoundation; f <= t.LastFoundation; ++f)
        SetPile(t, f, ColumnArea(t, 8, f - t.FirstFoundation + 3, 3, 102),
                {.emptyMark = EmptyMark::Plain, .dropRule = DropRule::UpInSuit});
    SetPile(t, t.StockPile, ColumnArea(t, 8, 1, 3, 102),
            {.emptyMark = EmptyMark::Plain, .emptyRank = EmptyRank::Never});
    DrawTableMarks(t);
    for (int i = 1; i <= t.CardTotal; ++i) {
        int card = t.Deck[static_cast<size_t>(i)];
        t.Lib.SetCardStatus(card, true);
        AddCardToPile(t, card, t.StockPile, false);
    }
}

void PlaceStockCard(Table& t, int p, int x, int y) {
    if (p == 0) p = PileAtPoint(t, x, y);
    if (p >= 1 && p <= 8 && !StockEmpty(t)) PlayToFoundation(t, TopCard(t, Stock), p);
    RunAfterMove(t);
}

void StrategyPress(Table& t, int card, int x, int y) {
    if (card != 0 && t.Lib.GetUser2(card) == Stock) return PressToDrag(t, card);
    t.LibDrag.Abort();
    PlaceStockCard(t, card == 0 ? 0 : t.Lib.GetUser2(card), x, y);
}

// With every foundation started by hand there is no place for the Ace: it waits on the stock.
void PlayStockAce(Table& t) {
    int card = TopCard(t, Stock);
    if (card == 0 || CardLibrary::GetCardValue(card) != 1) return;
    for (int f = t.FirstFoundation; f <= t.LastFoundation && f > 0; ++f) {
        if (t.PileAt(f).CardCount != 0) continue;
        PlayToFoundation(t, card, f);
        return;
    }
}

void FinishStrategy(Table& t) {
    if (t.GameOver) return;
    RunAutoPlay(t);
    if (t.GameOver || !t.events) return;
    if (IsComplete(t))
        t.events->GameWon();
    else
        t.events->GameLost();
}

bool StrategyEnded(Table& t) {
    if (StockEmpty(t) && t.AutoPlay) FinishStrategy(t);
    return false;
}

}  // namespace cw
