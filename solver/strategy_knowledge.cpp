#include "solver/strategy_knowledge.h"

#include <algorithm>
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

// The lowest rank of each suit that must go home after `top`: the cards under it on its pile,
// the cards above those in their suits, and so on through the cards under those.
std::array<int, 5> LowestAfter(const Table& t, int top, const std::array<int, OneDeck + 1>& under) {
    std::array<int, 5> lowest{14, 14, 14, 14, 14};
    std::array<bool, OneDeck + 1> seen{};
    std::array<int, OneDeck> open{};
    int count = 0;
    open[static_cast<std::size_t>(count++)] = top;
    seen[static_cast<std::size_t>(top)] = true;
    auto reach = [&](int card) {
        if (card == 0 || seen[static_cast<std::size_t>(card)] || OnFoundation(t, card)) return;
        seen[static_cast<std::size_t>(card)] = true;
        open[static_cast<std::size_t>(count++)] = card;
    };
    while (count > 0) {
        int card = open[static_cast<std::size_t>(--count)];
        auto suit = static_cast<std::size_t>(CardLibrary::GetCardSuit(card));
        lowest[suit] = std::min(lowest[suit], CardLibrary::GetCardValue(card));
        reach(under[static_cast<std::size_t>(card)]);
        if (CardLibrary::GetCardValue(card) < 13) reach(card + 1);
    }
    return lowest;
}

// The stock's cards come off in their order, each home when its foundation takes it (where,
// by homeNeverHurts, it does no worse) and otherwise onto a tableau pile, where it must lie
// over no card that has to go home before it: no card of its suit below it, nor any card
// that waits for a lower card of its suit. Taken one suit at a time, a pile takes a card of the
// suit only below the lowest such rank there, which the card then becomes; other cards laid on
// the pile later only lower it. When even that looser puzzle, which the cards of one suit solve
// best by each taking the pile whose bound is the least above it, leaves a card nowhere, the
// deal is lost.
bool StockCannotBeLaidOut(const Table& t, const std::array<int, OneDeck + 1>& under) {
    const Pile& stock = t.PileAt(t.StockPile);
    if (stock.CardCount == 0) return false;
    std::array<int, 5> next{1, 1, 1, 1, 1};
    for (int f = t.FirstFoundation; f != 0 && f <= t.LastFoundation; ++f)
        if (int top = TopCard(t, f); top != 0)
            next[static_cast<std::size_t>(CardLibrary::GetCardSuit(top))] =
                CardLibrary::GetCardValue(top) + 1;
    std::array<std::array<int, 5>, MaxPiles + 1> bound{};
    const int first = t.FirstTableau, last = t.LastTableau;
    for (int p = first; p <= last; ++p) {
        int top = TopCard(t, p);
        bound[static_cast<std::size_t>(p)] =
            top == 0 ? std::array<int, 5>{14, 14, 14, 14, 14} : LowestAfter(t, top, under);
    }
    for (int k = stock.CardCount; k >= 1; --k) {
        int card = stock.Cards[static_cast<std::size_t>(k)];
        auto suit = static_cast<std::size_t>(CardLibrary::GetCardSuit(card));
        int rank = CardLibrary::GetCardValue(card);
        if (rank == next[suit]) {
            ++next[suit];
            continue;
        }
        int best = 0;
        for (int p = first; p <= last; ++p) {
            int b = bound[static_cast<std::size_t>(p)][suit];
            if (b > rank && (best == 0 || b < bound[static_cast<std::size_t>(best)][suit]))
                best = p;
        }
        if (best == 0) return true;
        bound[static_cast<std::size_t>(best)][suit] = rank;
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
    if (done < left) return true;
    return t.game->solver.stockLaidOnTableau && t.StockPile != 0 && StockCannotBeLaidOut(t, under);
}

}  // namespace cw
