#include "ui/scene_painter.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <algorithm>
#include <array>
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

// A stored back of 0 is kept as the player's choice, but a card drawn with it would look like
// the bare table.
int ShownBack(int back) {
    return back == 0 ? DefaultBack : back;
}

// False when a layer hides the card for now.
bool ShownPlace(const std::vector<const SceneLayer*>& layers, int card, int& x, int& y) {
    for (const SceneLayer* layer : layers) {
        if (layer->HiddenNow(card)) return false;
        if (layer->ShownAt(card, x, y)) return true;
    }
    return true;
}

// Where each card of the paint order is shown this time, in table units.
struct ShownCards {
    int count = 0;
    std::array<bool, MaxCards> shown{};
    std::array<int, MaxCards> x{}, y{};

    ShownCards(const CardLibrary& library, const std::vector<const SceneLayer*>& layers) {
        const auto& order = library.PaintOrder();
        count = library.ShownCount();
        for (int i = 0; i < count; ++i) {
            const int card = order[static_cast<size_t>(i)];
            const CardState& c = library.Card(card);
            int cx = c.x, cy = c.y;
            const size_t k = static_cast<size_t>(i);
            shown[k] = ShownPlace(layers, card, cx, cy);
            x[k] = cx;
            y[k] = cy;
        }
    }

    // How many rows (table units) of the card at paint index i can be seen. Every card has the
    // same outline, so a card lying exactly on it hides it whole, and a card lying lower in the
    // same column hides all but the rows above it and the few its rounded corners uncover.
    int VisibleRows(int i) const {
        // The corners' radius and the smoothed edge, with room to spare.
        constexpr int CornerRows = 7;
        const size_t k = static_cast<size_t>(i);
        int rows = CardHeight;
        for (int j = i + 1; j < count; ++j) {
            const size_t a = static_cast<size_t>(j);
            if (!shown[a] || x[a] != x[k] || y[a] < y[k] || y[a] >= y[k] + CardHeight) continue;
            if (y[a] == y[k]) return 0;
            rows = std::min(rows, y[a] - y[k] + CornerRows);
        }
        return rows;
    }
};

// The largest whole-pixel rectangle inside r.
QRect Inside(const QRectF& r) {
    const int left = static_cast<int>(std::ceil(r.left())),
              top = static_cast<int>(std::ceil(r.top()));
    const int right = static_cast<int>(std::floor(r.right()));
    const int bottom = static_cast<int>(std::floor(r.bottom()));
    return right > left && bottom > top ? QRect(left, top, right - left, bottom - top) : QRect();
}

// A layer's overlay is drawn in table units, the painter and the clip mapped for it.
void PaintLayerOverlay(QPainter& painter, const SceneLayer& layer, const QRect& clip,
                       const TableMapping& map) {
    const QRect tableClip = QRectF(QPointF(map.ToTableX(clip.left()), map.ToTableY(clip.top())),
                                   QPointF(map.ToTableX(clip.left() + clip.width()),
                                           map.ToTableY(clip.top() + clip.height())))
                                .toAlignedRect()
                                .adjusted(-1, -1, 1, 1);
    painter.save();
    painter.translate(map.offsetX, map.offsetY);
    painter.scale(map.scale, map.scale);
    layer.PaintOverlay(painter, tableClip);
    painter.restore();
}

// The two rectangles inside a card's rounded outline that its image covers with opaque pixels
// wherever it is snapped to: one as wide as the card short of its corners, one as tall.
struct Interior {
    QRect wide, tall;
};

Interior CardInterior(const TableMapping& map, int x, int y) {
    // The corners' radius with the smoothed edge, and the smoothed side edges, in table units;
    // a pixel more each way for the snapping of cards to device pixels.
    constexpr double Corner = 6.0, Edge = 1.0;
    const double corner = Corner * map.scale + 1, edge = Edge * map.scale + 1;
    const QRectF card = CardArea(map, x, y);
    return {Inside(card.adjusted(edge, corner, -edge, -corner)),
            Inside(card.adjusted(corner, edge, -corner, -edge))};
}

// True when a shown card lies exactly on the point: a mark there shows only around its edge.
bool CardLiesOn(const ShownCards& cards, int x, int y) {
    for (int i = 0; i < cards.count; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (cards.shown[k] && cards.x[k] == x && cards.y[k] == y) return true;
    }
    return false;
}

