#include "core/move_words.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/keyboard_focus.h"

namespace cw {

namespace {

// Sentences are templates, so that a translation may put the cards in its own order.
std::string Fill(std::string pattern, const std::string& first, const std::string& second = "") {
    for (const auto& [mark, value] : {std::pair{"%1", &first}, std::pair{"%2", &second}})
        if (const size_t at = pattern.find(mark); at != std::string::npos)
            pattern.replace(at, 2, *value);
    return pattern;
}

std::string Name(int card) {
    return KeyboardFocus::CardName(card);
}

bool ValidPile(const Table& t, int p) {
    return p >= 1 && p <= t.PileTotal;
}

// The top card of pile p in `piles`, 0 when it is empty or out of range.
int TopOf(const PileCards& piles, int p) {
    if (p < 1 || static_cast<size_t>(p) >= piles.size() || piles[static_cast<size_t>(p)].empty())
        return 0;
    return piles[static_cast<size_t>(p)].back();
}

// A free cell takes any single card when empty and nothing on a card.
bool IsCell(const Table& t, int p) {
    const Pile& pile = t.PileAt(p);
    return !t.IsTableau(p) && !t.IsFoundation(p) && p != t.StockPile && p != t.WastePile &&
           pile.EmptyRank == EmptyRank::Any && pile.DropRule == DropRule::Never;
}

std::string PlacedSentence(const Table& t, const PileCards& before, int card, int to) {
    if (!ValidPile(t, to)) return Name(card);
    if (t.IsFoundation(to)) return Fill("%1 to a foundation", Name(card));
    if (int below = TopOf(before, to)) return Fill("%1 onto %2", Name(card), Name(below));
    if (to == t.WastePile) return Fill("%1 to the waste", Name(card));
    if (IsCell(t, to)) return Fill("%1 to a free cell", Name(card));
    return Fill("%1 to an empty pile", Name(card));
}

// The card a turn of `count` cards lays on top: it was `count` deep, as a turn reverses what it
// moves.
int TurnedCard(const PileCards& before, int from, int count) {
    if (from < 1 || static_cast<size_t>(from) >= before.size() || count < 1) return 0;
    const std::vector<int>& pile = before[static_cast<size_t>(from)];
    const size_t n = std::min(pile.size(), static_cast<size_t>(count));
    return n ? pile[pile.size() - n] : 0;
}

const char* SuitName(int card) {
    static const char* const suits[] = {"Clubs", "Diamonds", "Hearts", "Spades"};
    return suits[CardLibrary::GetCardSuit(card) - 1];
}

bool InRange(const PileCards& piles, int p) {
    return p >= 1 && static_cast<size_t>(p) < piles.size();
}

void MoveCard(PileCards& piles, int card, int from, int to) {
    if (!InRange(piles, from) || !InRange(piles, to)) return;
    std::vector<int>& source = piles[static_cast<size_t>(from)];
    auto at = std::find(source.begin(), source.end(), card);
    if (at == source.end()) return;
    source.erase(at);
    piles[static_cast<size_t>(to)].push_back(card);
}

// Top cards one by one, as a turn and a run removal move them.
void MoveTop(PileCards& piles, int count, int from, int to) {
    if (!InRange(piles, from) || !InRange(piles, to)) return;
    for (int i = 0; i < count && !piles[static_cast<size_t>(from)].empty(); ++i)
        MoveCard(piles, piles[static_cast<size_t>(from)].back(), from, to);
}

// What a step does to the piles, enough to name the cards of the steps after it.
void MakeStep(PileCards& piles, std::span<const MoveRecord> step) {
    const MoveRecord& r = step.back();
    const auto parts = step.first(step.size() - 1);
    switch (r.Kind) {
        case MoveKind::Single:
            MoveCard(piles, r.Card, r.FromPile, r.ToPile);
            break;
        case MoveKind::Block:
            // Logged top card first; laid down bottom card first.
            for (auto part = parts.rbegin(); part != parts.rend(); ++part)
                MoveCard(piles, part->Card, part->FromPile, part->ToPile);
            break;
        case MoveKind::DealRound:
        case MoveKind::Pair:
            for (const MoveRecord& part : parts)
                MoveCard(piles, part.Card, part.FromPile, part.ToPile);
            if (r.Kind == MoveKind::Pair) MoveCard(piles, r.Card, r.FromPile, r.ToPile);
            break;
        case MoveKind::Turn:
        case MoveKind::Redeal:
        case MoveKind::CompletedRun:
            MoveTop(piles, r.Card, r.FromPile, r.ToPile);
            break;
        default:
            break;
    }
}

std::vector<std::span<const MoveRecord>> StepsOf(std::span<const MoveRecord> records) {
    std::vector<std::span<const MoveRecord>> steps;
    while (!records.empty()) {
        const size_t length = StepLength(records);
        if (length == 0 || length > records.size()) break;
        steps.insert(steps.begin(), records.last(length));
        records = records.first(records.size() - length);
    }
    return steps;
}

}  // namespace

PileCards PilesOf(const Table& t) {
    PileCards piles(static_cast<size_t>(std::max(t.PileTotal, 0)) + 1);
    for (int p = 1; p <= t.PileTotal; ++p) {
        const Pile& pile = t.PileAt(p);
        for (int i = 1; i <= pile.CardCount; ++i)
            piles[static_cast<size_t>(p)].push_back(pile.Cards[static_cast<size_t>(i)]);
    }
    return piles;
}

std::string StepSentence(const Table& t, const PileCards& before,
                         std::span<const MoveRecord> step) {
    if (step.empty()) return "";
    const MoveRecord& r = step.back();
    switch (r.Kind) {
        case MoveKind::Single:
            return PlacedSentence(t, before, r.Card, r.ToPile);
        case MoveKind::Block:
            // The parts are logged top card first: the bottom card, which carries the others,
            // is the last part.
            if (step.size() < 2) return "";
            return PlacedSentence(t, before, step[step.size() - 2].Card, r.ToPile);
        case MoveKind::TurnUp:
            return Fill("%1 turned up", Name(r.Card));
        case MoveKind::Turn: {
            const int card = TurnedCard(before, r.FromPile, r.Card);
            return card ? Fill("Stock turned: %1", Name(card)) : "Stock turned";
        }
        case MoveKind::Redeal:
            return r.FromPile == t.WastePile ? "Waste turned back" : "Cards turned back";
        case MoveKind::DealRound:
            return "Row dealt";
        case MoveKind::CompletedRun: {
            const int card = TopOf(before, r.FromPile);
            return card ? Fill("Run of %1 removed", SuitName(card)) : "Run removed";
        }
        case MoveKind::Pair:
            if (step.size() < 2) return "";
            return Fill("%1 and %2 removed", Name(step[step.size() - 2].Card), Name(r.Card));
        default:
            return "";
    }
}

std::string MovesSentence(const Table& t, PileCards before, std::span<const MoveRecord> records) {
    const std::vector<std::span<const MoveRecord>> steps = StepsOf(records);
    const bool onlyTurnUps = std::all_of(
        steps.begin(), steps.end(), [](const auto& s) { return UndoTakesStepBefore(s.back()); });
    constexpr int Told = 3;
    std::string text;
    int told = 0;
    int more = 0;
    for (const auto& s : steps) {
        if (onlyTurnUps || !UndoTakesStepBefore(s.back())) {
            if (told == Told) {
                ++more;
            } else if (std::string sentence = StepSentence(t, before, s); !sentence.empty()) {
                text += (text.empty() ? "" : ". ") + sentence;
                ++told;
            }
        }
        MakeStep(before, s);
    }
    if (more == 1) text += ". 1 more move";
    if (more > 1) text += ". " + Fill("%1 more moves", std::to_string(more));
    return text;
}

std::string WentBackSentence(int card) {
    return Fill("%1 went back", Name(card));
}

std::string RedealSentence() {
    return "Cards dealt again";
}

std::string UndoneSentence(const std::string& moves) {
    return Fill("Undone: %1", moves);
}

std::string RedoneSentence(const std::string& moves) {
    return Fill("Redone: %1", moves);
}

}  // namespace cw
