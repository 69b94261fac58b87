#include "ui/table_toolbar.h"

#include <QAction>
#include <QFocusEvent>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "ui/card_painter.h"
#include "ui/focus_ring.h"
#include "ui/prerendered_cards.h"

namespace cw {

namespace {

enum class Glyph { NewGame, Restart, Undo, Redo, Hint, Solve };

// A curved arrow from about eleven o'clock round to three o'clock, mirrored for Undo.
void DrawArrow(QPainter& p, bool mirrored, qreal sweep) {
    p.save();
    if (mirrored) {
        p.translate(24, 0);
        p.scale(-1, 1);
    }
    QRectF ring(5, 5, 14, 14);
    QPainterPath arc;
    arc.arcMoveTo(ring, 200);
    arc.arcTo(ring, 200, -sweep);
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    QPointF tip = arc.currentPosition();
    qreal angle = (200 - sweep - 90) * M_PI / 180;
    QPointF along(std::cos(angle), -std::sin(angle));
    QPointF across(-along.y(), along.x());
    QPolygonF head{tip + along * 4, tip - across * 4, tip + across * 4};
    p.setBrush(p.pen().color());
    p.drawPolygon(head);
    p.restore();
}

// The picture rendered when the program was built, where there is one.
QPixmap PrerenderedIcon(Glyph glyph) {
    const PrerenderedImages* set = CardPainter::PrerenderedSet();
    const auto k = static_cast<size_t>(glyph);
    if (!set || set->toolIconSide != ToolIconSide || k >= std::size(set->toolIcons)) return {};
    QImage image(ToolIconSide, ToolIconSide, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || image.bytesPerLine() != ToolIconSide * 4 ||
        !UnpackPrerendered(set->toolIcons[k], reinterpret_cast<uint32_t*>(image.bits()),
                           static_cast<size_t>(ToolIconSide) * ToolIconSide))
        return {};
    image.setDevicePixelRatio(2);
    return QPixmap::fromImage(std::move(image));
}

// Our own pictures, for desktops whose icon theme has none of the names asked for.
QIcon DrawnIcon(Glyph glyph) {
    QPixmap prerendered = PrerenderedIcon(glyph);
    if (!prerendered.isNull()) return QIcon(prerendered);
    return QIcon(DrawToolIcon(static_cast<int>(glyph)));
}

QPixmap DrawGlyph(Glyph glyph) {
    QPixmap pixmap(ToolIconSide, ToolIconSide);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(40, 60, 90);
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (glyph) {
        case Glyph::NewGame:
            p.setBrush(QColor(250, 250, 245));
            p.drawRoundedRect(QRectF(6, 3, 12, 17), 2, 2);
            p.setBrush(QColor(200, 30, 40));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(12, 11.5), 3, 3);
            break;
        case Glyph::Restart:
            DrawArrow(p, false, 300);
            break;
        case Glyph::Undo:
            DrawArrow(p, true, 200);
            break;
        case Glyph::Redo:
            DrawArrow(p, false, 200);
            break;
        case Glyph::Hint:
            p.setBrush(QColor(250, 220, 90));
            p.drawEllipse(QPointF(12, 10), 6, 6);
            p.drawLine(QPointF(9.5, 19), QPointF(14.5, 19));
            p.drawLine(QPointF(10, 21.5), QPointF(14, 21.5));
            break;
        case Glyph::Solve:
            p.setPen(QPen(QColor(30, 130, 60), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF{QPointF(5, 13), QPointF(10, 18), QPointF(19, 6)});
            break;
    }
    p.end();
    return pixmap;
}

// Without a desktop's own theme there is only the fallback theme, whose search through every
// icon folder costs more at start-up than our pictures; they are used at once there.
bool DesktopTheme() {
    static const bool has = [] {
        const QString theme = QIcon::themeName();
        return !theme.isEmpty() && theme != "hicolor";
    }();
    return has;
}

void GiveIcon(QAction* action, const char* themeName, Glyph glyph) {
    action->setIcon(DesktopTheme() ? QIcon::fromTheme(themeName, DrawnIcon(glyph))
                                   : DrawnIcon(glyph));
    // The menus keep their look; only the toolbar shows the pictures.
    action->setIconVisibleInMenu(false);
}

QAction* Place(QToolBar* bar, const char* name, const QString& caption, const char* themeName,
               Glyph glyph) {
    auto* action = new QAction(caption, bar);
    action->setObjectName(name);
    GiveIcon(action, themeName, glyph);
    action->setVisible(false);
    bar->addAction(action);
    return action;
}

}  // namespace

QPixmap DrawToolIcon(int glyph) {
    if (glyph < 0 || glyph >= ToolIconCount) return {};
    return DrawGlyph(static_cast<Glyph>(glyph));
}

TableToolBar::TableToolBar(QWidget* parent, QAction* newGame, QAction* restart, QAction* undo,
                           QAction* redo)
    : QToolBar(parent) {
    setObjectName("tbTable");
    setWindowTitle(tr("Toolbar"));
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonFollowStyle);
    // Only the program decides whether the bar shows, through its menu entry.
    toggleViewAction()->setEnabled(false);
    GiveIcon(newGame, "document-new", Glyph::NewGame);
    GiveIcon(restart, "view-refresh", Glyph::Restart);
    GiveIcon(undo, "edit-undo", Glyph::Undo);
    GiveIcon(redo, "edit-redo", Glyph::Redo);
    addAction(newGame);
    addAction(restart);
    addSeparator();
    addAction(undo);
    addAction(redo);
    addSeparator();
    hint_ = Place(this, "tbHint", tr("Hint"), "dialog-information", Glyph::Hint);
    solve_ = Place(this, "tbSolve", tr("Solve"), "system-run", Glyph::Solve);
    // The style's own focus mark is faint beside a button's hover look; the ring hugs the
    // button so that the bar's edge does not cut it.
    ring_ = new FocusRing(this, 2);
    for (QAction* action : actions())
        if (auto* button = qobject_cast<QToolButton*>(widgetForAction(action)))
            button->installEventFilter(this);
}

