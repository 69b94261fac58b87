#include "ui/table_keyboard.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>
#include <optional>

#include "core/piles.h"
#include "core/table.h"
#include "ui/focus_ring.h"
#include "ui/table_view.h"

namespace cw {

namespace {

QRect ToQRect(const Rect& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

bool CanTakeFocus(const QWidget* w) {
    return w && w->isVisible() && w->isEnabled();
}

// A tool bar takes no focus itself: its first button that can does.
QWidget* FocusTarget(QWidget* stop) {
    auto* bar = qobject_cast<QToolBar*>(stop);
    if (!bar) return CanTakeFocus(stop) ? stop : nullptr;
    if (!CanTakeFocus(bar)) return nullptr;
    for (QAction* action : bar->actions())
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action)))
            if (CanTakeFocus(button)) return button;
    return nullptr;
}

bool IsEnter(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

// Keys with Ctrl, Alt or Meta belong to the menus and the system.
std::optional<TableKey> TableKeyOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods = event.modifiers();
    if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
    const bool shift = (mods & Qt::ShiftModifier) != 0;
    switch (event.key()) {
        case Qt::Key_Left:
            return TableKey::Left;
        case Qt::Key_Right:
            return TableKey::Right;
        case Qt::Key_Up:
            return TableKey::Up;
        case Qt::Key_Down:
            return TableKey::Down;
        case Qt::Key_Home:
            return TableKey::Home;
        case Qt::Key_End:
            return TableKey::End;
        case Qt::Key_Tab:
            return shift ? TableKey::PreviousGroup : TableKey::NextGroup;
        case Qt::Key_Backtab:
            return TableKey::PreviousGroup;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return TableKey::Activate;
        case Qt::Key_Escape:
            return TableKey::Cancel;
        case Qt::Key_F:
            return TableKey::DoubleClick;
        default:
            return std::nullopt;
    }
}

TableKeyboard::TableKeyboard(Table& table, TableView* view, QWidget* window)
    : QObject(view), table_(table), view_(view), focus_(table), ring_(new FocusRing(view, 3)) {
    TableAccessible::Install();
    view_->setFocusPolicy(Qt::StrongFocus);
    view_->installEventFilter(this);
    view_->paintOverlay = [this](QPainter& painter) { Paint(painter); };
    auto* forward = new QShortcut(QKeySequence(Qt::Key_F6), window);
    forward->setContext(Qt::WindowShortcut);
    connect(forward, &QShortcut::activated, this,
            [this] { AsInput([this] { CycleFocus(true); }); });
    auto* back = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), window);
    back->setContext(Qt::WindowShortcut);
    connect(back, &QShortcut::activated, this, [this] { AsInput([this] { CycleFocus(false); }); });
}

void TableKeyboard::AsInput(const std::function<void()>& act) {
    if (input)
        input(act);
    else
        act();
}

bool TableKeyboard::OutlineShown() const {
    return shown_ && view_->hasFocus() && focus_.Pile() != 0;
}

void TableKeyboard::MouseUsed(double x, double y) {
    focus_.Focus(PileAtPoint(table_, static_cast<int>(x), static_cast<int>(y)));
    if (!shown_) return;
    shown_ = false;
    view_->UpdateTable(lastOutline_.adjusted(-6, -6, 6, 6));
}

void TableKeyboard::Refresh() {
    focus_.Validate();
    QRect outline = ToQRect(focus_.Outline());
    if (outline != lastOutline_) {
        view_->UpdateTable(lastOutline_.adjusted(-6, -6, 6, 6));
        view_->UpdateTable(outline.adjusted(-6, -6, 6, 6));
        lastOutline_ = outline;
    }
    Announce();
}

void TableKeyboard::CycleFocus(bool forward) {
    QList<QWidget*> stops{view_};
    QList<QWidget*> owners{view_};
    if (otherStops)
        for (QWidget* w : otherStops()) {
            // Escape and Enter on a stop, and on the buttons inside it, which pass both on.
            w->installEventFilter(this);
            if (QWidget* target = FocusTarget(w)) {
                stops.append(target);
                owners.append(w);
            }
        }
    qsizetype current = 0;
    QWidget* focused = QApplication::focusWidget();
    for (qsizetype i = 0; i < stops.size(); ++i)
        if (owners[i] == focused || owners[i]->isAncestorOf(focused)) current = i;
    qsizetype next = (current + (forward ? 1 : stops.size() - 1)) % stops.size();
    if (stops[next] == view_) return BackToTable();
    stops[next]->setFocus(Qt::ShortcutFocusReason);
}

