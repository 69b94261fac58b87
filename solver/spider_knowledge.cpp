#include "solver/spider_knowledge.h"

#include <array>
#include <cstddef>

#include "games/catalogue.h"

namespace cw {

namespace {

constexpr int OneDeck = 52;

// A card lifted from any tableau pile can land only on the next higher card of its suit, or on
// an empty pile if it is a King. With empty piles that take any card a lifted card has another
// way out, and nothing below holds.
bool LandsOnlyInSuit(const Table& t) {
    for (int p = t.FirstTableau; p != 0 && p <= t.LastTableau; ++p) {
        const Pile& pile = t.PileAt(p);
        if (pile.DropRule != DropRule::DownInSuit || pile.EmptyRank != EmptyRank::King)
            return false;
    }
    return true;
}

}  // namespace

bool LiftsMakeARing(const Table& t) {
    if (!t.game || !t.game->solver.inSuitLinksStay || t.CardTotal != OneDeck ||
        t.FirstTableau == 0 || !LandsOnlyInSuit(t))
        return false;
    // For each card still to be lifted, the card that must be lifted before it: the one lying
    // on the card it has to land on. A King needs only an empty pile, a card lying on its
    // landing card already never moves from it again, and a card whose landing card lies on top
    // or in the stock waits for nobody.
    std::array<int, OneDeck + 1> before{};
    for (int p = t.FirstTableau; p <= t.LastTableau; ++p) {
        const Pile& pile = t.PileAt(p);
        for (int j = 1; j < pile.CardCount; ++j) {
            int below = pile.Cards[static_cast<std::size_t>(j)];
            int above = pile.Cards[static_cast<std::size_t>(j + 1)];
            if (CardLibrary::GetCardValue(below) == 1) continue;
            // Aces land on 2s, so the card on top of a 2 holds up the Ace of its suit.
            int lands = below - 1;
            if (lands == above) continue;
            if (!t.IsTableau(t.Lib.GetUser2(lands))) continue;
            before[static_cast<std::size_t>(lands)] = above;
        }
    }
    // Each card needs at most one other, so a ring shows as a walk that comes back on itself.
    std::array<uint8_t, OneDeck + 1> state{};  // 0 unvisited, 1 on the current walk, 2 done
    for (int start = 1; start <= OneDeck; ++start) {
        int card = start;
        while (card != 0 && state[static_cast<std::size_t>(card)] == 0) {
            state[static_cast<std::size_t>(card)] = 1;
            card = before[static_cast<std::size_t>(card)];
        }
        if (card != 0 && state[static_cast<std::size_t>(card)] == 1) return true;
        for (card = start; card != 0 && state[static_cast<std::size_t>(card)] == 1;
             card = before[static_cast<std::size_t>(card)])
            state[static_cast<std::size_t>(card)] = 2;
    }
    return false;
}

}  // namespace cw
