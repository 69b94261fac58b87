#include "solver/strategy_knowledge.h"

#include <array>
#include <cstddef>

#include "core/piles.h"
#include "games/catalogue.h"

namespace cw {

namespace {

constexpr int OneDeck = 52;

bool OnFoundation(const Table& t, int card) {
    return t.IsFoundation(t.Lib.GetUser2(card));
}

// The start of a foundation lying on the tableau: only an empty foundation that asks for its
// rank takes a card from there, by a double click or by autoplay, and the tableau has no other
// way out for it.
bool BaseStuckOnTableau(const Table& t, int base) {
    bool taken = false;
    for (int f = t.FirstFoundation; f != 0 && f <= t.LastFoundation; ++f)
        taken = taken || AsksFor(t.PileAt(f).EmptyRank, base);
    if (taken) return false;
    for (int p = t.FirstTableau; p != 0 && p <= t.LastTableau; ++p) {
        const Pile& pile = t.PileAt(p);
        for (int j = 1; j <= pile.CardCount; ++j)
            if (CardLibrary::GetCardValue(pile.Cards[static_cast<std::size_t>(j)]) == base)
                return true;
    }
    return false;
}

}  // namespace

bool HomeOrderBroken(const Table& t) {
    if (!t.game || !t.game->solver.tableauOnlyGoesHome) return false;
    if (const int base = t.game->solver.foundationBase; base != 0 && BaseStuckOnTableau(t, base))
        return true;
    // With two decks a card may follow either copy of the card below it, so no single order
    // holds; the rule is kept to one deck.
    if (t.CardTotal != OneDeck) return false;
    // The cards still to go home, each waiting for the card over it (on the tableau) and for the
    // card below it in its suit; the order has a ring exactly when taking off the cards that
    // wait for none, again and again, leaves some behind.
    std::array<int, OneDeck + 1> waits{};
    std::array<int, OneDeck + 1> under{};
    std::array<int, OneDeck> ready{};
    int left = 0;
    for (int card = 1; card <= OneDeck; ++card) {
        if (OnFoundation(t, card)) continue;
        ++left;
        if (CardLibrary::GetCardValue(card) > 1 && !OnFoundation(t, card - 1))
            ++waits[static_cast<std::size_t>(card)];
    }
    for (int p = t.FirstTableau; p != 0 && p <= t.LastTableau; ++p) {
        const Pile& pile = t.PileAt(p);
        for (int j = 2; j <= pile.CardCount; ++j) {
            int card = pile.Cards[static_cast<std::size_t>(j)];
            int below = pile.Cards[static_cast<std::size_t>(j - 1)];
            under[static_cast<std::size_t>(card)] = below;
            ++waits[static_cast<std::size_t>(below)];
        }
    }
    int count = 0;
    for (int card = 1; card <= OneDeck; ++card)
        if (!OnFoundation(t, card) && waits[static_cast<std::size_t>(card)] == 0)
            ready[static_cast<std::size_t>(count++)] = card;
    int done = 0;
    auto release = [&](int card) {
        if (--waits[static_cast<std::size_t>(card)] == 0)
            ready[static_cast<std::size_t>(count++)] = card;
    };
    while (done < count) {
        int card = ready[static_cast<std::size_t>(done++)];
        if (int below = under[static_cast<std::size_t>(card)]; below != 0) release(below);
        if (CardLibrary::GetCardValue(card) < 13) release(card + 1);
    }
    return done < left;
}

std::vector<SolverMove> HomeCandidates(const Table& t) {
    std::vector<SolverMove> moves;
    for (int p : {t.StockPile, t.WastePile}) {
        int card = p != 0 ? TopCard(t, p) : 0;
        if (card == 0) continue;
        for (int f = t.FirstFoundation; f != 0 && f <= t.LastFoundation; ++f)
            moves.push_back({ActionKind::Drag, static_cast<int16_t>(card), static_cast<int16_t>(p),
                             static_cast<int16_t>(f)});
    }
    return moves;
}

}  // namespace cw
