#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/table.h"

namespace cw::test {

// Empties every pile and lays the named cards out instead, bottom first ("5C 4D* 3S", * for
// face down); cards not named leave the table. The move logs are emptied.
void Arrange(Table& t, const std::vector<std::pair<int, std::string>>& piles);

// Beleaguered Castle piles that cannot be won: the red 2s lie under Kings that can never
// move, while 6s and 7s can shuffle back and forth.
std::vector<std::pair<int, std::string>> LostBeleagueredCastle();

// Card of foundation-building order k (0-based): all Aces, then all 2s, and so on.
int FoundationOrderCard(int k);

// Where one card of a deal goes: Deck position and pile, in the order the deal adds them.
struct DealSlot {
    int position;
    int pile;
};

// Sets Deck so that the deal, adding cards in the order of `slots`, leaves piles that play off
// to the foundations top down: the top cards are the first of the foundation order, the cards
// below them the next, and so on. The slots take the order from `first` on; Deck positions
// not in `slots` take the cards before `first`, in position order.
void StackTopDown(Table& t, const std::vector<DealSlot>& slots, int first = 0);

// Slots of a deal that gives pile i + 1 sizes[i] consecutive cards, starting at position 1.
std::vector<DealSlot> PileByPile(const std::vector<int>& sizes);

}  // namespace cw::test