// Draws a mark, or only the ring around hidden when a card's opaque part lies over it.
void PaintMark(QPainter& painter, const QRectF& target, const QRect& hidden, CardPainter& cards,
               const TableMark& mark) {
    const auto draw = [&] {
        if (mark.kind == MarkKind::Symbol)
            cards.DrawSymbol(painter, target, mark.value);
        else
            cards.DrawBack(painter, target, ShownBack(mark.value));
    };
    if (hidden.isEmpty()) {
        draw();
        return;
    }
    const QRect whole = target.toAlignedRect();
    const QRect bands[] = {
        QRect(QPoint(whole.left(), whole.top()), QPoint(whole.right(), hidden.top() - 1)),
        QRect(QPoint(whole.left(), hidden.bottom() + 1), QPoint(whole.right(), whole.bottom())),
        QRect(QPoint(whole.left(), hidden.top()), QPoint(hidden.left() - 1, hidden.bottom())),
        QRect(QPoint(hidden.right() + 1, hidden.top()), QPoint(whole.right(), hidden.bottom()))};
    for (const QRect& band : bands) {
        if (band.isEmpty()) continue;
        painter.save();
        painter.setClipRect(band, Qt::IntersectClip);
        draw();
        painter.restore();
    }
}

// The part of a mark at (x, y) that a card lying exactly on it hides, kept a logical pixel in
// from the card's opaque part for the rounding of clips to device pixels; empty where no card
// lies there, or where the mark is so small in device pixels that the four clipped draws of
// its ring would cost more than the pixels they spare.
QRect HiddenPartOfMark(const ShownCards& shown, const TableMapping& map, qreal dpr, int x, int y) {
    constexpr double WorthSparing = 128 * 128;
    if (!CardLiesOn(shown, x, y)) return {};
    const QRect hidden = CardInterior(map, x, y).wide.adjusted(1, 1, -1, -1);
    if (hidden.isEmpty() || hidden.width() * hidden.height() * dpr * dpr < WorthSparing) return {};
    return hidden;
}

}  // namespace

QRegion CoveredByCards(const CardLibrary& library, const QRect& clip, const TableMapping& map,
                       const std::vector<const SceneLayer*>& layers) {
    const QRectF area(clip);
    const ShownCards cards(library, layers);
    QRegion covered;
    for (int i = 0; i < cards.count; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (!cards.shown[k]) continue;
        const QRectF card = CardArea(map, cards.x[k], cards.y[k]);
        if (!card.intersects(area)) continue;
        const int rows = cards.VisibleRows(i);
        if (rows <= 0) continue;
        auto [wide, tall] = CardInterior(map, cards.x[k], cards.y[k]);
        if (rows < CardHeight) {
            const QRect drawn = Inside(
                Mapped(map, cards.x[k], cards.y[k], cards.x[k] + CardWidth, cards.y[k] + rows));
            wide &= drawn;
            tall &= drawn;
        }
        covered += wide & clip;
        covered += tall & clip;
    }
    return covered;
}

void PaintScene(QPainter& painter, const CardLibrary& library, const QRect& clip,
                CardPainter& cards, const TableMapping& map,
                const std::vector<const SceneLayer*>& layers) {
    const QRectF area(clip);
    for (int i = 0; i < library.OutlineCount(); ++i) {
        const Rect& r = library.Outline(i);
        if (!r.Empty())
            PaintOutline(painter, Mapped(map, r.left, r.top, r.right, r.bottom), clip, map.scale);
    }
    const ShownCards shown(library, layers);
    for (int i = 0; i < library.MarkCount(); ++i) {
        const TableMark& m = library.Mark(i);
        QRectF target = CardArea(map, m.x, m.y);
        if (!target.intersects(area)) continue;
        PaintMark(painter, target, HiddenPartOfMark(shown, map, cards.Ratio(), m.x, m.y), cards, m);
    }
    const auto& order = library.PaintOrder();
    for (int i = 0; i < shown.count; ++i) {
        const int card = order[static_cast<size_t>(i)];
        for (const SceneLayer* layer : layers)
            if (layer->OverlayUnder() == card) PaintLayerOverlay(painter, *layer, clip, map);
        const size_t k = static_cast<size_t>(i);
        if (!shown.shown[k]) continue;
        const int x = shown.x[k], y = shown.y[k];
        QRectF target = CardArea(map, x, y);
        if (!target.intersects(area)) continue;
        const int rows = shown.VisibleRows(i);
        if (rows <= 0) continue;
        // A fanned card is drawn only where it shows, which spares most of a long fan's pixels.
        const bool clipped = rows < CardHeight;
        if (clipped) {
            QRectF seen = Mapped(map, x, y, x + CardWidth, y + rows);
            if (!seen.intersects(area)) continue;
            painter.save();
            painter.setClipRect(seen.toAlignedRect(), Qt::IntersectClip);
        }
        if (library.Card(card).faceUp)
            cards.DrawFace(painter, target, card);
        else
            cards.DrawBack(painter, target, ShownBack(library.CurrentBack()));
        if (clipped) painter.restore();
    }
    for (const SceneLayer* layer : layers) {
        int under = layer->OverlayUnder();
        if (under == 0 || !library.Card(under).shown) PaintLayerOverlay(painter, *layer, clip, map);
    }
}

}  // namespace cw
