#include "ui/table_view.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QRegion>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/cardlib.h"
#include "ui/scene_painter.h"
#include "ui/whole_fills.h"

namespace cw {

namespace {

// A fine grain of light and dark specks, the same every run, that the felt is tiled with.
QImage NoiseTile(qreal dpr) {
    constexpr int Side = 128;
    QImage tile(Side, Side, QImage::Format_ARGB32_Premultiplied);
    uint32_t state = 0x2545F491u;
    for (int y = 0; y < Side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(tile.scanLine(y));
        for (int x = 0; x < Side; ++x) {
            state = state * 1664525u + 1013904223u;
            // White or black at this alpha, premultiplied: the colour channels are the alpha
            // or nothing.
            const uint32_t alpha = (state >> 24) % 12;
            line[x] = alpha << 24 | ((state >> 16) & 1 ? alpha * 0x010101u : 0u);
        }
    }
    tile.setDevicePixelRatio(dpr);
    return tile;
}

}  // namespace

TableView::TableView(QWidget* parent) : QWidget(parent) {
    // Every pixel is painted each time, so Qt need not clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(false);
    settle_.setSingleShot(true);
    settle_.setInterval(SettleMs);
    connect(&settle_, &QTimer::timeout, this, [this] { Settled(); });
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

void TableView::SetTable(Size table, bool scaled) {
    if (table.width == table_.width && table.height == table_.height && scaled == scaled_) return;
    table_ = table;
    scaled_ = scaled;
    UpdateMapping();
}

void TableView::SetFelt(bool on) {
    if (on == feltOn_) return;
    feltOn_ = on;
    felt_ = QPixmap();
    update();
}

QPointF TableView::ToTable(QPointF window) const {
    return {map_.ToTableX(window.x()), map_.ToTableY(window.y())};
}

QPointF TableView::ToWindow(QPointF table) const {
    return {map_.ToWindowX(table.x()), map_.ToWindowY(table.y())};
}

QRectF TableView::ToWindow(Rect table) const {
    return QRectF(ToWindow(QPointF(table.left, table.top)),
                  ToWindow(QPointF(table.right, table.bottom)));
}

void TableView::UpdateMapping() {
    TableMapping m = scaled_ ? FitTable(table_, {width(), height()}) : TableMapping{};
    if (m.scale == map_.scale && m.offsetX == map_.offsetX && m.offsetY == map_.offsetY) return;
    map_ = m;
    update();
    if (onMappingChanged) onMappingChanged();
}

bool TableView::BuildImages() {
    return painter_.Build(devicePixelRatioF(), map_.scale);
}

void TableView::Settled() {
    BuildImages();
    if (feltOn_) felt_ = RenderFelt();
    update();
}

void TableView::UpdateTable(const QRect& table) {
    if (table.isEmpty()) return;
    RepaintArea(Rect{table.left(), table.top(), table.left() + table.width(),
                     table.top() + table.height()});
}

void TableView::SyncDamage() {
    if (!library_) return;
    RepaintArea(library_->TakeDamage());
}

void TableView::RepaintArea(const Rect& r) {
    if (r.Empty()) return;
    QRect area = ToWindow(r).toAlignedRect();
    // Cards are snapped to device pixels, which may reach a pixel past a fractional edge.
    if (map_.scale != 1 || map_.offsetX != std::floor(map_.offsetX) ||
        map_.offsetY != std::floor(map_.offsetY))
        area.adjust(-1, -1, 1, 1);
    area = area.intersected(rect());
    if (!area.isEmpty()) update(area);
}

// Lit from above the middle, the edges falling off a little: the chosen colour stays the colour
// of most of the table. The light is smooth, so it is worked out on a small image and
// stretched, which keeps the first paint of a large window quick.
QImage TableView::FeltLight() const {
    constexpr int Coarse = 8;
    QImage glow(std::max(1, width() / Coarse), std::max(1, height() / Coarse),
                QImage::Format_RGB32);
    const QRectF small(QPointF(0, 0), QSizeF(glow.size()));
    QPainter g(&glow);
    g.fillRect(small, backColor_);
    QRadialGradient light(small.center() - QPointF(0, small.height() / 6),
                          std::hypot(small.width(), small.height()) * 0.6);
    light.setColorAt(0, QColor(255, 255, 255, 26));
    light.setColorAt(0.55, QColor(255, 255, 255, 0));
    light.setColorAt(1, QColor(0, 0, 0, 70));
    g.fillRect(small, light);
    return glow;
}

void TableView::PaintFelt(QPainter& p, const QImage& light, const QPixmap& noise) const {
    const QRectF all(QPointF(0, 0), QSizeF(size()));
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(all, light);
    p.drawTiledPixmap(all, noise);
    p.restore();
}

QPixmap TableView::RenderFelt() const {
    const qreal dpr = devicePixelRatioF();
    QImage image(static_cast<int>(std::ceil(width() * dpr)),
                 static_cast<int>(std::ceil(height() * dpr)), QImage::Format_RGB32);
    if (image.isNull()) return QPixmap();
    image.setDevicePixelRatio(dpr);
    const QPixmap noise = QPixmap::fromImage(NoiseTile(dpr));
    PaintWithWholeFills([&] {
        const QImage light = FeltLight();
        QPainter p(&image);
        PaintFelt(p, light, noise);
    });
    return QPixmap::fromImage(std::move(image));
}

// A paint of whole rows, such as the first one, draws the felt straight into the window: its
// rows are drawn as they would be into the felt's own image, so the pixels are the same, and
// the felt's copy of a whole window is made only when a part of the table is first repainted.
bool TableView::PaintFeltRows(QPainter& p, const QRect& area) {
    const qreal dpr = devicePixelRatioF();
    const QSize want(static_cast<int>(std::ceil(width() * dpr)),
                     static_cast<int>(std::ceil(height() * dpr)));
    const bool cached = !felt_.isNull() && feltColor_ == backColor_ && felt_.size() == want;
    // On a fractional ratio the window's rows do not fall on the image's: the copy is used.
    if (cached || Settling() || dpr != std::floor(dpr) || area.left() > 0 ||
        area.right() < width() - 1)
        return false;
    const QImage light = FeltLight();
    const QPixmap noise = QPixmap::fromImage(NoiseTile(dpr));
    // In bands too short for the raster engine to share their fills out among the pool's
    // threads: handing the fills over would cost more than they do.
    const int band = std::max(1, static_cast<int>(60 / dpr));
    p.save();
    for (int top = area.top(); top <= area.bottom(); top += band) {
        p.setClipRect(
            QRect(area.left(), top, area.width(), std::min(band, area.bottom() + 1 - top)));
        PaintFelt(p, light, noise);
    }
    p.restore();
    return true;
}

void TableView::PaintTable(QPainter& p, const QRect& area) {
    if (!feltOn_) {
        p.fillRect(area, backColor_);
        return;
    }
    const qreal dpr = devicePixelRatioF();
    const QSize want(static_cast<int>(std::ceil(width() * dpr)),
                     static_cast<int>(std::ceil(height() * dpr)));
    if (felt_.isNull() || feltColor_ != backColor_ || (felt_.size() != want && !Settling())) {
        felt_ = RenderFelt();
        feltColor_ = backColor_;
    }
    if (felt_.size() == want) {
        QRectF source(QPointF(area.topLeft()) * dpr, QSizeF(area.size()) * dpr);
        p.drawPixmap(QRectF(area), felt_, source);
        return;
    }
    // Until a resize settles, the felt of the size before lies as it was, the colour beyond it:
    // a copy, where stretching it would cost a whole frame's time on a large screen.
    const QRectF old(QPointF(0, 0), QSizeF(felt_.size()) / dpr);
    const QRectF shared = old.intersected(QRectF(area));
    if (!shared.isEmpty())
        p.drawPixmap(shared, felt_, QRectF(shared.topLeft() * dpr, shared.size() * dpr));
    QRegion rest = QRegion(area).subtracted(QRegion(old.toAlignedRect()));
    for (const QRect& r : rest) p.fillRect(r, backColor_);
}

void TableView::PaintNow() {
    if (library_) library_->TakeDamage();
    repaint();
}

void TableView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    if (!library_) {
        PaintTable(p, event->rect());
        return;
    }
    // The felt is a copy of a whole screen's pixels; where cards will cover it, it is left out.
    if (feltOn_) {
        if (!PaintFeltRows(p, event->rect())) {
            const QRegion bare =
                QRegion(event->rect())
                    .subtracted(CoveredByCards(*library_, event->rect(), map_, layers_));
            for (const QRect& r : bare) PaintTable(p, r);
        }
    } else {
        PaintTable(p, event->rect());
    }
    const qreal dpr = devicePixelRatioF();
    if (!painter_.Matches(dpr, map_.scale) && (!painter_.Built() || !Settling())) BuildImages();
    PaintScene(p, *library_, event->rect(), painter_, map_, layers_);
    if (paintOverlay) {
        p.save();
        p.translate(map_.offsetX, map_.offsetY);
        p.scale(map_.scale, map_.scale);
        paintOverlay(p);
        p.restore();
    }
}

void TableView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    UpdateMapping();
    // Until the first paint there is nothing stretched to show, so images are built at once.
    if (isVisible() && painter_.Built() && event->oldSize().isValid()) settle_.start();
}

void TableView::mousePressEvent(QMouseEvent* event) {
    if (onPress) onPress(event->button(), ToTable(event->position()));
}

void TableView::mouseMoveEvent(QMouseEvent* event) {
    if (onMove) onMove(ToTable(event->position()));
}

void TableView::mouseReleaseEvent(QMouseEvent* event) {
    if (onRelease) onRelease(event->button(), ToTable(event->position()));
}

void TableView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (onDoubleClick) onDoubleClick(event->button(), ToTable(event->position()));
}

}  // namespace cw
