#pragma once

#include <optional>

#include "games/record_facts.h"

namespace cw {

class Table;

// Whether pile p holds cards gathered towards the win, by where the game gathers them.
bool HoldsGatheredCards(const Table& t, Gathering where, int p);
// The cards gathered towards the win: the count the status line shows home, the search
// measures its progress by and the win's celebration sends off.
int GatheredCards(const Table& t, Gathering where);

// How far the current game has come, as the status line shows it.
struct GameProgress {
    // Cards gathered, out of total.
    int home = 0;
    int total = 0;
    // Redeals still allowed, where the game limits them.
    std::optional<int> redealsLeft;
};

GameProgress Progress(const Table& t, Gathering where);

}  // namespace cw
