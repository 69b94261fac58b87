#pragma once

#include <QAccessible>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>

#include "core/keyboard_focus.h"
#include "core/table.h"
#include "core/undo.h"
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
// assistive technology what the focus lies on and what each move did.
class TableKeyboard : public QObject, public TableTexts {
    Q_OBJECT

public:
    TableKeyboard(Table& table, TableView* view, QWidget* window);
    ~TableKeyboard() override;

    KeyboardFocus& Focus() { return focus_; }
    const KeyboardFocus& Focus() const { return focus_; }

    // After any input: keeps the focus on a pile that exists and tells what changed.
    void Refresh();
    // A message box is about to open in the middle of a move: the move is told first.
    void BeforeBox();
    // Tells news from outside the table, such as the solver's verdict, then where the frame is.
    void TellAside(const QString& news);
    // A mouse press at (x, y) in table units hides the outline until the next table key, and
    // the keys go on from the pile pressed.
    void MouseUsed(double x, double y);
    // F6 (forward) and Shift+F6: the table, then each visible, enabled stop of otherStops.
    void CycleFocus(bool forward);
    // Gives the keys back to the table, with its outline shown.
    void BackToTable();
    bool OutlineShown() const;

    QString TableName() const override;
    QList<int> Piles() const override;
    QString PileName(int pile) const override;
    QString PileDescription(int pile) const override;
    QRect PileArea(int pile) const override;
    QString HeldName() const override;
    TableAccessibility& Accessibility() { return *parts_; }

    // Runs a key's action (`act`) as the window runs all its input.
    std::function<void(const std::function<void()>& act)> input;
    // The window's controls that F6 visits after the table, in order.
    std::function<QList<QWidget*>()> otherStops;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AsInput(const std::function<void()>& act);
    void Paint(QPainter& painter);
    void Announce();
    // What the input since the last look did to the table, in words; "" when it moved nothing.
    QString MovesSeen();
    QString FrameName() const;
    // True when told now; a move made while the table had no focus is kept for its return.
    bool TellMoves();
    bool Tell(const QString& news);
    bool StopKey(QObject* stop, QEvent* event);

    Table& table_;
    TableView* view_;
    KeyboardFocus focus_;
    bool shown_ = false;
    QRect lastOutline_;
    // Marks a button that the keys, not the mouse, gave the focus to.
    FocusRing* ring_;
    TableAccessibility* parts_;
    // The table as last told, to tell what an input changed.
    struct Seen {
        std::vector<MoveRecord> undo;
        std::vector<MoveRecord> redo;
        PileCards piles;
        unsigned deal = 0;
        int redeals = 0;
        // The card in hand, and whether it was carried off its place (or lifted by a key).
        int held = 0;
        bool carried = false;
    };
    Seen seen_;
    bool keyInput_ = false;
    // A move made while the table had no focus (Undo from the menu), told when it is back.
    QString untold_;
    QElapsedTimer lastTold_;
    // Moves told so far, to see whether one was told since the table took the keys back.
    int toldCount_ = 0;
    int lastPile_ = -1;
    bool lastHolding_ = false;
    QString lastName_;
    QString lastDescription_;
};

}  // namespace cw