void TableKeyboard::BackToTable() {
    view_->setFocus(Qt::ShortcutFocusReason);
    shown_ = true;
    Refresh();
    view_->UpdateTable(lastOutline_.adjusted(-6, -6, 6, 6));
}

// Escape leaves any stop for the table; Enter presses a button as Space does, which a tool
// button and a push button outside a dialog would not.
bool TableKeyboard::StopKey(QObject* stop, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                BackToTable();
                return true;
            }
            if (!IsEnter(*key)) return false;
            auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
            auto* owner = qobject_cast<QWidget*>(stop);
            if (!button || !owner || (button != owner && !owner->isAncestorOf(button)))
                return false;
            if (!key->isAutoRepeat()) button->click();
            return true;
        }
        case QEvent::FocusIn:
            // The style's focus mark on a push button is faint on the table's colours.
            if (auto* button = qobject_cast<QAbstractButton*>(stop))
                ring_->Surround(static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason
                                    ? nullptr
                                    : button);
            return false;
        case QEvent::FocusOut:
            if (ring_->Target() == stop) ring_->Surround(nullptr);
            return false;
        default:
            return false;
    }
}

QString TableKeyboard::AccessibleName() const {
    return QString::fromStdString(focus_.Describe());
}

QString TableKeyboard::AccessibleDescription() const {
    return QString::fromStdString(focus_.Details());
}

void TableKeyboard::Announce() {
    QString name = AccessibleName();
    QString description = AccessibleDescription();
    if (name != lastName_) {
        lastName_ = name;
        QAccessibleEvent event(view_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
        emit announced(QAccessible::NameChanged);
    }
    if (description != lastDescription_) {
        lastDescription_ = description;
        QAccessibleEvent event(view_, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
        emit announced(QAccessible::DescriptionChanged);
    }
}

// Black edges round a light core show on every table colour and on the cards; the core turns
// amber while cards are held, marking where they would go.
void TableKeyboard::Paint(QPainter& painter) {
    if (!OutlineShown()) return;
    QRectF area = QRectF(ToQRect(focus_.Outline())).adjusted(-3.5, -3.5, 3.5, 3.5);
    // A pile at the table's edge keeps its whole outline in view.
    QRectF shown =
        painter.transform().inverted().mapRect(QRectF(0, 0, view_->width(), view_->height()));
    area = area.intersected(shown.adjusted(2.5, 2.5, -2.5, -2.5));
    QPainterPath path;
    path.addRoundedRect(area, 6, 6);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0), 5.0));
    painter.drawPath(path);
    QColor core = focus_.Holding() ? QColor(255, 176, 0) : QColor(255, 255, 255);
    painter.setPen(QPen(core, 2.0));
    painter.drawPath(path);
    painter.restore();
}

bool TableKeyboard::eventFilter(QObject* watched, QEvent* event) {
    if (watched != view_) return StopKey(watched, event);
    switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            view_->UpdateTable(lastOutline_.adjusted(-6, -6, 6, 6));
            return false;
        case QEvent::KeyPress: {
            // Keys a button on the table passes on are not the table's.
            if (QWidget* focused = QApplication::focusWidget();
                focused != view_ && view_->isAncestorOf(focused))
                return false;
            auto* key = static_cast<QKeyEvent*>(event);
            std::optional<TableKey> command = TableKeyOf(*key);
            if (!command) return false;
            // A key held down repeats moves of the focus, never a press.
            const bool press = *command == TableKey::Activate || *command == TableKey::Cancel ||
                               *command == TableKey::DoubleClick;
            if (press && key->isAutoRepeat()) return true;
            AsInput([&] {
                shown_ = true;
                focus_.Handle(*command);
            });
            Refresh();
            view_->UpdateTable(lastOutline_.adjusted(-6, -6, 6, 6));
            return true;
        }
        default:
            return false;
    }
}

}  // namespace cw
