#include "core/undo.h"

#include "core/pile_ops.h"
#include "core/piles.h"

namespace cw {

namespace {

void SetEnabled(Table& t, MenuEntry& entry, bool enabled) {
    if (entry.enabled == enabled) return;
    entry.enabled = enabled;
    t.host.MenuChanged();
}

// Moves a logged card back to where it came from (or, redoing, where it went).
void MoveLoggedCard(Table& t, const MoveRecord& r, int pile, bool faceUp, bool dropped) {
    t.Lib.SetCardDisabled(r.Card, false);
    t.Lib.SetCardStatus(r.Card, faceUp);
    TakeTopCard(t, r.Card, dropped);
    AddCardToPile(t, r.Card, pile, dropped);
}

void UndoCard(Table& t, const MoveRecord& r, bool faceUp, bool dropped) {
    MoveLoggedCard(t, r, r.FromPile, faceUp, dropped);
    PushRedo(t, r);
}

void RedoCard(Table& t, const MoveRecord& r, bool faceUp, bool dropped) {
    MoveLoggedCard(t, r, r.ToPile, faceUp, dropped);
    LogMove(t, r);
}

// Takes `count` cards off the top of `from` onto `to`, each turned over when `turn`.
void MoveTopCards(Table& t, int count, int from, int to, bool turn) {
    for (int i = 0; i < count && t.PileAt(from).CardCount > 0; ++i) {
        int card = TopCard(t, from);
        if (turn) {
            t.Lib.SetCardDisabled(card, false);
            TurnCard(t, card, !t.Lib.GetCardStatus(card));
        }
        TakeTopCard(t, card, true);
        AddCardToPile(t, card, to, true);
    }
}

void ShowStockMark(Table& t, EmptyMark mark) {
    Pile& stock = t.PileAt(t.StockPile);
    stock.EmptyMark = mark;
    DrawEmptyMark(t, stock);
}

const MoveRecord& FromEnd(const std::vector<MoveRecord>& log, int back) {
    return log[log.size() - 1 - static_cast<size_t>(back)];
}

void Drop(std::vector<MoveRecord>& log, int count) {
    log.resize(log.size() - static_cast<size_t>(count));
}

// Compound records must have their parts in the log; a shorter log means a damaged history.
bool HasParts(const std::vector<MoveRecord>& log, int parts) {
    return parts >= 0 && static_cast<size_t>(parts) < log.size();
}

}  // namespace

void LogMove(Table& t, const MoveRecord& r) {
    t.UndoLog.push_back(r);
    SetEnabled(t, t.Menu.mnuUndo, true);
    if (!t.Redoing) {
        t.RedoLog.clear();
        SetEnabled(t, t.Menu.mnuRedo, false);
    }
}

void LogMove(Table& t, int kind, int card, int from, int to) {
    LogMove(t, MoveRecord{static_cast<int16_t>(kind), static_cast<int16_t>(card),
                          static_cast<int16_t>(from), static_cast<int16_t>(to)});
}

void PushRedo(Table& t, const MoveRecord& r) {
    t.RedoLog.push_back(r);
    SetEnabled(t, t.Menu.mnuRedo, true);
}

void ClearMoveLogs(Table& t) {
    t.UndoLog.clear();
    t.RedoLog.clear();
    SyncUndoMenu(t);
}

void SyncUndoMenu(Table& t) {
    SetEnabled(t, t.Menu.mnuUndo, !t.UndoLog.empty());
    SetEnabled(t, t.Menu.mnuRedo, !t.RedoLog.empty());
}

void Undo(Table& t) {
    auto& log = t.UndoLog;
    if (log.empty()) return;
    const MoveRecord r = log.back();
    switch (r.Kind) {
        case MoveKind::Single:
            UndoCard(t, r, true, true);
            Drop(log, 1);
            break;
        case MoveKind::Block: {
            int m = r.Card;
            if (!HasParts(log, m)) return;
            for (int i = m; i >= 1; --i) TakeTopCard(t, FromEnd(log, i).Card, false);
            for (int i = 1; i <= m; ++i) {
                const MoveRecord part = FromEnd(log, i);
                AddCardToPile(t, part.Card, part.FromPile, false);
                PushRedo(t, part);
            }
            PushRedo(t, r);
            Drop(log, m + 1);
            break;
        }
        case MoveKind::TurnUp: {
            Pile& pile = t.PileOf(r.Card);
            t.Lib.SetCardStatus(r.Card, false);
            // The turn lowered the count only where the face-down cards are counted, that is
            // where the card lies right above the counted ones. A game that counts none never
            // lowered it, also not for the bottom card, which lies right above zero counted.
            if (!t.FaceDownUncounted && t.Lib.GetUser3(r.Card) == pile.FaceDownCount + 1)
                pile.FaceDownCount = static_cast<int16_t>(pile.FaceDownCount + 1);
            t.Lib.SetCardDisabled(r.Card, true);
            t.Lib.DrawCard(r.Card, t.Lib.GetCardX(r.Card), t.Lib.GetCardY(r.Card));
            PushRedo(t, r);
            Drop(log, 1);
            // The turn was a consequence; the move that exposed the card goes back with it.
            Undo(t);
            break;
        }
        case MoveKind::Turn:
        case MoveKind::Redeal:
            MoveTopCards(t, r.Card, r.ToPile, r.FromPile, true);
            PushRedo(t, r);
            Drop(log, 1);
            if (r.Kind == MoveKind::Redeal && t.CountsRedeals && t.RedealsDone > 0 &&
                r.ToPile == t.StockPile) {
                --t.RedealsDone;
                ShowStockMark(t, EmptyMark::Ring);
            }
            break;
        case MoveKind::DealRound: {
            int m = r.Card;
            if (!HasParts(log, m)) return;
            int roundStatus = m > 0 && t.Lib.GetCardStatus(FromEnd(log, 1).Card) ? 1 : 0;
            for (int i = 1; i <= m; ++i)
                UndoCard(t, FromEnd(log, i), r.FromPile != 0, r.ToPile != 0);
            MoveRecord back = r;
            back.FromPile = static_cast<int16_t>(roundStatus);
            PushRedo(t, back);
            Drop(log, m + 1);
            break;
        }
        case MoveKind::CompletedRun:
            MoveTopCards(t, r.Card, r.ToPile, r.FromPile, false);
            PushRedo(t, r);
            Drop(log, 1);
            break;
        case MoveKind::Pair: {
            if (!HasParts(log, 1)) return;
            const MoveRecord first = FromEnd(log, 1);
            UndoCard(t, r, true, true);
            UndoCard(t, first, true, true);
            Drop(log, 2);
            break;
        }
        default:
            Drop(log, 1);
            break;
    }
    if (log.empty()) SetEnabled(t, t.Menu.mnuUndo, false);
}

int UndoSteps(const Table& t) {
    const auto& log = t.UndoLog;
    int steps = 0;
    size_t left = log.size();
    while (left > 0) {
        const MoveRecord& r = log[left - 1];
        size_t parts = 0;
        switch (r.Kind) {
            case MoveKind::TurnUp:
                // Undone together with the record before it, in the same step.
                --left;
                if (left == 0) ++steps;
                continue;
            case MoveKind::Block:
            case MoveKind::DealRound:
                parts = r.Card >= 0 ? static_cast<size_t>(r.Card) : left;
                break;
            case MoveKind::Pair:
                parts = 1;
                break;
            default:
                break;
        }
        ++steps;
        // A damaged compound record stops Undo where it lies: nothing before it is reachable.
        if (parts >= left) break;
        left -= parts + 1;
    }
    return steps;
}

void Redo(Table& t) {
    auto& log = t.RedoLog;
    if (log.empty()) return;
    const MoveRecord r = log.back();
    t.Redoing = true;
    switch (r.Kind) {
        case MoveKind::Single:
            Drop(log, 1);
            RedoCard(t, r, true, true);
            break;
        case MoveKind::Block: {
            int m = r.Card;
            if (!HasParts(log, m)) break;
            for (int i = 1; i <= m; ++i) TakeTopCard(t, FromEnd(log, i).Card, false);
            for (int i = m; i >= 1; --i) {
                const MoveRecord& part = FromEnd(log, i);
                AddCardToPile(t, part.Card, part.ToPile, false);
            }
            for (int i = 1; i <= m; ++i) LogMove(t, FromEnd(log, i));
            LogMove(t, r);
            Drop(log, m + 1);
            break;
        }
        case MoveKind::TurnUp: {
            Pile& pile = t.PileOf(r.Card);
            t.Lib.SetCardStatus(r.Card, true);
            t.Lib.SetCardDisabled(r.Card, false);
            if (pile.FaceDownCount > 0)
                pile.FaceDownCount = static_cast<int16_t>(pile.FaceDownCount - 1);
            t.Lib.DrawCard(r.Card, t.Lib.GetCardX(r.Card), t.Lib.GetCardY(r.Card));
            Drop(log, 1);
            LogMove(t, r);
            break;
        }
        case MoveKind::Turn:
            Drop(log, 1);
            TurnCards(t, r.Card, r.FromPile, r.ToPile);
            break;
        case MoveKind::Redeal:
            Drop(log, 1);
            TurnOverPile(t, r.FromPile, r.ToPile);
            if (t.CountsRedeals && r.ToPile == t.StockPile) {
                ++t.RedealsDone;
                if (t.RedealsDone == t.MaxShuffles) ShowStockMark(t, EmptyMark::Plain);
            }
            break;
        case MoveKind::DealRound: {
            int m = r.Card;
            if (!HasParts(log, m)) break;
            int sourceStatus = m > 0 && t.Lib.GetCardStatus(FromEnd(log, 1).Card) ? 1 : 0;
            for (int i = 1; i <= m; ++i)
                RedoCard(t, FromEnd(log, i), r.FromPile != 0, r.ToPile != 0);
            MoveRecord again = r;
            again.FromPile = static_cast<int16_t>(sourceStatus);
            LogMove(t, again);
            Drop(log, m + 1);
            break;
        }
        case MoveKind::CompletedRun:
            Drop(log, 1);
            MoveTopCards(t, r.Card, r.FromPile, r.ToPile, false);
            LogMove(t, r);
            break;
        case MoveKind::Pair: {
            if (!HasParts(log, 1)) break;
            const MoveRecord second = FromEnd(log, 1);
            Drop(log, 2);
            RedoCard(t, r, true, true);
            RedoCard(t, second, true, true);
            break;
        }
        default:
            Drop(log, 1);
            break;
    }
    t.Redoing = false;
    if (log.empty()) SetEnabled(t, t.Menu.mnuRedo, false);
}

}  // namespace cw
