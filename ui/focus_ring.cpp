#include "ui/focus_ring.h"

#include <QFocusEvent>

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace cw {

FocusRing::FocusRing(QWidget* parent, int margin) : QWidget(parent), margin_(margin) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusRing::Surround(QWidget* target) {
    if (target_) target_->removeEventFilter(this);
    target_ = target;
    if (!target) return hide();
    target->installEventFilter(this);
    Place();
    raise();
    show();
}

// The window's layout may move the entry under the ring.
bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == target_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        Place();
    return false;
}

// Whole-pixel strokes keep the edges crisp where the ring is thinnest, at one device pixel per
// pixel.
void FocusRing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 4, 4);
    p.setPen(QPen(QColor(0, 0, 0), 4.0));
    p.drawPath(path);
    p.setPen(QPen(QColor(255, 255, 255), 2.0));
    p.drawPath(path);
}

// A target at its parent's edge keeps the whole ring in view, over its own border.
void FocusRing::Place() {
    QRect r(target_->mapTo(parentWidget(), QPoint(0, 0)), target_->size());
    setGeometry(r.adjusted(-margin_, -margin_, margin_, margin_) & parentWidget()->rect());
}

bool FocusRing::FollowFocus(QWidget* button, const QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        const auto* focus = static_cast<const QFocusEvent*>(event);
        Surround(focus->reason() == Qt::MouseFocusReason ? nullptr : button);
        return false;
    }
    if (event->type() != QEvent::FocusOut || Target() != button) return false;
    Surround(nullptr);
    return true;
}

}  // namespace cw
