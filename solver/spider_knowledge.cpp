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
    // What each card still to be lifted waits for: the card lying on the one it must land on
    // (a King needs only an empty pile, and a landing card on top or in the stock holds up
    // nobody), and, while it lies face down, the card lying on it: a face-down card turns up
    // only on top, and with nothing face up under it no lift carries it off.
    std::array<std::array<int, 2>, OneDeck + 1> waitsFor{};
    std::array<int, OneDeck + 1> waiting{};
    std::array<std::array<int, 2>, OneDeck + 1> holdsUp{};
    std::array<int, OneDeck + 1> holding{};
    std::array<bool, OneDeck + 1> mustLift{};
    auto onItsLanding = [&](int card) {
        const Pile& pile = t.PileAt(t.Lib.GetUser2(card));
        int k = t.Lib.GetUser3(card);
        return CardLibrary::GetCardValue(card) < 13 && k > 1 &&
               pile.Cards[static_cast<std::size_t>(k - 1)] == card + 1;
    };
    int lifts = 0;
    for (int p = t.FirstTableau; p <= t.LastTableau; ++p) {
        const Pile& pile = t.PileAt(p);
        bool downBelow = true;
        for (int j = 1; j <= pile.CardCount; ++j) {
            int card = pile.Cards[static_cast<std::size_t>(j)];
            bool faceDown = !t.Lib.GetCardStatus(card);
            bool downHere = downBelow && faceDown;
            downBelow = downHere;
            const bool king = CardLibrary::GetCardValue(card) == 13;
            if (onItsLanding(card) || (king && j == 1)) continue;
            mustLift[static_cast<std::size_t>(card)] = true;
            ++lifts;
            auto wait = [&](int other) {
                auto c = static_cast<std::size_t>(card);
                auto o = static_cast<std::size_t>(other);
                waitsFor[c][static_cast<std::size_t>(waiting[c]++)] = other;
                holdsUp[o][static_cast<std::size_t>(holding[o]++)] = card;
            };
            if (!king) {
                int landing = card + 1;
                int q = t.Lib.GetUser2(landing);
                int k = t.Lib.GetUser3(landing);
                if (t.IsTableau(q) && k < t.PileAt(q).CardCount)
                    wait(t.PileAt(q).Cards[static_cast<std::size_t>(k + 1)]);
            }
            if (downHere && j < pile.CardCount) wait(pile.Cards[static_cast<std::size_t>(j + 1)]);
        }
    }
    // A card lying on its landing card is never lifted again (it could land nowhere else), so
    // whoever waits for it waits for good.
    for (int card = 1; card <= OneDeck; ++card)
        for (int i = 0; i < waiting[static_cast<std::size_t>(card)]; ++i)
            if (!mustLift[static_cast<std::size_t>(
                    waitsFor[static_cast<std::size_t>(card)][static_cast<std::size_t>(i)])])
                return true;
    // Lifting, again and again, the cards that wait for none still to be lifted: those left over
    // wait, through a ring, for one another.
    std::array<int, OneDeck> ready{};
    int count = 0;
    for (int card = 1; card <= OneDeck; ++card)
        if (mustLift[static_cast<std::size_t>(card)] &&
            waiting[static_cast<std::size_t>(card)] == 0)
            ready[static_cast<std::size_t>(count++)] = card;
    for (int done = 0; done < count; ++done) {
        auto card = static_cast<std::size_t>(ready[static_cast<std::size_t>(done)]);
        for (int i = 0; i < holding[card]; ++i) {
            auto other = static_cast<std::size_t>(holdsUp[card][static_cast<std::size_t>(i)]);
            if (--waiting[other] == 0)
                ready[static_cast<std::size_t>(count++)] = static_cast<int>(other);
        }
    }
    return count < lifts;
}

}  // namespace cw
