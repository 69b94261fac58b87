#include "games/behaviours.h"

#include "core/autoplay.h"
#include "core/move_input.h"
#include "core/phrase.h"
#include "core/pile_ops.h"
#include "core/piles.h"

namespace cw {

namespace {

bool PressedOnStock(Table& t) {
    return t.Lib.GetUser2(t.DragCard) == t.StockPile;
}

bool AnyTableauEmpty(const Table& t) {
    for (int p = t.FirstTableau; p <= t.LastTableau; ++p)
        if (t.PileAt(p).CardCount == 0) return true;
    return false;
}

int PressedPile(Table& t) {
    return t.Lib.GetUser2(t.DragCard);
}

}  // namespace

void TurnUpThenAutoPlay(Table& t) {
    TurnUpTopCards(t);
    if (t.AutoPlay) RunAutoPlay(t);
}

void AutoPlayIfOn(Table& t) {
    if (t.AutoPlay) RunAutoPlay(t);
}

void TurnUpRemoveRunsTurnUp(Table& t) {
    TurnUpTopCards(t);
    RemoveCompletedRuns(t, t.WastePile);
    TurnUpTopCards(t);
}

void TurnUpOnly(Table& t) {
    TurnUpTopCards(t);
}

void FillFromReserveThenAutoPlay(Table& t) {
    FillEmptyPiles(t, t.ReservePile);
    if (t.AutoPlay) RunAutoPlay(t);
}

void EnableReDealWhenStockEmpty(Table& t) {
    if (t.PileAt(t.StockPile).CardCount != 0 || t.Menu.cmdReDeal.enabled) return;
    t.Menu.cmdReDeal.enabled = true;
    t.host.MenuChanged();
}

bool FoundationsComplete(Table& t) {
    return IsComplete(t);
}

bool WasteHoldsAll(Table& t) {
    return t.WastePile != 0 && t.PileAt(t.WastePile).CardCount == t.CardTotal;
}

bool HoldsCompletedRun(const Table& t, int p) {
    if (!t.IsTableau(p)) return false;
    const Pile& pile = t.PileAt(p);
    if (pile.CardCount != 13) return false;
    for (int k = 1; k <= 13; ++k) {
        int card = pile.Cards[static_cast<size_t>(k)];
        if (CardLibrary::GetCardValue(card) != 14 - k ||
            CardLibrary::GetCardSuit(card) != CardLibrary::GetCardSuit(pile.Cards[1]))
            return false;
    }
    return true;
}

int CompletedRunsOnTableau(const Table& t) {
    int runs = 0;
    for (int p = t.FirstTableau; p <= t.LastTableau && p > 0; ++p)
        if (HoldsCompletedRun(t, p)) ++runs;
    return runs;
}

bool FourCompletedRuns(Table& t) {
    return CompletedRunsOnTableau(t) == 4;
}

void TurnOneOrThree(Table& t) {
    if (!PressedOnStock(t)) return;
    TurnCards(t, 2 * t.RuleType + 1, t.StockPile, t.WastePile);
    RunAfterMove(t);
}

void TurnOne(Table& t) {
    if (!PressedOnStock(t)) return;
    TurnCards(t, 1, t.StockPile, t.WastePile);
    RunAfterMove(t);
}

void DealRow(Table& t) {
    if (!PressedOnStock(t)) return;
    DealRound(t, {.source = t.StockPile, .first = t.FirstTableau, .last = t.LastTableau});
    RunAfterMove(t);
}

void DealRowWhenFilled(Table& t) {
    if (!PressedOnStock(t)) return;
    if (AnyTableauEmpty(t)) {
        t.LibDrag.Abort();
        t.host.ShowMessage(CW_TEXT("Message", "All tableau piles must be filled prior to a deal."),
                           CW_TEXT("Message", "Fill 'em up!"), Icon::Stop, Buttons::Ok);
        return;
    }
    DealRow(t);
}

void CancelPress(Table& t) {
    t.LibDrag.Abort();
}

void CancelTablePress(Table& t, double, double) {
    t.LibDrag.Abort();
}

bool InsideStock(const Table& t, double x, double y) {
    if (t.StockPile == 0) return false;
    const Pile& stock = t.PileAt(t.StockPile);
    return stock.Left <= x && x <= stock.Left + CardWidth && stock.Top <= y &&
           y <= stock.Top + CardHeight;
}

void RedealUnlimited(Table& t, double x, double y) {
    t.LibDrag.Abort();
    if (InsideStock(t, x, y)) TurnOverPile(t, t.WastePile, t.StockPile);
}

bool CountRedeal(Table& t, double x, double y) {
    if (!InsideStock(t, x, y) || t.RedealsDone >= t.MaxShuffles) return false;
    ++t.RedealsDone;
    if (t.RedealsDone == t.MaxShuffles) {
        Pile& stock = t.PileAt(t.StockPile);
        stock.EmptyMark = EmptyMark::Plain;
        DrawEmptyMark(t, stock);
    }
    return true;
}

// With the waste empty there is nothing to redeal; counting it would spend a redeal that no
// Undo gives back.
void RedealLimited(Table& t, double x, double y) {
    t.LibDrag.Abort();
    if (t.PileAt(t.WastePile).CardCount == 0) return;
    if (CountRedeal(t, x, y)) TurnOverPile(t, t.WastePile, t.StockPile);
}

bool WasteRefused(Table& t) {
    return PressedPile(t) == t.WastePile;
}

bool FoundationBaseRefused(Table& t) {
    int p = PressedPile(t);
    return t.IsFoundation(p) && t.PileAt(p).CardCount == 1;
}

}  // namespace cw
