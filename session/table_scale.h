#pragma once

#include "core/host.h"

namespace cw {

class Table;

// Below this the cards stop shrinking with the window: smaller cards cannot be read or hit.
constexpr double MinTableScale = 0.5;

// How a table of table units lies in a window: window = offset + scale × table.
struct TableMapping {
    double scale = 1;
    double offsetX = 0;
    double offsetY = 0;

    double ToWindowX(double x) const { return offsetX + scale * x; }
    double ToWindowY(double y) const { return offsetY + scale * y; }
    double ToTableX(double x) const { return (x - offsetX) / scale; }
    double ToTableY(double y) const { return (y - offsetY) / scale; }
};

// The largest scale that shows the whole table in the window, kept at or above minScale, with
// the table centred; where even minScale does not fit, the table keeps to the top-left corner
// so that its first piles stay in view. A table or window with no area maps one to one.
TableMapping FitTable(Size table, Size window, double minScale = MinTableScale);

// The table a layout is given: the table area of a window of windowSize whose menu bar is
// menuHeight tall.
Size DesignedTable(Size windowSize, int menuHeight);

// The area the table's piles and shown cards reach, from the table's top-left corner.
Size PilesExtent(const Table& t);

// Each extent the larger of the two, so that a position laid out on a larger table is never
// cut off by a smaller one.
Size Larger(Size a, Size b);

}  // namespace cw
