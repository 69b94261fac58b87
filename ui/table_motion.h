#pragma once

#include <QElapsedTimer>
#include <QObject>

class QWidget;

#include "ui/card_animator.h"
#include "ui/drop_target_marks.h"
#include "ui/table_input.h"
#include "ui/win_celebration.h"

namespace cw {

class Table;
class TableView;

// Everything on the table that moves by itself: cards on their way, the marks of the places a
// held card may go, and the win's celebration. Every input calls FinishAll first, so that it
// acts on the table as it is shown; the window calls LandBeforeBox before any box opens.
class TableMotion : public QObject {
    Q_OBJECT

public:
    // Cards still in flight when a box opens have landed this long after the input that led
    // to the box began.
    static constexpr int LandingMilliseconds = 300;

    TableMotion(TableView& view, Table& table, QObject* parent = nullptr);

    void SetAnimations(bool on);
    void SetDropTargets(bool on);
    bool Animations() const { return animator_.Enabled(); }

    // What is in flight lands at once, the celebration ends too; then input may act.
    void FinishAll();
    // The landing before an input of this kind acts. A release ends the click its press began:
    // what that press set on its way glides on, so that a click's own move is seen to move.
    void LandFor(InputKind kind);
    // After the table changed: moved cards start on their way; a new deal flies from the stock,
    // or from the table's top left corner when the game has none.
    void AfterChange();
    // While cards are held they follow the pointer at once, over the marks of their targets.
    void WhileHeld();
    // What is in flight lands, still moving, within LandingMilliseconds of the latest input,
    // and the final table is painted.
    void LandBeforeBox();
    // The won table celebrates; the final position stays under it.
    void Celebrate();

    // Key presses meant for any widget of this window reach FinishAll before they act.
    void WatchKeys(QWidget* window);

    CardAnimator& Animator() { return animator_; }
    const DropTargetMarks& Marks() const { return marks_; }
    WinCelebration& Celebration() { return celebration_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MarkTargets();

    TableView& view_;
    QWidget* window_ = nullptr;
    Table& table_;
    CardAnimator animator_;
    DropTargetMarks marks_;
    WinCelebration celebration_;
    bool dropTargets_ = true;
    bool marked_ = false;
    unsigned dealSerial_ = 0;
    int redealsDone_ = 0;
    // When the latest press landed what was in flight; no release may keep older flights.
    qint64 pressLanded_ = 0;
    bool afterPress_ = false;
    // Every input lands what is in flight before it acts: this runs from then.
    QElapsedTimer sinceInput_;
};

}  // namespace cw
