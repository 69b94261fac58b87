#pragma once

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>

#include "core/keyboard_focus.h"
#include "ui/table_accessible.h"

class QKeyEvent;
class QPainter;
class QWidget;

namespace cw {

class FocusRing;
class Table;
class TableView;

// The command a key asks of the table; none for keys the table leaves to others.
std::optional<TableKey> TableKeyOf(const QKeyEvent& event);

// The table's keys: maps them to the focus model, paints the focus outline over the scene,
// moves the keyboard focus between the table and the window's other controls (F6), and tells
// assistive technology what the focus lies on.
class TableKeyboard : public QObject, public TableTexts {
    Q_OBJECT

public:
    TableKeyboard(Table& table, TableView* view, QWidget* window);

    KeyboardFocus& Focus() { return focus_; }
    const KeyboardFocus& Focus() const { return focus_; }

    // After any input: keeps the focus on a pile that exists and announces what changed.
    void Refresh();
    // A mouse press at (x, y) in table units hides the outline until the next table key, and
    // the keys go on from the pile pressed.
    void MouseUsed(double x, double y);
    // F6 (forward) and Shift+F6: the table, then each visible, enabled stop of otherStops.
    void CycleFocus(bool forward);
    // Gives the keys back to the table, with its outline shown.
    void BackToTable();
    bool OutlineShown() const;

    QString AccessibleName() const override;
    QString AccessibleDescription() const override;

    // Runs a key's action (`act`) as the window runs all its input.
    std::function<void(const std::function<void()>& act)> input;
    // The window's controls that F6 visits after the table, in order.
    std::function<QList<QWidget*>()> otherStops;

signals:
    // What assistive technology is told: QAccessible::NameChanged or DescriptionChanged, sent
    // also when no assistive technology listens.
    void announced(QAccessible::Event change);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AsInput(const std::function<void()>& act);
    void Paint(QPainter& painter);
    void Announce();
    bool StopKey(QObject* stop, QEvent* event);

    Table& table_;
    TableView* view_;
    KeyboardFocus focus_;
    bool shown_ = false;
    QRect lastOutline_;
    // Marks a button that the keys, not the mouse, gave the focus to.
    FocusRing* ring_;
    QString lastName_;
    QString lastDescription_;
};

}  // namespace cw
