#include "games/golf.h"

#include "core/pile_ops.h"
#include "core/piles.h"
#include "core/placement.h"
#include "core/undo.h"
#include "games/deal_support.h"

namespace cw {

namespace {

bool FitsWaste(Table& t, int card) {
    int top = TopCard(t, t.WastePile);
    return card != 0 && top != 0 && CanPlaceCard(t, card, top);
}

bool AnyTableauCardFits(Table& t) {
    for (int p = t.FirstTableau; p <= t.LastTableau; ++p)
        if (FitsWaste(t, TopCard(t, p))) return true;
    return false;
}

}  // namespace

void DealGolf(Table& t) {
    int h = t.host.TableSize().height;
    for (int p = t.FirstTableau; p <= t.LastTableau; ++p)
        SetPile(t, p, ColumnArea(t, 7, p, 8, h / 2), {.fanDown = 1, .emptyRank = EmptyRank::Never});
    SetPile(t, t.StockPile, ColumnArea(t, 7, 1, RowY(t, 2, 2), h),
            {.stepX = 2, .emptyRank = EmptyRank::Never});
    SetPile(t, t.WastePile,
            PileArea{.left = (ColumnX(t, 7, 2) + ColumnX(t, 7, 3)) / 2,
                     .dropRight = ColumnX(t, 7, 4),
                     .top = RowY(t, 2, 2),
                     .dropBottom = h},
            {.stepX = 8, .emptyRank = EmptyRank::Never, .dropRule = DropRule::UpOrDownNotOnKing});
    DrawTableMarks(t);
    Dealer dealer(t);
    for (int p = t.FirstTableau; p <= t.LastTableau; ++p)
        for (int k = 0; k < 5; ++k) dealer.FaceUp(p);
    for (int k = 0; k < 16; ++k) dealer.FaceDown(t.StockPile);
    dealer.FaceUp(t.WastePile);
}

void GolfClick(Table& t, int card, int, int) {
    t.LibDrag.Abort();
    t.Drag = DragMode::None;
    if (t.GameOver) return;
    int p = card != 0 ? t.Lib.GetUser2(card) : 0;
    if (t.IsTableau(p) && card == TopCard(t, p)) {
        if (FitsWaste(t, card)) {
            LogMove(t, MoveKind::Single, card, p, t.WastePile);
            TakeTopCard(t, card, true);
            AddCardToPile(t, card, t.WastePile, true);
        }
    } else if (p != 0 && p == t.StockPile) {
        // One record of kind Turn: Undo turns the card face down again and puts it back.
        TurnCards(t, 1, t.StockPile, t.WastePile);
    }
    if (!t.events) return;
    if (t.PileAt(t.WastePile).CardCount == t.CardTotal) {
        t.events->GameWon();
        return;
    }
    if (t.PileAt(t.StockPile).CardCount == 0 && !AnyTableauCardFits(t) && t.events->ConfirmResign())
        t.events->Resign();
}

}  // namespace cw
