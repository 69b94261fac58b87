/*
 * Writes a solver move as one line of text and reads such a line back, and describes a move in
 * words for a hint. The description does not come from the move alone: the move is played on a
 * copy of the table, and the places of the cards before and after are compared. What moved, from
 * where and to where then picks the sentence, the cards and the target piles. The cases are tested
 * in order and the first that fits returns, so a later case relies on the earlier ones having been
 * ruled out.
 */
#include "solver/move_text.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "core/card_text.h"
#include "core/move_words.h"
#include "core/silent_table.h"
#include "core/text_mark.h"

namespace cw {

namespace {

// Tries the name of each card number in turn, so the spelling accepted is exactly what CardName
// writes.
std::optional<int> CardFromText(const std::string& text) {
    for (int card = 1; card <= MaxCards; ++card)
        if (CardName(card) == text) return card;
    return std::nullopt;
}

// Takes one or two digits, which also keeps the sum from overflowing. A leading zero passes: "07"
// gives 0, then 0 * 10 + 7 = 7. "0" is refused, as piles count from 1.
std::optional<int> PileFromText(const std::string& text) {
    if (text.empty() || text.size() > 2) return std::nullopt;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n < 1 || n > MaxPiles) return std::nullopt;
    return n;
}

}  // namespace

// A press without a card from pile 3 to pile 5 becomes "3 - 5 click". ParseMoveText splits at
// white space and matches these words, so the two must change together.
std::string MoveText(const SolverMove& m) {
    if (m.kind == ActionKind::ReDeal) return "redeal";
    std::string text = std::to_string(m.fromPile) + " " + (m.card ? CardName(m.card) : "-") + " " +
                       std::to_string(m.toPile);
    if (m.kind == ActionKind::DoubleClick) text += " double";
    if (m.kind == ActionKind::Press) text += " click";
    return text;
}

// Checks the form of the line, not whether the move can be played on some table. With three words
// the kind stays as SolverMove sets it by default.
std::optional<SolverMove> ParseMoveText(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (words.size() == 1 && words[0] == "redeal") return SolverMove{ActionKind::ReDeal, 0, 0, 0};
    if (words.size() != 3 && words.size() != 4) return std::nullopt;
    SolverMove m;
    if (words.size() == 4) {
        if (words[3] == "double")
            m.kind = ActionKind::DoubleClick;
        else if (words[3] == "click")
            m.kind = ActionKind::Press;
        else
            return std::nullopt;
    }
    auto from = PileFromText(words[0]);
    auto to = PileFromText(words[2]);
    if (!from || !to) return std::nullopt;
    m.fromPile = static_cast<int16_t>(*from);
    m.toPile = static_cast<int16_t>(*to);
    // Only a press may name no card; a drag or double click needs one.
    if (words[1] == "-") {
        if (m.kind != ActionKind::Press) return std::nullopt;
        return m;
    }
    auto card = CardFromText(words[1]);
    if (!card) return std::nullopt;
    m.card = static_cast<int16_t>(*card);
    return m;
}

