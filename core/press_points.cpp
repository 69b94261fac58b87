#include "core/press_points.h"

#include <array>

#include "core/cardlib.h"
#include "core/piles.h"
#include "core/table.h"

namespace cw {

namespace {

// Offsets from a card's corner, tried in order: the middle, then the strips along the top and
// left edges that a card fanned over it leaves open, then the far edges.
constexpr std::array<int, 6> Xs{CardWidth / 2, 6, 3, 1, CardWidth - 7, CardWidth - 2};
constexpr std::array<int, 9> Ys{CardHeight / 2, 6, 3, 1, 10, 16, 24, CardHeight - 7,
                                CardHeight - 2};

template <typename Lands>
std::optional<TablePoint> FirstPoint(int left, int top, Lands lands) {
    for (int dy : Ys)
        for (int dx : Xs)
            if (lands(left + dx, top + dy)) return TablePoint{left + dx, top + dy};
    return std::nullopt;
}

}  // namespace

int CardUnderPress(const Table& t, int x, int y) {
    const CardLibrary& lib = t.Lib;
    for (int i = lib.ShownCount() - 1; i >= 0; --i) {
        int card = lib.PaintOrder()[static_cast<size_t>(i)];
        const CardState& c = lib.Card(card);
        if (c.disabled) continue;
        if (x >= c.x && x < c.x + CardWidth && y >= c.y && y < c.y + CardHeight) return card;
    }
    return 0;
}

std::optional<TablePoint> PressPoint(const Table& t, int card) {
    if (card < 1 || card > MaxCards) return std::nullopt;
    const CardState& c = t.Lib.Card(card);
    if (!c.shown || c.disabled) return std::nullopt;
    return FirstPoint(c.x, c.y, [&](int x, int y) { return CardUnderPress(t, x, y) == card; });
}

std::optional<TablePoint> PlacePressPoint(const Table& t, int pile) {
    if (pile < 1 || pile > t.PileTotal) return std::nullopt;
    const Pile& p = t.PileAt(pile);
    return FirstPoint(p.Left, p.Top, [&](int x, int y) {
        return CardUnderPress(t, x, y) == 0 && PileAtPoint(t, x, y) == pile;
    });
}

}  // namespace cw
