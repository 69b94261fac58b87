#include "session/table_scale.h"

#include <algorithm>

#include "core/table.h"

namespace cw {

TableMapping FitTable(Size table, Size window, double minScale) {
    if (table.width <= 0 || table.height <= 0 || window.width <= 0 || window.height <= 0) return {};
    double scale = std::min(static_cast<double>(window.width) / table.width,
                            static_cast<double>(window.height) / table.height);
    scale = std::max(scale, minScale);
    TableMapping m;
    m.scale = scale;
    m.offsetX = std::max(0.0, (window.width - table.width * scale) / 2);
    m.offsetY = std::max(0.0, (window.height - table.height * scale) / 2);
    return m;
}

Size DesignedTable(Size windowSize, int menuHeight) {
    return {windowSize.width, std::max(1, windowSize.height - std::max(0, menuHeight))};
}

Size PilesExtent(const Table& t) {
    Size extent;
    auto reach = [&extent](int right, int bottom) {
        extent.width = std::max(extent.width, right);
        extent.height = std::max(extent.height, bottom);
    };
    for (int p = 1; p <= t.PileTotal && p < static_cast<int>(t.Piles.size()); ++p) {
        const Pile& pile = t.PileAt(p);
        reach(pile.Left + CardWidth, pile.Top + CardHeight);
    }
    for (int card = 1; card <= MaxCards; ++card) {
        const CardState& c = t.Lib.Card(card);
        if (c.shown) reach(c.x + CardWidth, c.y + CardHeight);
    }
    return extent;
}

Size Larger(Size a, Size b) {
    return {std::max(a.width, b.width), std::max(a.height, b.height)};
}

}  // namespace cw
