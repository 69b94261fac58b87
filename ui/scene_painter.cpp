#include "ui/scene_painter.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRect>

#include "core/cardlib.h"
#include "ui/card_painter.h"

namespace cw {

namespace {

QRect ToQRect(const Rect& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

QRect CardArea(int x, int y) {
    return QRect(x, y, CardWidth, CardHeight);
}

// A light line with a dark shadow beside it reads on any table colour.
void PaintOutline(QPainter& painter, const QRect& r, const QRect& clip) {
    QRect outer = r.adjusted(-1, -1, 2, 2);
    QRect inner = r.adjusted(2, 2, -2, -2);
    if (!outer.intersects(clip) || inner.contains(clip)) return;
    QRectF line = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 110), 1.0));
    painter.drawRect(line.translated(1, 1));
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1.0));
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

}  // namespace

void PaintScene(QPainter& painter, const CardLibrary& library, const QRect& clip,
                CardPainter& cards, const std::vector<const SceneLayer*>& layers) {
    for (int i = 0; i < library.OutlineCount(); ++i) {
        const Rect& r = library.Outline(i);
        if (!r.Empty()) PaintOutline(painter, ToQRect(r), clip);
    }
    for (int i = 0; i < library.MarkCount(); ++i) {
        const TableMark& m = library.Mark(i);
        if (!CardArea(m.x, m.y).intersects(clip)) continue;
        if (m.kind == MarkKind::Symbol)
            cards.DrawSymbol(painter, QPoint(m.x, m.y), m.value);
        else
            cards.DrawBack(painter, QPoint(m.x, m.y), ShownBack(m.value));
    }
    const auto& order = library.PaintOrder();
    for (int i = 0; i < library.ShownCount(); ++i) {
        int card = order[static_cast<size_t>(i)];
        for (const SceneLayer* layer : layers)
            if (layer->OverlayUnder() == card) layer->PaintOverlay(painter, clip);
        const CardState& c = library.Card(card);
        int x = c.x, y = c.y;
        if (!ShownPlace(layers, card, x, y) || !CardArea(x, y).intersects(clip)) continue;
        if (c.faceUp)
            cards.DrawFace(painter, QPoint(x, y), card);
        else
            cards.DrawBack(painter, QPoint(x, y), ShownBack(library.CurrentBack()));
    }
    for (const SceneLayer* layer : layers) {
        int under = layer->OverlayUnder();
        if (under == 0 || !library.Card(under).shown) layer->PaintOverlay(painter, clip);
    }
}

}  // namespace cw
