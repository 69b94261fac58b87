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
    // A card turning over is narrower than its place: it hides nothing whole.
    std::array<bool, MaxCards> turning{}, faceUp{};
    std::array<double, MaxCards> width{};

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
            faceUp[k] = c.faceUp;
            width[k] = 1.0;
            for (const SceneLayer* layer : layers) {
                bool up = c.faceUp;
                double w = 1.0;
                if (!layer->Turning(card, up, w)) continue;
                turning[k] = true;
                faceUp[k] = up;
                width[k] = w;
                break;
            }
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
            if (!shown[a] || turning[a] || x[a] != x[k] || y[a] < y[k] || y[a] >= y[k] + CardHeight)
                continue;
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

}  // namespace

QRegion CoveredByCards(const CardLibrary& library, const QRect& clip, const TableMapping& map,
                       const std::vector<const SceneLayer*>& layers) {
    // The corners' radius with the smoothed edge, and the smoothed side edges, in table units;
    // a pixel more each way for the snapping of cards to device pixels.
    constexpr double Corner = 6.0, Edge = 1.0;
    const double corner = Corner * map.scale + 1, edge = Edge * map.scale + 1;
    const QRectF area(clip);
    const ShownCards cards(library, layers);
    QRegion covered;
    for (int i = 0; i < cards.count; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (!cards.shown[k] || cards.turning[k]) continue;
        const QRectF card = CardArea(map, cards.x[k], cards.y[k]);
        if (!card.intersects(area)) continue;
        const int rows = cards.VisibleRows(i);
        if (rows <= 0) continue;
        QRect wide = Inside(card.adjusted(edge, corner, -edge, -corner));
        QRect tall = Inside(card.adjusted(corner, edge, -corner, -edge));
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
    const ShownCards shown(library, layers);
    const auto& order = library.PaintOrder();
    // How many rows of each card are drawn: 0 for one that is hidden, covered or outside clip.
    std::array<int, MaxCards> drawnRows{};
    CardPainter::Wanted wanted;
    for (int i = 0; i < library.MarkCount(); ++i) {
        const TableMark& m = library.Mark(i);
        if (!CardArea(map, m.x, m.y).intersects(area)) continue;
        if (m.kind == MarkKind::Symbol)
            wanted.Symbol(m.value);
        else
            wanted.Back(ShownBack(m.value));
    }
    for (int i = 0; i < shown.count; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (!shown.shown[k]) continue;
        const int x = shown.x[k], y = shown.y[k];
        if (!CardArea(map, x, y).intersects(area)) continue;
        const int rows = shown.VisibleRows(i);
        if (rows <= 0) continue;
        if (rows < CardHeight && !Mapped(map, x, y, x + CardWidth, y + rows).intersects(area))
            continue;
        drawnRows[k] = rows;
        const int card = order[k];
        if (library.Card(card).faceUp)
            wanted.Face(card);
        else
            wanted.Back(ShownBack(library.CurrentBack()));
    }
    cards.Prepare(wanted);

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
    for (int i = 0; i < shown.count; ++i) {
        const int card = order[static_cast<size_t>(i)];
        for (const SceneLayer* layer : layers)
            if (layer->OverlayUnder() == card) PaintLayerOverlay(painter, *layer, clip, map);
        const size_t k = static_cast<size_t>(i);
        const int rows = drawnRows[k];
        if (rows <= 0) continue;
        const int x = shown.x[k], y = shown.y[k];
        QRectF target = CardArea(map, x, y);
        // A fanned card is drawn only where it shows, which spares most of a long fan's pixels.
        const bool clipped = rows < CardHeight;
        if (clipped) {
            painter.save();
            painter.setClipRect(Mapped(map, x, y, x + CardWidth, y + rows).toAlignedRect(),
                                Qt::IntersectClip);
        }
        if (shown.turning[k]) {
            const double narrowed = target.width() * (1.0 - shown.width[k]);
            target.adjust(narrowed / 2, 0, -narrowed / 2, 0);
        }
        if (shown.faceUp[k])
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
