#pragma once

#include <array>
#include <vector>

#include "core/table.h"

namespace cw {

// Tells positions in which some tableau card can never leave its pile, so that the game, won
// only when every card is home, is lost. It reads the game's own placement rules: which cards
// each card may be dropped onto on the tableau, which piles take it when empty, and the order
// the foundations build in. It applies where the game's record says that cards leave the
// tableau only by moves, and where every foundation builds up in suit from one base rank.
class StuckCards {
public:
    explicit StuckCards(const Table& position);
    // True when a tableau card of the position can never leave it.
    bool Lost(Table& t);

private:
    // The rank every foundation starts from in this position; 0 when the foundations do not
    // say, or do not build up in suit.
    int FoundationBase(const Table& t) const;
    bool CanGoHome(int card, int base) const;
    bool CanBeCoveredFrom(const Table& t, int card) const;
    bool CanGoToSpace(Table& t, int card, int pile) const;

    bool applies_ = false;
    bool wrapping_ = false;
    bool singleCards_ = false;
    int decks_ = 1;
    // For each card, the cards it may be dropped onto where they lie on top of a tableau pile.
    std::array<std::vector<int16_t>, MaxCards + 1> onto_{};
    // Per position: cards proven able to leave where they lie (every card off the tableau).
    std::array<bool, MaxCards + 1> free_{};
    // Per pile: how many cards from its top down are free.
    std::array<int, MaxPiles + 1> freeTop_{};
};

}  // namespace cw
