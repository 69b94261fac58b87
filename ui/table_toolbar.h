#pragma once

#include <QToolBar>

class QAction;

namespace cw {

// The table's toolbar: the menu's own New Game, Restart, Undo and Redo entries, so that it
// shows exactly their enabled and checked state, and places for Hint and Solve ("tbHint",
// "tbSolve"), hidden until a command is connected to them.
class TableToolBar : public QToolBar {
    Q_OBJECT

public:
    TableToolBar(QWidget* parent, QAction* newGame, QAction* restart, QAction* undo, QAction* redo);

    QAction* Hint() const { return hint_; }
    QAction* Solve() const { return solve_; }
    // Makes a place trigger a menu command and show its state, as the other buttons do.
    void Follow(QAction* place, QAction* command);

private:
    QAction* hint_ = nullptr;
    QAction* solve_ = nullptr;
};

}  // namespace cw
