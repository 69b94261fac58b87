#include "core/undo.h"

#include <array>
#include <utility>

#include "core/pile_ops.h"
#include "core/piles.h"

namespace cw {

namespace {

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

void Drop(std::vector<MoveRecord>& log, size_t count) {
    log.resize(log.size() - count);
}

// The records before a closing record that belong to its step, and the kind they have.
struct StepParts {
    int count = 0;
    int kind = MoveKind::Single;
};

StepParts PartsOf(const MoveRecord& r) {
    switch (r.Kind) {
        case MoveKind::Block:
        case MoveKind::DealRound:
            return {r.Card, MoveKind::Single};
        case MoveKind::Pair:
            return {1, MoveKind::Pair};
        default:
            return {};
    }
}

// Pile membership only, to walk a log through without a table. A card or pile out of range
// breaks the walk instead of reaching an index.
class PileModel {
public:
    explicit PileModel(PileCards piles) : piles_(std::move(piles)) {
        for (size_t p = 1; p < piles_.size(); ++p)
            for (int card : piles_[p]) {
                if (!IsCard(card)) {
                    broken_ = true;
                    return;
                }
                pileOf_[static_cast<size_t>(card)] = static_cast<int>(p);
            }
    }

    // The move primitives take only the top card of a pile, and put down only a card in hand.
    // Undo takes a card from the pile it lies on but Redo puts it on the pile its record names,
    // so a card must lie where its record says or the two would part ways.
    bool Take(int card, int from) {
        if (!IsCard(card) || !IsPile(from)) return false;
        std::vector<int>& source = piles_[static_cast<size_t>(from)];
        if (source.empty() || source.back() != card) return false;
        source.pop_back();
        pileOf_[static_cast<size_t>(card)] = InHand;
        return true;
    }
    bool Put(int card, int to) {
        if (!IsCard(card) || !IsPile(to) || pileOf_[static_cast<size_t>(card)] != InHand)
            return false;
        piles_[static_cast<size_t>(to)].push_back(card);
        pileOf_[static_cast<size_t>(card)] = to;
        return true;
    }
    bool Move(int card, int from, int to) { return Take(card, from) && Put(card, to); }

    // A move of the top cards one by one, as many as there are, as the turns and runs do.
    void MoveTop(int count, int from, int to) {
        if (!IsPile(from) || !IsPile(to)) {
            broken_ = true;
            return;
        }
        for (int i = 0; i < count && !piles_[static_cast<size_t>(from)].empty(); ++i)
            Move(piles_[static_cast<size_t>(from)].back(), from, to);
    }

    int Count(int p) {
        if (IsPile(p)) return static_cast<int>(piles_[static_cast<size_t>(p)].size());
        broken_ = true;
        return 0;
    }

    bool Broken() const { return broken_; }
    PileCards TakePiles() { return std::move(piles_); }

private:
    static constexpr int InHand = 0;

    static bool IsCard(int card) { return card >= 1 && card <= MaxCards; }
    bool IsPile(int p) const { return p >= 1 && static_cast<size_t>(p) < piles_.size(); }

