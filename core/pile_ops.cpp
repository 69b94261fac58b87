#include "core/pile_ops.h"

#include "core/move_log.h"
#include "core/piles.h"

namespace cw {

namespace {

// Moves the top card of `from` onto `to`, turned over, the way the stock feeds the waste.
void TurnTopCardOnto(Table& t, int from, int to) {
    int card = TopCard(t, from);
    t.Lib.SetCardDisabled(card, false);
    TurnCard(t, card, !t.Lib.GetCardStatus(card));
    TakeTopCard(t, card, true);
    AddCardToPile(t, card, to, true);
}

int TurnOnto(Table& t, int n, int from, int to) {
    int moved = 0;
    while (moved < n && t.PileAt(from).CardCount > 0) {
        TurnTopCardOnto(t, from, to);
        ++moved;
    }
    return moved;
}

bool IsCompletedRun(const Table& t, const Pile& pile, int k) {
    int king = pile.Cards[static_cast<size_t>(k)];
    if (CardLibrary::GetCardValue(king) != 13 || !t.Lib.GetCardStatus(king)) return false;
    for (int i = k + 1; i <= pile.CardCount; ++i) {
        int below = pile.Cards[static_cast<size_t>(i - 1)];
        int card = pile.Cards[static_cast<size_t>(i)];
        if (CardLibrary::GetCardSuit(card) != CardLibrary::GetCardSuit(below) ||
            CardLibrary::GetCardValue(card) != CardLibrary::GetCardValue(below) - 1)
            return false;
    }
    return true;
}

}  // namespace

void DealRound(Table& t, const RoundDeal& deal) {
    const auto [source, rounds, first, last, faceUp, dropped] = deal;
    int dealt = 0;
    int top = TopCard(t, source);
    int sourceStatus = top != 0 && t.Lib.GetCardStatus(top) ? 1 : 0;
    Pile& stock = t.PileAt(source);
    for (int r = 0; r < rounds; ++r) {
        for (int p = first; p <= last && stock.CardCount > 0; ++p) {
            int card = TopCard(t, source);
            t.Lib.SetCardDisabled(card, false);
            TurnCard(t, card, faceUp);
            TakeTopCard(t, card, dropped);
            LogMove(t, MoveKind::Single, card, source, p);
            ++dealt;
            AddCardToPile(t, card, p, dropped);
        }
    }
    if (stock.CardCount > 0) t.Lib.SetCardDisabled(TopCard(t, source), false);
    LogMove(t, MoveKind::DealRound, dealt, sourceStatus, dropped ? -1 : 0);
}

// A turn that moved nothing is not logged: it would leave an Undo step that changes nothing.
void TurnCards(Table& t, int n, int from, int to) {
    int moved = TurnOnto(t, n, from, to);
    if (moved > 0) LogMove(t, MoveKind::Turn, moved, from, to);
}

void TurnOverPile(Table& t, int from, int to) {
    int moved = TurnOnto(t, t.PileAt(from).CardCount, from, to);
    if (moved > 0) LogMove(t, MoveKind::Redeal, moved, from, to);
}

void TurnUpTopCards(Table& t) {
    for (int p = t.FirstTableau; p <= t.LastTableau && p > 0; ++p) {
        int card = TopCard(t, p);
        if (card == 0 || t.Lib.GetCardStatus(card)) continue;
        t.Lib.SetCardDisabled(card, false);
        TurnCard(t, card, true);
        Pile& pile = t.PileAt(p);
        if (pile.FaceDownCount > 0)
            pile.FaceDownCount = static_cast<int16_t>(pile.FaceDownCount - 1);
        LogMove(t, MoveKind::TurnUp, card, p, p);
    }
}

void FillEmptyPiles(Table& t, int source) {
    const Pile& reserve = t.PileAt(source);
    for (int p = t.FirstTableau; p <= t.LastTableau && p > 0 && reserve.CardCount > 0; ++p) {
        if (t.PileAt(p).CardCount != 0) continue;
        int card = TopCard(t, source);
        TakeTopCard(t, card, false);
        AddCardToPile(t, card, p, false);
        LogMove(t, MoveKind::Single, card, source, p);
    }
}

void RemoveCompletedRuns(Table& t, int to) {
    for (int p = t.FirstTableau; p <= t.LastTableau && p > 0; ++p) {
        const Pile& pile = t.PileAt(p);
        if (pile.CardCount <= 12) continue;
        // Only a King 13 cards below the top can head a run that reaches the top.
        int k = pile.CardCount - 12;
        if (!IsCompletedRun(t, pile, k)) continue;
        for (int i = 0; i < 13; ++i) {
            int card = TopCard(t, p);
            TakeTopCard(t, card, true);
            AddCardToPile(t, card, to, true);
        }
        LogMove(t, MoveKind::CompletedRun, 13, p, to);
    }
}

void RemovePair(Table& t, int to) {
    if (t.UndoLog.empty()) return;
    int dragSource = t.UndoLog.back().FromPile;
    t.UndoLog.pop_back();
    int targetPile = t.Lib.GetUser2(t.TargetCard);
    TakeTopCard(t, t.DragCard, false);
    AddCardToPile(t, t.DragCard, to, false);
    LogMove(t, MoveKind::Pair, t.DragCard, dragSource, to);
    TakeTopCard(t, t.TargetCard, false);
    AddCardToPile(t, t.TargetCard, to, false);
    LogMove(t, MoveKind::Pair, t.TargetCard, targetPile, to);
}

void GatherPile(Table& t, int from, int to, bool turnDown) {
    while (t.PileAt(from).CardCount > 0) {
        int card = TopCard(t, from);
        if (turnDown) TurnCard(t, card, false);
        TakeTopCard(t, card, true);
        AddCardToPile(t, card, to, true);
    }
}

}  // namespace cw
