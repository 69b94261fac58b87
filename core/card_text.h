#pragma once

#include <string>

#include "core/table.h"

namespace cw {

// "10H", "QS", "AC'" (a ' for the second deck).
std::string CardName(int card);
// "Ten of Hearts", "Queen of Spades": both decks' cards read alike.
std::string CardTitle(int card);
// A pile bottom card first, "5C 4D* 3S", with * after a face-down card; "" when empty.
std::string PileText(const Table& t, int pile);

}  // namespace cw
