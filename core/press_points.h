#pragma once

#include <optional>

namespace cw {

class Table;

struct TablePoint {
    int x = 0;
    int y = 0;
};

// The card a press at (x, y) lands on, found as the card library's press finds it: the
// topmost shown card there that is not disabled; 0 on the bare table.
int CardUnderPress(const Table& t, int x, int y);

// A point where a press lands on exactly this card: its middle when nothing covers that, else
// the first uncovered point along its edges, where fanned cards show. None when the card is
// not shown, is disabled or is covered at every point tried.
std::optional<TablePoint> PressPoint(const Table& t, int card);

// A point of the pile's place where a press meets no card and that PileAtPoint gives to this
// pile, the middle first; none when there is no such point.
std::optional<TablePoint> PlacePressPoint(const Table& t, int pile);

}  // namespace cw