    PileCards piles_;
    std::array<int, MaxCards + 1> pileOf_{};
    bool broken_ = false;
};

// What one step does to the piles, taken back (Undo) or made again (Redo); the step's parts
// come before its closing record, as StepLength found them.
bool StepFits(PileModel& m, std::span<const MoveRecord> step, LogSide side) {
    const bool undo = side == LogSide::Undo;
    // Undo takes a card from where its record put it back to where it came from.
    auto from = [undo](const MoveRecord& x) -> int { return undo ? x.ToPile : x.FromPile; };
    auto to = [undo](const MoveRecord& x) -> int { return undo ? x.FromPile : x.ToPile; };
    const size_t parts = step.size() - 1;
    // Part i counts back from the closing record, which is part 0.
    auto part = [&](size_t i) -> const MoveRecord& { return step[parts - i]; };
    const MoveRecord& r = step.back();
    switch (r.Kind) {
        case MoveKind::Single:
            return m.Move(r.Card, from(r), to(r));
        case MoveKind::Block: {
            // The block's top card was logged first, and Undo hands the parts over in reverse:
            // it lies furthest from the closing record in the undo log and next to it in the
            // redo log. The cards are taken off top card first and laid down bottom card first.
            auto topFirst = [&](size_t k) -> const MoveRecord& {
                return part(undo ? parts + 1 - k : k);
            };
            for (size_t k = 1; k <= parts; ++k)
                if (!m.Take(topFirst(k).Card, from(topFirst(k)))) return false;
            for (size_t k = parts; k >= 1; --k)
                if (!m.Put(topFirst(k).Card, to(topFirst(k)))) return false;
            return true;
        }
        // Undo moves what is there and Redo what is asked for, so the counts must match
        // exactly or the two would drift apart.
        case MoveKind::Turn:
        case MoveKind::CompletedRun: {
            const bool enough = m.Count(from(r)) >= r.Card;
            m.MoveTop(r.Card, from(r), to(r));
            return enough;
        }
        case MoveKind::Redeal: {
            // A redeal turns a whole pile over: Redo finds exactly its cards there, and Undo
            // finds that pile empty.
            const bool whole = undo ? m.Count(from(r)) >= r.Card && m.Count(to(r)) == 0
                                    : m.Count(from(r)) == r.Card;
            m.MoveTop(r.Card, from(r), to(r));
            return whole;
        }
        case MoveKind::DealRound:
            for (size_t i = 1; i <= parts; ++i)
                if (!m.Move(part(i).Card, from(part(i)), to(part(i)))) return false;
            return true;
        case MoveKind::Pair:
            return m.Move(r.Card, from(r), to(r)) &&
                   m.Move(part(1).Card, from(part(1)), to(part(1)));
        default:  // a turn-up changes no pile
            return true;
    }
}

}  // namespace

size_t StepLength(std::span<const MoveRecord> log) {
    if (log.empty()) return 0;
    const StepParts parts = PartsOf(log.back());
    if (parts.count < 0 || static_cast<size_t>(parts.count) >= log.size()) return 0;
    const size_t length = static_cast<size_t>(parts.count) + 1;
    for (size_t i = log.size() - length; i < log.size() - 1; ++i)
        if (log[i].Kind != parts.kind) return 0;
    return length;
}

bool UndoTakesStepBefore(const MoveRecord& r) {
    return r.Kind == MoveKind::TurnUp;
}

namespace {

bool WalkLog(PileModel& m, std::span<const MoveRecord> log, LogSide side) {
    while (!log.empty() && !m.Broken()) {
        const size_t length = StepLength(log);
        if (length == 0) return false;
        if (!StepFits(m, log.last(length), side)) return false;
        log = log.first(log.size() - length);
    }
    return !m.Broken();
}

}  // namespace

bool LogFits(PileCards piles, std::span<const MoveRecord> log, LogSide side) {
    PileModel m(std::move(piles));
    return WalkLog(m, log, side);
}

std::optional<PileCards> HistoryStart(PileCards piles, std::span<const MoveRecord> undoLog) {
    PileModel m(std::move(piles));
    if (!WalkLog(m, undoLog, LogSide::Undo)) return std::nullopt;
    return m.TakePiles();
}

void Undo(Table& t) {
    auto& log = t.UndoLog;
    if (log.empty()) return;
    // A damaged step stays where it is, and so does everything before it.
    const size_t length = StepLength(log);
    if (length == 0) return;
    const MoveRecord r = log.back();
    switch (r.Kind) {
        case MoveKind::Single:
            UndoCard(t, r, true, true);
            break;
        case MoveKind::Block: {
            int m = r.Card;
            for (int i = m; i >= 1; --i) TakeTopCard(t, FromEnd(log, i).Card, false);
            for (int i = 1; i <= m; ++i) {
                const MoveRecord part = FromEnd(log, i);
                AddCardToPile(t, part.Card, part.FromPile, false);
                PushRedo(t, part);
            }
            PushRedo(t, r);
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
            break;
        }
        case MoveKind::Turn:
        case MoveKind::Redeal:
            MoveTopCards(t, r.Card, r.ToPile, r.FromPile, true);
            PushRedo(t, r);
            if (r.Kind == MoveKind::Redeal && t.CountsRedeals && t.RedealsDone > 0 &&
                r.ToPile == t.StockPile) {
                --t.RedealsDone;
                ShowStockMark(t, EmptyMark::Ring);
            }
            break;
        case MoveKind::DealRound: {
            int m = r.Card;
            int roundStatus = m > 0 && t.Lib.GetCardStatus(FromEnd(log, 1).Card) ? 1 : 0;
            for (int i = 1; i <= m; ++i)
                UndoCard(t, FromEnd(log, i), r.FromPile != 0, r.ToPile != 0);
            MoveRecord back = r;
            back.FromPile = static_cast<int16_t>(roundStatus);
            PushRedo(t, back);
            break;
        }
        case MoveKind::CompletedRun:
            MoveTopCards(t, r.Card, r.ToPile, r.FromPile, false);
            PushRedo(t, r);
            break;
        case MoveKind::Pair: {
            const MoveRecord first = FromEnd(log, 1);
            UndoCard(t, r, true, true);
            UndoCard(t, first, true, true);
            break;
        }
        default:
            break;
    }
    Drop(log, length);
    if (UndoTakesStepBefore(r)) Undo(t);
    if (log.empty()) SyncUndoMenu(t);
}

int UndoSteps(const Table& t) {
    std::span<const MoveRecord> left(t.UndoLog);
    int steps = 0;
    while (!left.empty()) {
        if (UndoTakesStepBefore(left.back())) {
            left = left.first(left.size() - 1);
            if (left.empty()) ++steps;
            continue;
        }
        ++steps;
        const size_t length = StepLength(left);
        // A damaged step stops Undo where it lies: nothing before it is reachable.
        if (length == 0) break;
        left = left.first(left.size() - length);
    }
    return steps;
}

void Redo(Table& t) {
    auto& log = t.RedoLog;
    if (log.empty()) return;
    const size_t length = StepLength(log);
    if (length == 0) return;
    const MoveRecord r = log.back();
    t.Redoing = true;
    switch (r.Kind) {
        case MoveKind::Single:
            RedoCard(t, r, true, true);
            break;
        case MoveKind::Block: {
            int m = r.Card;
            for (int i = 1; i <= m; ++i) TakeTopCard(t, FromEnd(log, i).Card, false);
            for (int i = m; i >= 1; --i) {
                const MoveRecord& part = FromEnd(log, i);
                AddCardToPile(t, part.Card, part.ToPile, false);
            }
            for (int i = 1; i <= m; ++i) LogMove(t, FromEnd(log, i));
            LogMove(t, r);
            break;
        }
        case MoveKind::TurnUp: {
            Pile& pile = t.PileOf(r.Card);
            t.Lib.SetCardStatus(r.Card, true);
            t.Lib.SetCardDisabled(r.Card, false);
            if (pile.FaceDownCount > 0)
                pile.FaceDownCount = static_cast<int16_t>(pile.FaceDownCount - 1);
            t.Lib.DrawCard(r.Card, t.Lib.GetCardX(r.Card), t.Lib.GetCardY(r.Card));
            LogMove(t, r);
            break;
        }
        case MoveKind::Turn:
            TurnCards(t, r.Card, r.FromPile, r.ToPile);
            break;
        case MoveKind::Redeal:
            TurnOverPile(t, r.FromPile, r.ToPile);
            if (t.CountsRedeals && r.ToPile == t.StockPile) {
                ++t.RedealsDone;
                if (t.RedealsDone == t.MaxShuffles) ShowStockMark(t, EmptyMark::Plain);
            }
            break;
        case MoveKind::DealRound: {
            int m = r.Card;
            int sourceStatus = m > 0 && t.Lib.GetCardStatus(FromEnd(log, 1).Card) ? 1 : 0;
            for (int i = 1; i <= m; ++i)
                RedoCard(t, FromEnd(log, i), r.FromPile != 0, r.ToPile != 0);
            MoveRecord again = r;
            again.FromPile = static_cast<int16_t>(sourceStatus);
            LogMove(t, again);
            break;
        }
        case MoveKind::CompletedRun:
            MoveTopCards(t, r.Card, r.FromPile, r.ToPile, false);
            LogMove(t, r);
            break;
        case MoveKind::Pair: {
            const MoveRecord second = FromEnd(log, 1);
            RedoCard(t, r, true, true);
            RedoCard(t, second, true, true);
            break;
        }
        default:
            break;
    }
    Drop(log, length);
    t.Redoing = false;
    if (log.empty()) SyncUndoMenu(t);
}

}  // namespace cw
