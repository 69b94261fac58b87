#pragma once

#include <optional>

namespace cw {

class Table;

// How far the current game has come, as the status line shows it.
struct GameProgress {
    // Cards home, out of total: what the game's win test counts.
    int home = 0;
    int total = 0;
    // Redeals still allowed, where the game limits them.
    std::optional<int> redealsLeft;
};

GameProgress Progress(const Table& t);

}  // namespace cw
