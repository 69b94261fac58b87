/*
 * Puts logged moves into words, as phrases or as plain English strings made from those phrases.
 * MovesPhrase cuts the records into steps, words each step from the piles as they stood before it,
 * then plays the step on its own copy of the piles so that the next one names the right cards. The
 * piles handed in must therefore be those from before the first record, as PilesOf takes them from
 * a table. A step is a span whose last record gives its kind, with any part records ahead of it.
 */
#include "core/move_words.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/card_text.h"
#include "core/text_mark.h"

namespace cw {

namespace {

constexpr const char* Context = "Move";

bool ValidPile(const Table& t, int p) {
    return p >= 1 && p <= t.PileTotal;
}

// The top card of pile p in `piles`, 0 when it is empty or out of range.
int TopOf(const PileCards& piles, int p) {
    // The test for p < 1 comes first because a negative pile cast to size_t would become a huge
    // index.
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

// The order of the tests decides the wording: a foundation is named as such even when it holds
// cards, while a waste pile or cell that holds a card reads as "onto" that card. `before` must not
// contain the move yet, or the card could be reported as lying on itself.
Phrase PlacedSentence(const Table& t, const PileCards& before, int card, int to) {
    if (!ValidPile(t, to)) {
        // With no pile to name, the card's name is the whole sentence, hence the capital.
        Phrase name = SubjectCard(card);
        name.capital = true;
        return name;
    }
    if (t.IsFoundation(to)) return PlacedPhrase(PlaceKind::Foundation, SubjectCard(card));
    if (int below = TopOf(before, to))
        return PlacedPhrase(PlaceKind::OntoCard, SubjectCard(card), TargetedCard(below));
    if (to == t.WastePile) return PlacedPhrase(PlaceKind::Waste, SubjectCard(card));
    if (IsCell(t, to)) return PlacedPhrase(PlaceKind::FreeCell, SubjectCard(card));
    return PlacedPhrase(PlaceKind::EmptyPile, SubjectCard(card));
}

// The card a turn of `count` cards lays on top: it was `count` deep, as a turn reverses what it
// moves.
int TurnedCard(const PileCards& before, int from, int count) {
    if (from < 1 || static_cast<size_t>(from) >= before.size() || count < 1) return 0;
    const std::vector<int>& pile = before[static_cast<size_t>(from)];
    // A count larger than the pile is cut to its size. For a pile 5, 9, 12 (12 on top), a count of
    // 2 gives index 1, card 9; a count of 5 gives index 0, card 5. An empty pile gives 0.
    const size_t n = std::min(pile.size(), static_cast<size_t>(count));
    return n ? pile[pile.size() - n] : 0;
}

bool InRange(const PileCards& piles, int p) {
    return p >= 1 && static_cast<size_t>(p) < piles.size();
}

// The card is searched for, not taken from the top, because the bottom card of a block moves while
// the others still lie on it. If the card is not in the pile, nothing changes.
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
    // Moving one card at a time reverses their order: 2 cards off 5, 9, 12 arrive as 12, 9,
    // leaving 9 on top, the card TurnedCard names.
    for (int i = 0; i < count && !piles[static_cast<size_t>(from)].empty(); ++i)
        MoveCard(piles, piles[static_cast<size_t>(from)].back(), from, to);
}

// What a step does to the piles, enough to name the cards of the steps after it.
void MakeStep(PileCards& piles, std::span<const MoveRecord> step) {
    // The step must not be empty; StepsOf never yields an empty one.
    const MoveRecord& r = step.back();
    const auto parts = step.first(step.size() - 1);
    switch (r.Kind) {
        case MoveKind::Single:
            MoveCard(piles, r.Card, r.FromPile, r.ToPile);
            break;
        // The closing record holds the run's length in Card, so only the parts are moved.
        case MoveKind::Block:
            // Logged top card first; laid down bottom card first.
            for (auto part = parts.rbegin(); part != parts.rend(); ++part)
                MoveCard(piles, part->Card, part->FromPile, part->ToPile);
            break;
        case MoveKind::DealRound:
        case MoveKind::Pair:
            for (const MoveRecord& part : parts)
                MoveCard(piles, part.Card, part.FromPile, part.ToPile);
            // The closing record of a pair is itself the move of the second card; that of a dealt
            // row moves nothing here.
            if (r.Kind == MoveKind::Pair) MoveCard(piles, r.Card, r.FromPile, r.ToPile);
            break;
        // In these kinds Card is used as a number of cards.
        case MoveKind::Turn:
        case MoveKind::Redeal:
        case MoveKind::CompletedRun:
            MoveTop(piles, r.Card, r.FromPile, r.ToPile);
            break;
        // Turning a card up lands here: the snapshot holds card numbers only, not which way they
        // face.
        default:
            break;
    }
}

// Works from the end, since a step is recognised by its last record, and inserts at the front so
// the result runs oldest first. With four records and a last step of three, records 2 to 4 are cut
// first, then record 1 goes before them. The spans point into the caller's records, which must
// outlive them.
std::vector<std::span<const MoveRecord>> StepsOf(std::span<const MoveRecord> records) {
    std::vector<std::span<const MoveRecord>> steps;
    while (!records.empty()) {
        const size_t length = StepLength(records);
        // A length of 0 would loop for ever, and one beyond the records left would reach outside
        // the span. The steps already found are kept.
        if (length == 0 || length > records.size()) break;
        steps.insert(steps.begin(), records.last(length));
        records = records.first(records.size() - length);
    }
    return steps;
}

}  // namespace

PileCards PilesOf(const Table& t) {
    // One extra slot lets pile numbers, which start at 1, serve as indexes; slot 0 stays empty.
    PileCards piles(static_cast<size_t>(std::max(t.PileTotal, 0)) + 1);
    for (int p = 1; p <= t.PileTotal; ++p) {
        const Pile& pile = t.PileAt(p);
        // Cards are also counted from 1, bottom first, so back() of each list is the pile's top
        // card.
        for (int i = 1; i <= pile.CardCount; ++i)
            piles[static_cast<size_t>(p)].push_back(pile.Cards[static_cast<size_t>(i)]);
    }
    return piles;
}

Phrase PlacedPhrase(PlaceKind kind, Phrase card, Phrase below) {
    switch (kind) {
        case PlaceKind::OntoCard:
            return MarkedSentence(Context, CW_TEXT("Move", "%1 onto %2"),
                                  {std::move(card), std::move(below)});
        case PlaceKind::Foundation:
            return MarkedSentence(Context, CW_TEXT("Move", "%1 to a foundation"),
                                  {std::move(card)});
        case PlaceKind::Waste:
            return MarkedSentence(Context, CW_TEXT("Move", "%1 to the waste"), {std::move(card)});
        case PlaceKind::FreeCell:
            return MarkedSentence(Context, CW_TEXT("Move", "%1 to a free cell"), {std::move(card)});
        case PlaceKind::EmptyPile:
            break;
    }
    return MarkedSentence(Context, CW_TEXT("Move", "%1 to an empty pile"), {std::move(card)});
}

std::string StepSentence(const Table& t, const PileCards& before,
                         std::span<const MoveRecord> step) {
    return English(StepPhrase(t, before, step));
}

// Gives an empty phrase for a step it cannot word, which MovesPhrase skips without counting it as
// told.
Phrase StepPhrase(const Table& t, const PileCards& before, std::span<const MoveRecord> step) {
    if (step.empty()) return {};
    const MoveRecord& r = step.back();
    switch (r.Kind) {
        case MoveKind::Single:
            return PlacedSentence(t, before, r.Card, r.ToPile);
        case MoveKind::Block:
            // The parts are logged top card first: the bottom card, which carries the others,
            // is the last part.
            if (step.size() < 2) return {};
            // For parts 5, 6, 7 and the closing record, the size is 4 and index 2 gives card 7.
            return PlacedSentence(t, before, step[step.size() - 2].Card, r.ToPile);
        case MoveKind::TurnUp:
            return MarkedSentence(Context, CW_TEXT("Move", "%1 turned up"), {SubjectCard(r.Card)});
        case MoveKind::Turn: {
            const int card = TurnedCard(before, r.FromPile, r.Card);
            return card ? MarkedSentence(Context, CW_TEXT("Move", "Stock turned: %1"),
                                         {SubjectCard(card)})
                        : MarkedSentence(Context, CW_TEXT("Move", "Stock turned"));
        }
        case MoveKind::Redeal:
            return r.FromPile == t.WastePile
                       ? MarkedSentence(Context, CW_TEXT("Move", "Waste turned back"))
                       : MarkedSentence(Context, CW_TEXT("Move", "Cards turned back"));
        case MoveKind::DealRound:
            return MarkedSentence(Context, CW_TEXT("Move", "Row dealt"));
        case MoveKind::CompletedRun: {
            // The run still lies on its pile in `before`; once removed, the top would be another
            // card or none.
            const int card = TopOf(before, r.FromPile);
            return card ? MarkedSentence(Context, CW_TEXT("Move", "Run of %1 removed"),
                                         {SuitOfRunPhrase(card)})
                        : MarkedSentence(Context, CW_TEXT("Move", "Run removed"));
        }
        case MoveKind::Pair:
            if (step.size() < 2) return {};
            return MarkedSentence(Context, CW_TEXT("Move", "%1 and %2 removed"),
                                  {SubjectCard(step[step.size() - 2].Card), SubjectCard(r.Card)});
        default:
            return {};
    }
}

std::string MovesSentence(const Table& t, PileCards before, std::span<const MoveRecord> records) {
    return English(MovesPhrase(t, std::move(before), records));
}

Phrase MovesPhrase(const Table& t, PileCards before, std::span<const MoveRecord> records) {
    const std::vector<std::span<const MoveRecord>> steps = StepsOf(records);
    // Steps that UndoTakesStepBefore picks out are left untold beside other moves, but told when
    // there is nothing else to tell.
    const bool onlyTurnUps = std::all_of(
        steps.begin(), steps.end(), [](const auto& s) { return UndoTakesStepBefore(s.back()); });
    constexpr int Told = 3;
    Phrase text;
    int told = 0;
    int more = 0;
    // Sentence after sentence, each joined to those before it.
    auto add = [&text](Phrase sentence) {
        // Joins by nesting: sentences A, B and C become "A. B" and then "A. B. C", with no full
        // stop at the end.
        text = text.text.empty() ? std::move(sentence)
                                 : Marked(Context, CW_TEXT("Move", "%1. %2"),
                                          {std::move(text), std::move(sentence)});
    };
    for (const auto& s : steps) {
        if (onlyTurnUps || !UndoTakesStepBefore(s.back())) {
            // Five steps that can be worded give three sentences and "2 more moves". Past the
            // third, steps are counted without checking that they have a sentence.
            if (told == Told) {
                ++more;
            } else if (Phrase sentence = StepPhrase(t, before, s); !sentence.text.empty()) {
                add(std::move(sentence));
                ++told;
            }
        }
        // Runs for untold steps too, because the names in later steps depend on them.
        MakeStep(before, s);
    }
    if (more > 0)
        add(Counted(Context, CW_TEXT("Move", "1 more move"), CW_COUNTED("Move", "%n more moves"),
                    more));
    return text;
}

std::string WentBackSentence(int card) {
    return English(WentBackPhrase(card));
}

std::string RedealSentence() {
    return English(RedealPhrase());
}

std::string UndoneSentence(const std::string& moves) {
    // The moves arrive as finished text, so they are wrapped unchanged to fit the same pattern as
    // a phrase.
    return English(UndonePhrase(Verbatim(moves)));
}

std::string RedoneSentence(const std::string& moves) {
    return English(RedonePhrase(Verbatim(moves)));
}

Phrase WentBackPhrase(int card) {
    return MarkedSentence(Context, CW_TEXT("Move", "%1 went back"), {SubjectCard(card)});
}

Phrase RedealPhrase() {
    return MarkedSentence(Context, CW_TEXT("Move", "Cards dealt again"));
}

Phrase UndonePhrase(Phrase moves) {
    return MarkedSentence(Context, CW_TEXT("Move", "Undone: %1"), {std::move(moves)});
}

Phrase RedonePhrase(Phrase moves) {
    return MarkedSentence(Context, CW_TEXT("Move", "Redone: %1"), {std::move(moves)});
}

}  // namespace cw
