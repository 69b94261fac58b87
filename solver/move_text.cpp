/*
 * Turns solver moves into lines of text and back. MoveText writes the source pile, the card or a
 * dash, the target pile and a suffix for presses and double clicks; ParseMoveText splits at white
 * space, checks the words and gives nullopt for a line it cannot read. Neither looks at a table,
 * so a parsed move may still not be playable.
 */
#include "solver/move_text.h"

#include <sstream>
#include <vector>

#include "core/card_text.h"

namespace cw {

namespace {

// Tries the card numbers upward for an exact match, so the lowest wins if names repeat.
std::optional<int> CardFromText(const std::string& text) {
    for (int card = 1; card <= MaxCards; ++card)
        if (CardName(card) == text) return card;
    return std::nullopt;
}

std::optional<int> PileFromText(const std::string& text) {
    // At most two digits, so n cannot overflow: "12" gives 1, then 1 * 10 + 2 = 12.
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

std::string MoveText(const SolverMove& m) {
    if (m.kind == ActionKind::ReDeal) return "redeal";
    std::string text = std::to_string(m.fromPile) + " " + (m.card ? CardName(m.card) : "-") + " " +
                       std::to_string(m.toPile);
    if (m.kind == ActionKind::DoubleClick) text += " double";
    if (m.kind == ActionKind::Press) text += " click";
    return text;
}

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
    if (words[1] == "-") {
        // Only a press can do without a card, as on an empty stock; a drag or double click must
        // name one.
        if (m.kind != ActionKind::Press) return std::nullopt;
        return m;
    }
    auto card = CardFromText(words[1]);
    if (!card) return std::nullopt;
    m.card = static_cast<int16_t>(*card);
    return m;
}

}  // namespace cw