namespace {

constexpr const char* Context = "Hint";

// Where every card lies, as pile * Spot + its place in the pile (1 at the bottom); 0 where it
// lies on no pile. A redeal may leave a card on its pile at another place.
constexpr int Spot = MaxCards + 1;

// The third card of pile 2 gets 2 * Spot + 3. Dividing by Spot gives the pile back, since a place
// in a pile never reaches Spot.
std::vector<int> PilesOfCards(const Position& p) {
    std::vector<int> pileOf(MaxCards + 1, 0);
    for (int pile = 1; pile <= p.PileTotal; ++pile) {
        const Pile& q = p.PileAt(pile);
        for (int i = 1; i <= q.CardCount; ++i)
            pileOf[static_cast<size_t>(q.Cards[static_cast<size_t>(i)])] = pile * Spot + i;
    }
    return pileOf;
}

// Gives 0 for an empty pile and for a pile number outside the table, so callers may pass a pile
// the game does not have.
int TopOf(const Position& p, int pile) {
    if (pile < 1 || pile > p.PileTotal) return 0;
    const Pile& q = p.PileAt(pile);
    return q.CardCount ? q.Cards[static_cast<size_t>(q.CardCount)] : 0;
}

bool Contains(const std::vector<int>& v, int x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

// Where a card goes, as the player knows the place.
Phrase Destination(const Position& before, int card, int pile) {
    // The order matters: a foundation is named as such even when it holds cards, and the tests
    // after the top card see only empty piles.
    if (before.IsFoundation(pile)) return PlacedPhrase(PlaceKind::Foundation, SubjectCard(card));
    if (int top = TopOf(before, pile))
        return PlacedPhrase(PlaceKind::OntoCard, SubjectCard(card), TargetedCard(top));
    if (before.IsTableau(pile)) return PlacedPhrase(PlaceKind::EmptyPile, SubjectCard(card));
    if (pile == before.WastePile) return PlacedPhrase(PlaceKind::Waste, SubjectCard(card));
    return PlacedPhrase(PlaceKind::FreeCell, SubjectCard(card));
}

// The same for the stock's card, which the player places there.
Phrase FromStock(const Position& before, int card, int pile) {
    if (before.IsFoundation(pile))
        return MarkedSentence(Context, CW_TEXT("Hint", "Place %1 from the stock to a foundation"),
                              {TargetedCard(card)});
    if (int top = TopOf(before, pile))
        return MarkedSentence(Context, CW_TEXT("Hint", "Place %1 from the stock onto %2"),
                              {TargetedCard(card), TargetedCard(top)});
    if (before.IsTableau(pile))
        return MarkedSentence(Context, CW_TEXT("Hint", "Place %1 from the stock to an empty pile"),
                              {TargetedCard(card)});
    if (pile == before.WastePile)
        return MarkedSentence(Context, CW_TEXT("Hint", "Place %1 from the stock to the waste"),
                              {TargetedCard(card)});
    return MarkedSentence(Context, CW_TEXT("Hint", "Place %1 from the stock to a free cell"),
                          {TargetedCard(card)});
}

HintDescription DescribeHintWords(const Table& t, const SolverMove& m) {
    HintDescription d;
    if (t.PileTotal < 1 || !t.game) return d;
    SilentTable copy;
    const Size size = t.host.TableSize();
    copy.host.SizeTable(size.width, size.height);
    // Copies the position alone; the copy keeps its own host, so playing the move leaves the
    // caller's table as it was.
    static_cast<Position&>(copy.table) = t;
    // A redeal goes on even when PlayMove returns false; if no card changed place, the test for an
    // empty list below ends it.
    if (!PlayMove(copy.table, m) && m.kind != ActionKind::ReDeal) return d;
    const Position& after = copy.table;

    const std::vector<int> from = PilesOfCards(t);
    const std::vector<int> to = PilesOfCards(after);
    std::vector<int> moved;
    // Compares pile and place together, so a card that shifts within its pile counts as moved. A
    // card that lay on no pile before is left out.
    for (int card = 1; card <= MaxCards; ++card)
        if (from[static_cast<size_t>(card)] != to[static_cast<size_t>(card)] &&
            from[static_cast<size_t>(card)] != 0)
            moved.push_back(card);
    if (moved.empty()) return d;
    auto fromPile = [&](int card) { return from[static_cast<size_t>(card)] / Spot; };
    auto toPile = [&](int card) { return to[static_cast<size_t>(card)] / Spot; };
    auto addTarget = [&](int pile) {
        if (pile && !Contains(d.targets, pile)) d.targets.push_back(pile);
    };

    if (m.kind == ActionKind::ReDeal) {
        d.words = MarkedSentence(Context, CW_TEXT("Hint", "Redeal the cards"));
        d.cards = moved;
        if (t.StockPile) addTarget(t.StockPile);
        return d;
    }
    const int stock = t.StockPile;
    // A named card is looked up where it really lay; m.fromPile counts only when the move names
    // none.
    const int pressedPile = m.card ? fromPile(m.card) : m.fromPile;
    std::vector<int> fromStock;
    for (int c : moved)
        if (stock && fromPile(c) == stock) fromStock.push_back(c);
    // One card coming into the stock from another pile is enough; cards that merely change place
    // within the stock do not count.
    if (std::any_of(moved.begin(), moved.end(),
                    [&](int c) { return stock && toPile(c) == stock && fromPile(c) != stock; })) {
        d.words = MarkedSentence(Context, CW_TEXT("Hint", "Turn the waste back into the stock"));
        if (m.card == 0) d.pressedPlace = m.fromPile;
        if (m.card != 0) d.cards = {m.card};
        addTarget(stock);
        return d;
    }
    if (!fromStock.empty() && m.kind == ActionKind::Press && pressedPile == stock) {
        if (m.card)
            d.cards = {m.card};
        else
            d.pressedPlace = stock;
        // Cards dealt out over the table rather than turned onto the waste, where the game
        // may play them on at once.
        std::vector<int> spread;
        // Stock cards landing on seven different piles make a row. If one lands on the waste, or
        // all share one pile, the stock is said to be turned. Foundations are not counted, as
        // cards may be played on there at once.
        bool toWaste = false;
        for (int c : fromStock) {
            toWaste = toWaste || toPile(c) == t.WastePile;
            if (!t.IsFoundation(toPile(c)) && !Contains(spread, toPile(c)))
                spread.push_back(toPile(c));
        }
        if (!toWaste && spread.size() > 1) {
            d.words = MarkedSentence(Context, CW_TEXT("Hint", "Deal a row from the stock"));
            for (int p : spread) addTarget(p);
        } else {
            d.words = MarkedSentence(Context, CW_TEXT("Hint", "Turn the stock"));
            // Without a waste pile, the target is where the first of the stock's cards landed.
            addTarget(t.WastePile ? t.WastePile : toPile(fromStock.front()));
        }
        return d;
    }
    // The stock's card placed where the player drops it, or on the pile pressed for it.
    const int place = m.kind == ActionKind::Drag ? m.toPile : pressedPile;
    // The last alternative covers a press on a card outside the stock, which brings the stock's
    // card onto that card's pile: the card placed is then not the one the move names.
    const auto placed = std::find_if(fromStock.begin(), fromStock.end(), [&](int c) {
        return (m.card == 0 || m.card == c || pressedPile != stock) && toPile(c) == place;
    });
    // A drag of another card must not be described by a stock card that lands on the same pile, so
    // outside a press the move's own card has to be the one placed.
    if (placed != fromStock.end() &&
        (m.card == 0 || m.card == *placed || m.kind == ActionKind::Press)) {
        d.cards = {*placed};
        addTarget(place);
        d.words = FromStock(t, *placed, place);
        return d;
    }
    // Four tops of the same rank leave together for the discard pile.
    if (moved.size() == 4 && std::all_of(moved.begin(), moved.end(), [&](int c) {
            return CardLibrary::GetCardValue(c) == CardLibrary::GetCardValue(moved.front()) &&
                   toPile(c) == toPile(moved.front()) && !t.IsFoundation(toPile(c));
        })) {
        d.words = MarkedSentence(Context, CW_TEXT("Hint", "Discard the four %1"),
                                 {FourOfARankPhrase(moved.front())});
        d.cards = moved;
        addTarget(toPile(moved.front()));
        return d;
    }
    // A press on the table's own place gathers the cards and deals them again.
    if (m.card == 0) {
        d.words = MarkedSentence(Context, CW_TEXT("Hint", "Redeal the cards"));
        d.pressedPlace = m.fromPile;
        for (int c : moved) addTarget(toPile(c));
        return d;
    }
    const int source = fromPile(m.card);
    // A drop onto a card that pairs with it takes both away.
    if (m.kind == ActionKind::Drag) {
        // Read from the table before the move, as the partner has left the pile afterwards.
        const int partner = TopOf(t, m.toPile);
        const int landed = static_cast<int>(std::count_if(
            moved.begin(), moved.end(), [&](int c) { return toPile(c) == toPile(m.card); }));
        // Both cards must end together on a pile other than the one dropped on. A run of two
        // dragged onto a card also lands as two, but stays on m.toPile.
        if (partner && landed == 2 && toPile(m.card) != m.toPile && toPile(partner) != m.toPile &&
            toPile(m.card) == toPile(partner) && !t.IsFoundation(toPile(m.card))) {
            d.words = MarkedSentence(Context, CW_TEXT("Hint", "Remove the pair %1 and %2"),
                                     {TargetedCard(m.card), TargetedCard(partner)});
            d.cards = {m.card, partner};
            addTarget(toPile(m.card));
            return d;
        }
    }
    if (!Contains(moved, m.card)) return d;
    // Takes in the run that travels with the card; cards of the same pile that ended elsewhere are
    // left out.
    for (int c : moved)
        if (fromPile(c) == source && (c == m.card || toPile(c) == toPile(m.card)))
            d.cards.push_back(c);
    // For a drag this is the pile the player drops on, even if the game then carries the card
    // further; for a click it is where the card ended.
    const int target = m.kind == ActionKind::Drag ? m.toPile : toPile(m.card);
    addTarget(target);
    // A card clicked onto the waste builds on it a rank up or down; one that does not is put
    // out of play there on its own.
    if (m.kind != ActionKind::Drag && target == t.WastePile && !t.IsFoundation(target)) {
        const int top = TopOf(t, target);
        const int gap =
            top ? std::abs(CardLibrary::GetCardValue(top) - CardLibrary::GetCardValue(m.card)) : 0;
        // A gap of 12 is King and Ace, 13 - 1, so building may go round the corner. A 6 on a 5 has
        // gap 1 and is worded as a placement below; a 9 on a 5 has gap 4 and is a discard, as is a
        // card put on an empty waste, with gap 0.
        if (gap != 1 && gap != 12) {
            d.words =
                MarkedSentence(Context, CW_TEXT("Hint", "Discard %1"), {TargetedCard(m.card)});
            return d;
        }
    }
    d.words = Destination(t, m.card, target);
    return d;
}

}  // namespace

// The plain text is made from the finished phrase, so both forms come from the same choice of
// sentence.
HintDescription DescribeHint(const Table& t, const SolverMove& m) {
    HintDescription d = DescribeHintWords(t, m);
    d.text = English(d.words);
    return d;
}

std::string HintText(const Table& t, const SolverMove& m) {
    return DescribeHint(t, m).text;
}

}  // namespace cw
