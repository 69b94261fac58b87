#include "games/pair_games.h"

#include "core/move_input.h"
#include "core/pile_ops.h"
#include "core/piles.h"
#include "core/placement.h"
#include "games/deal_support.h"

namespace cw {

namespace {

int CardCount(const Table& t, int p) {
    return t.PileAt(p).CardCount;
}

// True only right after a drop that laid DragCard straight onto TargetCard: AfterMove also runs
// after deals and refused drops, when the two values are left over from an earlier move.
bool JustDroppedOnTarget(const Table& t) {
    if (t.DragCard == 0 || t.TargetCard == 0 || t.UndoLog.empty()) return false;
    int pile = t.Lib.GetUser2(t.TargetCard);
    const MoveRecord& last = t.UndoLog.back();
    if (last.Kind != MoveKind::Single || last.Card != t.DragCard || last.ToPile != pile)
        return false;
    return t.Lib.GetUser2(t.DragCard) == pile && TopCard(t, pile) == t.DragCard &&
           t.Lib.GetUser3(t.TargetCard) + 1 == t.Lib.GetUser3(t.DragCard);
}

}  // namespace

void DealFourteenOut(Table& t) {
    int w = t.host.TableSize().width;
    int h = t.host.TableSize().height;
    int s = (w - 4 * CardWidth) / 10;
    constexpr PileRules Pairing{
        .stepX = 16, .emptyRank = EmptyRank::Never, .dropRule = DropRule::PairsToFourteen};
    for (int p = t.FirstTableau; p <= t.LastTableau; ++p) {
        int r = (p - 1) / 4 + 1;
        int k = p - 4 * (r - 1);
        SetPile(t, p,
                PileArea{.left = ColumnX(t, 4, k) - s,
                         .dropRight = ColumnX(t, 4, k + 1) - s,
                         .top = RowY(t, 4, r),
                         .dropBottom = RowY(t, 4, r + 1)},
                Pairing);
    }
    SetPile(t, t.WastePile,
            PileArea{.left = ColumnX(t, 4, 1) - s,
                     .dropRight = ColumnX(t, 4, 2) - s,
                     .top = RowY(t, 4, 4),
                     .dropBottom = h},
            {.stepX = 10, .emptyRank = EmptyRank::Never});
    DrawTableMarks(t);
    Dealer dealer(t);
    for (int p = t.FirstTableau; p <= t.LastTableau; ++p)
        for (int i = 0; i < (p <= 4 ? 5 : 4); ++i) dealer.FaceUp(p);
}

void DealFivePiles(Table& t) {
    int w = t.host.TableSize().width;
    int h = t.host.TableSize().height;
    constexpr PileRules Pairing{
        .fanDown = 1, .emptyRank = EmptyRank::Never, .dropRule = DropRule::PairsToThirteen};
    for (int p = t.FirstTableau; p <= t.LastTableau; ++p)
        SetPile(t, p, ColumnArea(t, 6, p, 3, h / 2), Pairing);
    // The two extra piles below the tableau take the stock's last cards.
    for (int p = 6; p <= 7; ++p) SetPile(t, p, ColumnArea(t, 6, p - 5, h / 2, h - 102), Pairing);
    SetPile(t, t.StockPile,
            PileArea{.left = ColumnX(t, 6, 6), .dropRight = w, .top = 3, .dropBottom = 102},
            {.fanDown = 1, .emptyRank = EmptyRank::Never});
    SetPile(t, t.WastePile, ColumnArea(t, 6, 1, h - 102, h),
            {.stepX = 8, .emptyRank = EmptyRank::Never});
    DrawTableMarks(t);
    Dealer dealer(t);
    for (int i = 0; i < t.CardTotal; ++i) dealer.Deal(t.StockPile, false, false, true);
    DealRound(t, {.source = t.StockPile, .first = t.FirstTableau, .last = t.LastTableau});
}

void RemoveDroppedPair(Table& t) {
    if (JustDroppedOnTarget(t) && CanPlace(t)) RemovePair(t, t.WastePile);
}

void RemovePairThenCheckNoPairs(Table& t) {
    RemoveDroppedPair(t);
    CheckNoPairs(t);
}

void FivePilesStockClicked(Table& t) {
    if (t.Lib.GetUser2(t.DragCard) != t.StockPile) return;
    if (CardCount(t, t.StockPile) > 3)
        DealRound(t, {.source = t.StockPile, .first = t.FirstTableau, .last = t.LastTableau});
    else
        DealRound(t, {.source = t.StockPile, .first = 6, .last = 7});
    CheckNoPairs(t);
}

void DiscardKing(Table& t, int king) {
    int p = t.Lib.GetUser2(king);
    if (p == t.WastePile || TopCard(t, p) != king) return;
    PlayToFoundation(t, king, t.WastePile);
}

void FivePilesPress(Table& t, int card, int x, int y) {
    if (card == 0) return StartDrag(t, x, y);
    if (!t.Lib.GetCardStatus(card) || CardLibrary::GetCardValue(card) != 13)
        return PressToDrag(t, card);
    t.LibDrag.Abort();
    t.DragCard = card;
    DiscardKing(t, card);
    RunAfterMove(t);
}

void CheckNoPairs(Table& t) {
    if (t.GameOver || CardCount(t, t.StockPile) != 0 || CardCount(t, t.WastePile) >= t.CardTotal)
        return;
    bool seen[14] = {};
    for (int p = 1; p <= 7; ++p) {
        int top = TopCard(t, p);
        if (top == 0) continue;
        int rank = CardLibrary::GetCardValue(top);
        if (rank == 13 || seen[13 - rank]) return;
        seen[rank] = true;
    }
    if (t.events) t.events->GameLost();
}

}  // namespace cw
