#pragma once

#include <QPixmap>
#include <QToolBar>

class QAction;
class QToolButton;

namespace cw {

class FocusRing;

// The toolbar's own pictures, drawn at twice their size of 24 x 24 for sharp screens: 0 New
// Game, 1 Restart, 2 Undo, 3 Redo, 4 Hint, 5 Solve.
constexpr int ToolIconCount = 6;
constexpr int ToolIconSide = 48;
QPixmap DrawToolIcon(int glyph);

// The table's toolbar: the menu's own New Game, Restart, Undo and Redo entries, so that it
// shows exactly their enabled and checked state, and places for Hint and Solve ("tbHint",
// "tbSolve"), hidden until a command is connected to them. When the keys reach it, Left and
// Right go from button to button and a ring marks the button they are on.
class TableToolBar : public QToolBar {
    Q_OBJECT

public:
    TableToolBar(QWidget* parent, QAction* newGame, QAction* restart, QAction* undo, QAction* redo);

    QAction* Hint() const { return hint_; }
    QAction* Solve() const { return solve_; }
    // Makes a place trigger a menu command and show its state, as the other buttons do.
    void Follow(QAction* place, QAction* command);
    // The buttons the keys can reach, from left to right.
    QList<QToolButton*> KeyStops() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QToolButton*> Buttons() const;
    void Step(QToolButton* from, int step);
    void StayOnTheBar(QToolButton* from);

    QAction* hint_ = nullptr;
    QAction* solve_ = nullptr;
    FocusRing* ring_ = nullptr;
};

}  // namespace cw
