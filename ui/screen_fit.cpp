#include "ui/screen_fit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <optional>

namespace cw {

namespace {

// The frames of one window manager look alike; the last one seen is the best guess for the
// next window.
std::optional<FrameMargins>& LastFrame() {
    static std::optional<FrameMargins> frame;
    return frame;
}

bool Same(const FrameMargins& a, const FrameMargins& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::optional<FrameMargins> RealFrame(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    if (!handle || !window.isVisible()) return std::nullopt;
    const QMargins m = handle->frameMargins();
    if (m.isNull()) return std::nullopt;
    return FrameMargins{m.left(), m.top(), m.right(), m.bottom()};
}

void Apply(QWidget& window, const WindowGeometry& g) {
    if (window.isMaximized()) return;
    window.resize(g.width, g.height);
    // A top-level window's position is that of its frame.
    if (g.positioned && CanPlaceWindows()) window.move(g.x, g.y);
    if (g.maximised) window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

// Waits for the window manager's frame and places the window again when it is not the one the
// first placement assumed.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget& window, PlaceWindow place, FrameMargins assumed)
        : QObject(&window), window_(&window), place_(std::move(place)), assumed_(assumed) {
        setObjectName("frameWatch");
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Show:
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::WindowStateChange:
                Check();
                break;
            default:
                break;
        }
        return false;
    }

private:
    void Check() {
        if (!window_) return;
        const std::optional<FrameMargins> frame = RealFrame(*window_);
        if (!frame) return;
        LastFrame() = *frame;
        window_->removeEventFilter(this);
        if (!Same(*frame, assumed_)) Apply(*window_, place_(AvailableArea(*window_), *frame));
        deleteLater();
    }

    QPointer<QWidget> window_;
    PlaceWindow place_;
    FrameMargins assumed_;
};

}  // namespace

ScreenArea AvailableArea(const QWidget& window) {
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QRect r = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    return {r.x(), r.y(), r.width(), r.height()};
}

bool CanPlaceWindows() {
    return QGuiApplication::platformName() != QLatin1String("wayland");
}

FrameMargins FrameOf(const QWidget& window) {
    if (std::optional<FrameMargins> frame = RealFrame(window)) return *frame;
    return LastFrame().value_or(FrameMargins{});
}

void FitToScreen(QWidget& window, PlaceWindow place) {
    for (QObject* old : window.findChildren<QObject*>("frameWatch", Qt::FindDirectChildrenOnly)) {
        window.removeEventFilter(old);
        delete old;
    }
    const FrameMargins frame = FrameOf(window);
    Apply(window, place(AvailableArea(window), frame));
    if (!RealFrame(window)) new FrameWatch(window, std::move(place), frame);
}

void CentreOnScreen(QWidget& window) {
    const Size inner{window.width(), window.height()};
    FitToScreen(window, [inner](ScreenArea area, FrameMargins frame) {
        return FitWindow(area, frame, inner);
    });
}

}  // namespace cw
