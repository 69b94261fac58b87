#include "solver/builder_knowledge.h"

#include <algorithm>

#include "core/move_input.h"
#include "core/placement.h"
#include "games/catalogue.h"
#include "solver/search_table.h"

namespace cw {

namespace {

using Lib = CardLibrary;

bool BuildsUpInSuit(DropRule rule) {
    return rule == DropRule::UpInSuit || rule == DropRule::UpInSuitWrapping;
}

}  // namespace

// Asks the placement rules once, for every pair of cards, whether the one may go onto the other
// where that lies alone on a tableau pile: the most a tableau pile ever lets onto a card, as a
// rule that looks at the pile's size lets most onto a card lying alone.
StuckCards::StuckCards(const Table& position) {
    const GameRecord* game = position.game;
    if (!game || !game->solver.tableauLeftOnlyByMoves ||
        game->gathering != Gathering::Foundations || position.FirstFoundation == 0 ||
        position.FirstTableau == 0)
        return;
    // A pile off the tableau that takes cards onto others (none of these games has one) would
    // be one more way off the tableau that the test below does not follow.
    for (int q = 1; q <= position.PileTotal; ++q)
        if (!position.IsTableau(q) && !position.IsFoundation(q) &&
            position.PileAt(q).DropRule != DropRule::Never)
            return;
    for (int f = position.FirstFoundation; f <= position.LastFoundation; ++f) {
        DropRule rule = position.PileAt(f).DropRule;
        if (!BuildsUpInSuit(rule)) return;
        wrapping_ = wrapping_ || rule == DropRule::UpInSuitWrapping;
    }
    SearchTable scratch(position);
    Table& t = scratch.table;
    ClearPlayState(t);
    const int cards = t.CardTotal;
    decks_ = cards > 52 ? 2 : 1;
    singleCards_ = t.SequenceRule == SequenceRule::SingleCards;
    for (int q = t.FirstTableau; q <= t.LastTableau; ++q) {
        Pile& pile = t.PileAt(q);
        const Pile before = pile;
        pile.CardCount = 1;
        for (int target = 1; target <= cards; ++target) {
            const int home = t.Lib.GetUser2(target);
            t.Lib.SetUser2(target, q);
            pile.Cards[1] = static_cast<int16_t>(target);
            for (int card = 1; card <= cards; ++card) {
                if (card == target || !CanPlaceCard(t, card, target)) continue;
                std::vector<int16_t>& onto = onto_[static_cast<std::size_t>(card)];
                if (std::find(onto.begin(), onto.end(), target) == onto.end())
                    onto.push_back(static_cast<int16_t>(target));
            }
            t.Lib.SetUser2(target, home);
        }
        pile = before;
    }
    applies_ = true;
}

int StuckCards::FoundationBase(const Table& t) const {
    int base = 0;
    for (int f = t.FirstFoundation; f <= t.LastFoundation; ++f) {
        const Pile& pile = t.PileAt(f);
        int rank = pile.CardCount > 0 ? Lib::GetCardValue(pile.Cards[1])
                                      : static_cast<int>(pile.EmptyRank);
        if (rank < 1 || rank > 13) {
            // An empty foundation that takes any card, or none: it names no base.
            if (pile.CardCount == 0) continue;
            return 0;
        }
        if (base != 0 && rank != base) return 0;
        base = rank;
    }
    // Building up without wrapping round, a foundation begun above the Ace never takes it.
    if (!wrapping_ && base != 1) return 0;
    return base;
}

// A card goes home only onto a foundation of its suit holding, from the base up, one card of
// each rank before its own: one copy of each of those must be able to leave its place.
bool StuckCards::CanGoHome(int card, int base) const {
    const int rank = Lib::GetCardValue(card);
    const int suit = Lib::GetCardSuit(card);
    for (int before = base; before != rank; before = before % 13 + 1) {
        bool some = false;
        for (int d = 0; d < decks_ && !some; ++d)
            some = free_[static_cast<std::size_t>(52 * d + 13 * (suit - 1) + before)];
        if (!some) return false;
    }
    return true;
}

// Some card the card may go onto is free to move to where it could take it, or could come to
// lie on top of its tableau pile: nothing is dropped onto a card off the tableau.
bool StuckCards::CanBeCoveredFrom(const Table& t, int card) const {
    for (int16_t target : onto_[static_cast<std::size_t>(card)]) {
        if (free_[static_cast<std::size_t>(target)]) return true;
        const int q = t.Lib.GetUser2(target);
        if (t.IsTableau(q) &&
            t.PileAt(q).CardCount - t.Lib.GetUser3(target) <= freeTop_[static_cast<std::size_t>(q)])
            return true;
    }
    return false;
}

// Some other pile that takes the card when empty is empty or could become so.
bool StuckCards::CanGoToSpace(Table& t, int card, int pile) const {
    for (int q = 1; q <= t.PileTotal; ++q) {
        if (q == pile || t.IsFoundation(q) || !EmptyPileTakes(t, q, card)) continue;
        if (!t.IsTableau(q) || freeTop_[static_cast<std::size_t>(q)] == t.PileAt(q).CardCount)
            return true;
    }
    return false;
}

// A card is free when some play could ever take it from where it lies; a card on a foundation
// counts as free. A card off the tableau (stock, waste) may be reached however it lies, which
// asks nothing of the order a stock is turned in, and then needs somewhere to go as any other.
// A tableau card is free when it can be reached (every card above it free, or, where runs
// move, it is face up) and then has somewhere to go: home, once one copy of each card its
// foundation needs first is free; onto a card it may go onto, once that is free or could lie
// on top of its tableau pile; to a pile that takes it when empty, once that pile could be
// emptied. Where runs move, a card with a face-up card below it may be carried off with it.
// What is free grows until it settles. Whatever play does, the first time a card leaves its
// place every card it needed to leave before it has already left, so a card that never becomes
// free here never leaves. As the game is won only when every card is home, a card that is not
// free loses it.
bool StuckCards::Lost(Table& t) {
    if (!applies_) return false;
    const int base = FoundationBase(t);
    if (base == 0) return false;
    free_.fill(true);
    for (int p = 1; p <= t.PileTotal; ++p) {
        const Pile& pile = t.PileAt(p);
        if (!t.IsFoundation(p))
            for (int j = 1; j <= pile.CardCount; ++j)
                free_[static_cast<std::size_t>(pile.Cards[static_cast<std::size_t>(j)])] = false;
        freeTop_[static_cast<std::size_t>(p)] = 0;
    }
    bool changed = true;
    bool stuck = false;
    while (changed) {
        changed = false;
        stuck = false;
        for (int p = 1; p <= t.PileTotal; ++p) {
            if (t.IsFoundation(p)) continue;
            const bool tableau = t.IsTableau(p);
            const Pile& pile = t.PileAt(p);
            bool aboveFree = true;
            bool faceUpBelow = false;
            for (int j = pile.CardCount; j >= 1; --j) {
                const int card = pile.Cards[static_cast<std::size_t>(j)];
                bool& isFree = free_[static_cast<std::size_t>(card)];
                if (!isFree) {
                    const bool runs = tableau && !singleCards_;
                    if (runs) {
                        faceUpBelow = false;
                        for (int k = 1; k < j && !faceUpBelow; ++k)
                            faceUpBelow =
                                t.Lib.GetCardStatus(pile.Cards[static_cast<std::size_t>(k)]);
                    }
                    const bool reached =
                        !tableau || aboveFree || (runs && t.Lib.GetCardStatus(card));
                    if ((runs && faceUpBelow) ||
                        (reached && (CanGoHome(card, base) || CanBeCoveredFrom(t, card) ||
                                     CanGoToSpace(t, card, p)))) {
                        isFree = true;
                        changed = true;
                    }
                }
                if (!isFree) stuck = true;
                aboveFree = aboveFree && isFree;
                if (tableau && aboveFree)
                    freeTop_[static_cast<std::size_t>(p)] = pile.CardCount - j + 1;
            }
        }
    }
    return stuck;
}

}  // namespace cw
