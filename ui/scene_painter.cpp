#include "ui/scene_painter.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <algorithm>
#include <cmath>

#include "core/cardlib.h"
#include "ui/card_painter.h"

namespace cw {

namespace {

QRectF Mapped(const TableMapping& map, double left, double top, double right, double bottom) {
    return QRectF(map.ToWindowX(left), map.ToWindowY(top), (right - left) * map.scale,
                  (bottom - top) * map.scale);
}

QRectF CardArea(const TableMapping& map, int x, int y) {
    return Mapped(map, x, y, x + CardWidth, y + CardHeight);
}

// A light line with a dark shadow beside it reads on any table colour; both grow with the
// cards so that the frame keeps its weight beside them.
void PaintOutline(QPainter& painter, const QRectF& r, const QRect& clip, double scale) {
    const qreal width = std::max(1.0, std::round(scale));
    QRectF outer = r.adjusted(-width, -width, 2 * width, 2 * width);
    QRectF inner = r.adjusted(2 * width, 2 * width, -2 * width, -2 * width);
    if (!outer.intersects(clip) || inner.contains(QRectF(clip))) return;
    QRectF line = r.adjusted(width / 2, width / 2, -width / 2, -width / 2);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 110), width));
    painter.drawRect(line.translated(width, width));
    painter.setPen(QPen(QColor(255, 255, 255, 200), width));
    painter.drawRect(line);
}

// How many rows (table units) of the card at paint index `index` can be seen. Every card has
// the same outline, so a card lying exactly on it hides it whole, and a card lying lower in the
// same column hides all but the rows above it and the few its rounded corners uncover.
int VisibleRows(const CardLibrary& library, int index) {
    // The corners' radius and the smoothed edge, with room to spare.
    constexpr int CornerRows = 7;
    const auto& order = library.PaintOrder();
    const CardState& c = library.Card(order[static_cast<size_t>(index)]);
    int rows = CardHeight;
    for (int j = index + 1; j < library.ShownCount(); ++j) {
        const CardState& above = library.Card(order[static_cast<size_t>(j)]);
        if (above.x != c.x || above.y < c.y || above.y >= c.y + CardHeight) continue;
        if (above.y == c.y) return 0;
        rows = std::min(rows, above.y - c.y + CornerRows);
    }
    return rows;
}

// A stored back of 0 is kept as the player's choice, but a card drawn with it would look like
// the bare table.
int ShownBack(int back) {
    return back == 0 ? DefaultBack : back;
}

// The largest whole-pixel rectangle inside r.
QRect Inside(const QRectF& r) {
    const int left = static_cast<int>(std::ceil(r.left())),
              top = static_cast<int>(std::ceil(r.top()));
    const int right = static_cast<int>(std::floor(r.right()));
    const int bottom = static_cast<int>(std::floor(r.bottom()));
    return right > left && bottom > top ? QRect(left, top, right - left, bottom - top) : QRect();
}

}  // namespace

QRegion CoveredByCards(const CardLibrary& library, const QRect& clip, const TableMapping& map) {
    // The corners' radius with the smoothed edge, and the smoothed side edges, in table units;
    // a pixel more each way for the snapping of cards to device pixels.
    constexpr double Corner = 6.0, Edge = 1.0;
    const double corner = Corner * map.scale + 1, edge = Edge * map.scale + 1;
    const QRectF area(clip);
    QRegion covered;
    const auto& order = library.PaintOrder();
    for (int i = 0; i < library.ShownCount(); ++i) {
        const CardState& c = library.Card(order[static_cast<size_t>(i)]);
        const QRectF card = CardArea(map, c.x, c.y);
        if (!card.intersects(area)) continue;
        const int rows = VisibleRows(library, i);
        if (rows <= 0) continue;
        QRect wide = Inside(card.adjusted(edge, corner, -edge, -corner));
        QRect tall = Inside(card.adjusted(corner, edge, -corner, -edge));
        if (rows < CardHeight) {
            const QRect drawn = Inside(Mapped(map, c.x, c.y, c.x + CardWidth, c.y + rows));
            wide &= drawn;
            tall &= drawn;
        }
        covered += wide & clip;
        covered += tall & clip;
    }
    return covered;
}

void PaintScene(QPainter& painter, const CardLibrary& library, const QRect& clip,
                CardPainter& cards, const TableMapping& map) {
    const QRectF area(clip);
    for (int i = 0; i < library.OutlineCount(); ++i) {
        const Rect& r = library.Outline(i);
        if (!r.Empty())
            PaintOutline(painter, Mapped(map, r.left, r.top, r.right, r.bottom), clip, map.scale);
    }
    for (int i = 0; i < library.MarkCount(); ++i) {
        const TableMark& m = library.Mark(i);
        QRectF target = CardArea(map, m.x, m.y);
        if (!target.intersects(area)) continue;
        if (m.kind == MarkKind::Symbol)
            cards.DrawSymbol(painter, target, m.value);
        else
            cards.DrawBack(painter, target, ShownBack(m.value));
    }
    const auto& order = library.PaintOrder();
    const int shown = library.ShownCount();
    for (int i = 0; i < shown; ++i) {
        int card = order[static_cast<size_t>(i)];
        const CardState& c = library.Card(card);
        QRectF target = CardArea(map, c.x, c.y);
        if (!target.intersects(area)) continue;
        const int rows = VisibleRows(library, i);
        if (rows <= 0) continue;
        // A fanned card is drawn only where it shows, which spares most of a long fan's pixels.
        const bool clipped = rows < CardHeight;
        if (clipped) {
            QRectF seen = Mapped(map, c.x, c.y, c.x + CardWidth, c.y + rows);
            if (!seen.intersects(area)) continue;
            painter.save();
            painter.setClipRect(seen.toAlignedRect(), Qt::IntersectClip);
        }
        if (c.faceUp)
            cards.DrawFace(painter, target, card);
        else
            cards.DrawBack(painter, target, ShownBack(library.CurrentBack()));
        if (clipped) painter.restore();
    }
}

}  // namespace cw
