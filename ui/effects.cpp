#include "ui/effects.h"

#include <QBackingStore>
#include <QElapsedTimer>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QRect>
#include <QResizeEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace cw {

namespace {

constexpr int ZoomMilliseconds = 120;

bool CanShowOverlay() {
    const QString platform = QGuiApplication::platformName();
    return !platform.isEmpty() && platform != "offscreen" && platform != "minimal" &&
           !platform.startsWith("wayland");
}

// The overlay is itself the growing rectangle: moving and resizing an opaque window needs no
// compositor, where a translucent full-size overlay would show black without one. Its backing
// store holds one band of rows, not the whole rectangle: every row of a filled, outlined
// rectangle is one of two rows, so the band is flushed once per stretch of rows, and the effect
// costs a few kilobytes where a picture of the rectangle would cost as much as the window's own.
class ZoomOverlay : public QWindow {
public:
    ZoomOverlay(const QRect& target, QColor color) : target_(target), color_(color), store_(this) {
        setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool |
                 Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus |
                 Qt::NoDropShadowWindowHint);
        // What the toolkit's widgets ask for with Qt::WA_ShowWithoutActivating.
        setProperty("_q_showWithoutActivating", true);
        timer_.setInterval(8);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
    }

    void Start() {
        clock_.start();
        setGeometry(ZoomRect(target_, 1));
        show();
        timer_.start();
    }

protected:
    void exposeEvent(QExposeEvent*) override { Flush(); }
    void resizeEvent(QResizeEvent*) override { Flush(); }

private:
    void Flush() {
        if (!isExposed()) return;
        const QSize size = this->size();
        if (size.isEmpty()) return;
        const QImage band = ZoomBand(size, color_);
        if (store_.size() != band.size()) store_.resize(band.size());
        const QRect all(QPoint(0, 0), band.size());
        store_.beginPaint(all);
        if (QPaintDevice* device = store_.paintDevice()) {
            QPainter p(device);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(0, 0, band);
        }
        store_.endPaint();
        for (const ZoomPiece& piece : ZoomPieces(size.height()))
            store_.flush(QRect(0, piece.top, size.width(), piece.rows), this,
                         QPoint(0, piece.bandRow - piece.top));
    }

    void Step() {
        if (step_ >= ZoomSteps) {
            timer_.stop();
            // Hidden, not closed: closing the last window shown would end the program.
            hide();
            deleteLater();
            return;
        }
        qint64 elapsed = clock_.elapsed();
        step_ = std::clamp(static_cast<int>(1 + elapsed * ZoomSteps / ZoomMilliseconds), step_ + 1,
                           ZoomSteps);
        setGeometry(ZoomRect(target_, step_));
    }

    QRect target_;
    QColor color_;
    QBackingStore store_;
    QTimer timer_;
    QElapsedTimer clock_;
    int step_ = 1;
};

}  // namespace

QRect ZoomRect(const QRect& r, int i) {
    i = std::clamp(i, 1, ZoomSteps);
    int w =
        std::max(1, static_cast<int>(std::lround(static_cast<double>(r.width()) * i / ZoomSteps)));
    int h =
        std::max(1, static_cast<int>(std::lround(static_cast<double>(r.height()) * i / ZoomSteps)));
    return QRect(r.left() + (r.width() - w) / 2, r.top() + (r.height() - h) / 2, w, h);
}

QImage ZoomBand(QSize size, QColor color) {
    QImage band(std::max(1, size.width()), ZoomBandRows, QImage::Format_RGB32);
    band.fill(color);
    // A painter outlines a single pixel with nothing.
    if (size.width() <= 1 && size.height() <= 1) return band;
    const QRgb edge = color.darker(140).rgb();
    auto* top = reinterpret_cast<QRgb*>(band.scanLine(0));
    std::fill(top, top + band.width(), edge);
    for (int y = 1; y < ZoomBandRows; ++y) {
        auto* line = reinterpret_cast<QRgb*>(band.scanLine(y));
        line[0] = edge;
        line[band.width() - 1] = edge;
    }
    return band;
}

std::vector<ZoomPiece> ZoomPieces(int height) {
    std::vector<ZoomPiece> pieces;
    if (height < 1) return pieces;
    pieces.push_back({0, 1, 0});
    const int inner = ZoomBandRows - 1;
    for (int top = 1; top < height - 1; top += inner)
        pieces.push_back({top, std::min(inner, height - 1 - top), 1});
    if (height > 1) pieces.push_back({height - 1, 1, 0});
    return pieces;
}

void ZoomOpen(const QRect& screenRect, QColor color) {
    if (screenRect.width() < 2 || screenRect.height() < 2 || !CanShowOverlay()) return;
    auto* overlay = new ZoomOverlay(screenRect, color);
    overlay->Start();
}

void PaintGradient(QPainter& painter, const QRect& client) {
    const int band = static_cast<int>(std::lround(client.height() / 64.0));
    for (int i = 1; i <= 64; ++i)
        painter.fillRect(QRect(client.left(), client.top() + (i - 1) * band, client.width(), band),
                         QColor(0, 0, 255 - 4 * (i - 1)));
    painter.fillRect(QRect(client.left(), client.top() + 64 * band, client.width(), band + 64),
                     Qt::black);
}

}  // namespace cw
