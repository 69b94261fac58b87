#include "games/perpetual_motion.h"

#include "core/move_input.h"
#include "core/pile_ops.h"
#include "core/piles.h"
#include "core/undo.h"
#include "games/deal_support.h"

namespace cw {

namespace {

constexpr int Stock = 5;
constexpr int Discard = 6;
constexpr int GatheringPile = 7;

bool StockEmpty(const Table& t) {
    return t.Piles[Stock].CardCount == 0;
}

void SetReDeal(Table& t, bool enabled) {
    MenuState& m = t.Menu;
    m.reDealX = t.Piles[Stock].Left;
    m.cmdReDeal.enabled = enabled;
    t.host.MenuChanged();
}

// A click on a tableau card either discards the four top cards or moves the pressed card, never
// both: the discard may have uncovered the pressed card, which the player did not aim to move.
void ClickOnTableau(Table& t) {
    if (!DiscardFourOfAKind(t)) ClickToMatchingPile(t);
}

}  // namespace

void DealPerpetualMotion(Table& t) {
    int w = t.host.TableSize().width;
    int h = t.host.TableSize().height;
    for (int p = t.FirstTableau; p <= t.LastTableau; ++p)
        SetPile(t, p, ColumnArea(t, 5, p, 3, h / 2),
                {.fanDown = 1, .emptyRank = EmptyRank::Never, .dropRule = DropRule::SameRank});
    SetPile(t, t.StockPile,
            PileArea{.left = ColumnX(t, 5, 5), .dropRight = w, .top = 48, .dropBottom = 6 + 96},
            {.fanDown = 1, .emptyRank = EmptyRank::Never});
    int discardTop = h - 6 - 96;
    SetPile(t, t.WastePile, ColumnArea(t, 5, 1, discardTop, h),
            {.stepX = 8, .emptyRank = EmptyRank::Never});
    SetPile(t, t.ReservePile, ColumnArea(t, 5, 3, discardTop - 96 - 10, discardTop),
            {.emptyRank = EmptyRank::Never});
    SetReDeal(t, false);
    DrawTableMarks(t);
    for (int i = 1; i <= t.CardTotal; ++i) {
        int card = t.Deck[static_cast<size_t>(i)];
        t.Lib.SetCardStatus(card, false);
        AddCardToPile(t, card, t.StockPile, false);
    }
    DealRound(t, {.source = t.StockPile, .first = t.FirstTableau, .last = t.LastTableau});
}

// The four cards are logged like a block move, top card of the discard pile first, so that one
// Undo puts each back on its own pile. The discard pile's cards are refused as drags rather than
// disabled, since Undo and Redo give every card they move back its enabled state.
bool DiscardFourOfAKind(Table& t) {
    int tops[4];
    for (int p = 1; p <= 4; ++p) {
        tops[p - 1] = TopCard(t, p);
        if (tops[p - 1] == 0 ||
            CardLibrary::GetCardValue(tops[p - 1]) != CardLibrary::GetCardValue(tops[0]))
            return false;
    }
    for (int card : tops) {
        TakeTopCard(t, card, true);
        AddCardToPile(t, card, Discard, true);
    }
    for (int p = 4; p >= 1; --p) LogMove(t, MoveKind::Single, tops[p - 1], p, Discard);
    LogMove(t, MoveKind::Block, 4, 1, Discard);
    t.LibDrag.Abort();
    t.Drag = DragMode::None;
    RunAfterMove(t);
    return true;
}

void ClickToMatchingPile(Table& t) {
    int q = t.Lib.GetUser2(t.DragCard);
    if (!t.IsTableau(q) || TopCard(t, q) != t.DragCard) return;
    for (int p = 1; p < q; ++p) {
        int top = TopCard(t, p);
        if (top != 0 && CardLibrary::GetCardValue(top) == CardLibrary::GetCardValue(t.DragCard)) {
            MoveSingle(t, p);
            RunAfterMove(t);
            return;
        }
    }
}

void PerpetualMotionPress(Table& t, int card, int, int) {
    if (card == 0) return;
    if (t.RuleType == 0) {
        // Once the pressed card has gone to the discard pile there is nothing left to drag.
        if (t.Lib.GetCardStatus(card) && DiscardFourOfAKind(t)) return;
        return PressToDrag(t, card);
    }
    t.LibDrag.Abort();
    t.DragCard = card;
    int p = t.Lib.GetUser2(card);
    if (t.IsTableau(p))
        ClickOnTableau(t);
    else if (p == Stock && t.Hooks.StockClicked)
        t.Hooks.StockClicked(t);
}

void GatherPiles(Table& t) {
    if (StockEmpty(t)) {
        for (int p = 2; p <= 4; ++p) {
            GatherPile(t, p, GatheringPile, false);
            GatherPile(t, GatheringPile, 1, false);
        }
        GatherPile(t, 1, GatheringPile, false);
        GatherPile(t, GatheringPile, Stock, true);
    }
    ClearMoveLogs(t);
    SetReDeal(t, false);
}

void PerpetualMotionRestored(Table& t) {
    SetReDeal(t, StockEmpty(t));
}

}  // namespace cw
