#include "ui/table_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "core/cardlib.h"
#include "ui/scene_painter.h"

namespace cw {

TableView::TableView(QWidget* parent) : QWidget(parent) {
    // Every pixel is painted each time, so Qt need not clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(false);
}

void TableView::SetLibrary(CardLibrary* library) {
    library_ = library;
    update();
}

void TableView::SetBackColor(QColor color) {
    if (color == backColor_) return;
    backColor_ = color;
    update();
}

bool TableView::BuildImages() {
    return painter_.Build(devicePixelRatioF());
}

void TableView::SyncDamage() {
    if (!library_) return;
    RepaintArea(library_->TakeDamage());
}

void TableView::RepaintArea(const Rect& r) {
    if (r.Empty()) return;
    QRect area = QRect(r.left, r.top, r.right - r.left, r.bottom - r.top).intersected(rect());
    if (!area.isEmpty()) update(area);
}

void TableView::PaintNow() {
    if (library_) library_->TakeDamage();
    repaint();
}

void TableView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.fillRect(event->rect(), backColor_);
    if (!library_) return;
    if (painter_.Ratio() != devicePixelRatioF() || !painter_.Built()) BuildImages();
    PaintScene(p, *library_, event->rect(), painter_, layers_);
    if (paintOverlay) paintOverlay(p);
}

void TableView::mousePressEvent(QMouseEvent* event) {
    if (onPress) onPress(event->button(), event->position());
}

void TableView::mouseMoveEvent(QMouseEvent* event) {
    if (onMove) onMove(event->position());
}

void TableView::mouseReleaseEvent(QMouseEvent* event) {
    if (onRelease) onRelease(event->button(), event->position());
}

void TableView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (onDoubleClick) onDoubleClick(event->button(), event->position());
}

}  // namespace cw
