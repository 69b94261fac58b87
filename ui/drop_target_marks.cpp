#include "ui/drop_target_marks.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRectF>

namespace cw {

namespace {

Rect Grown(const Rect& r, int by) {
    return {r.left - by, r.top - by, r.right + by, r.bottom + by};
}

}  // namespace

void DropTargetMarks::Show(std::vector<Rect> places, int heldCard) {
    DamagePlaces();
    places_ = std::move(places);
    heldCard_ = places_.empty() ? 0 : heldCard;
    DamagePlaces();
}

void DropTargetMarks::ShowMove(std::vector<Rect> taken, std::vector<Rect> places) {
    DamagePlaces();
    places_ = std::move(places);
    taken_ = std::move(taken);
    heldCard_ = 0;
    DamagePlaces();
}

void DropTargetMarks::Clear() {
    if (!Shown()) return;
    DamagePlaces();
    places_.clear();
    taken_.clear();
    heldCard_ = 0;
}

void DropTargetMarks::DamagePlaces() {
    if (!repaint) return;
    for (const Rect& r : places_) repaint(Grown(r, Reach + 1));
    for (const Rect& r : taken_) repaint(Grown(r, Reach + 1));
}

// Rings fading outwards from the card's edge, over a faint wash of the card itself, read as a
// glow on any table colour and leave the card's face legible.
void DropTargetMarks::PaintOverlay(QPainter& painter, const QRect& clip) const {
    if (!Shown()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    for (const Rect& r : places_) {
        QRectF card(r.left, r.top, r.right - r.left, r.bottom - r.top);
        if (!card.adjusted(-Reach - 1, -Reach - 1, Reach + 1, Reach + 1).intersects(clip)) continue;
        for (int ring = Reach; ring >= 1; --ring) {
            int alpha = 40 + (Reach - ring) * 30;
            painter.setPen(QPen(QColor(255, 236, 120, alpha), 1.6));
            painter.drawRoundedRect(card.adjusted(-ring, -ring, ring, ring), 5 + ring, 5 + ring);
        }
        painter.fillRect(card.adjusted(1, 1, -1, -1), QColor(255, 240, 150, 46));
    }
    // A dark edge under a bright one, so that the outline stands out from light cards and dark
    // felt alike.
    for (const Rect& r : taken_) {
        QRectF cards(r.left, r.top, r.right - r.left, r.bottom - r.top);
        if (!cards.adjusted(-Reach - 1, -Reach - 1, Reach + 1, Reach + 1).intersects(clip))
            continue;
        const QRectF edge = cards.adjusted(-2.5, -2.5, 2.5, 2.5);
        painter.setPen(QPen(QColor(0, 40, 70, 150), 4.5));
        painter.drawRoundedRect(edge, 7, 7);
        painter.setPen(QPen(QColor(110, 215, 255), 2.5));
        painter.drawRoundedRect(edge, 7, 7);
    }
    painter.restore();
}

}  // namespace cw