QList<QToolButton*> TableToolBar::Buttons() const {
    QList<QToolButton*> buttons;
    for (QAction* action : actions())
        if (auto* button = qobject_cast<QToolButton*>(widgetForAction(action)))
            buttons.append(button);
    return buttons;
}

QList<QToolButton*> TableToolBar::KeyStops() const {
    QList<QToolButton*> stops;
    for (QToolButton* button : Buttons())
        if (button->isVisible() && button->isEnabled()) stops.append(button);
    return stops;
}

void TableToolBar::Step(QToolButton* from, int step) {
    const QList<QToolButton*> stops = KeyStops();
    if (stops.isEmpty()) return;
    if (layoutDirection() == Qt::RightToLeft) step = -step;
    const qsizetype at = stops.indexOf(from);
    const qsizetype count = stops.size();
    const qsizetype next = at < 0 ? 0 : (at + step + count) % count;
    stops[next]->setFocus(Qt::TabFocusReason);
}

// The focus has already gone wherever the window's focus chain led when a button was turned
// off; it comes back to the next button that the keys can reach.
void TableToolBar::StayOnTheBar(QToolButton* from) {
    const QList<QToolButton*> all = Buttons();
    const QList<QToolButton*> stops = KeyStops();
    const qsizetype at = all.indexOf(from);
    if (at < 0 || stops.isEmpty() || !window()->isActiveWindow()) return;
    for (qsizetype i = 1; i <= all.size(); ++i) {
        QToolButton* next = all[(at + i) % all.size()];
        if (stops.contains(next)) return next->setFocus(Qt::TabFocusReason);
    }
}

bool TableToolBar::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<QToolButton*>(watched);
    if (!button) return false;
    switch (event->type()) {
        case QEvent::FocusIn:
            ring_->FollowFocus(button, event);
            return false;
        case QEvent::FocusOut: {
            const bool keys = ring_->FollowFocus(button, event);
            // A button the keys pressed may turn itself off (Undo with nothing left to undo):
            // the keys stay on the bar, on its neighbour, rather than wherever the window's
            // focus chain leads.
            if (keys && !button->isEnabled() && isVisible()) {
                QPointer<QToolButton> from(button);
                QTimer::singleShot(0, this, [this, from] {
                    if (from) StayOnTheBar(from);
                });
            }
            return false;
        }
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->modifiers() & ~Qt::KeypadModifier) return false;
            switch (key->key()) {
                case Qt::Key_Left:
                    Step(button, -1);
                    return true;
                case Qt::Key_Right:
                    Step(button, 1);
                    return true;
                // The bar is one row: these would leave it for whatever widget comes next.
                case Qt::Key_Up:
                case Qt::Key_Down:
                    return true;
                default:
                    return false;
            }
        }
        default:
            return false;
    }
}

void TableToolBar::Follow(QAction* place, QAction* command) {
    if (!place || !command) return;
    auto mirror = [place, command] {
        place->setVisible(command->isVisible());
        place->setEnabled(command->isEnabled());
        place->setToolTip(command->toolTip());
    };
    connect(place, &QAction::triggered, command, &QAction::trigger);
    connect(command, &QAction::changed, place, mirror);
    mirror();
}

}  // namespace cw
