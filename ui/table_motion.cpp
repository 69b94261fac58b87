#include "ui/table_motion.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "core/move_input.h"
#include "core/piles.h"
#include "core/table.h"
#include "ui/table_view.h"

namespace cw {

TableMotion::TableMotion(TableView& view, Table& table, QObject* parent)
    : QObject(parent),
      view_(view),
      table_(table),
      animator_(this),
      celebration_(view.Painter(), this) {
    auto repaint = [this](const Rect& r) { view_.RepaintArea(r); };
    animator_.repaint = repaint;
    marks_.repaint = repaint;
    celebration_.repaint = repaint;
    animator_.SetLibrary(&table_.Lib);
    dealSerial_ = table_.DealSerial;
    redealsDone_ = table_.RedealsDone;
    view_.SetLayers({&animator_, &marks_, &celebration_});
}

void TableMotion::SetAnimations(bool on) {
    animator_.SetEnabled(on);
    if (!on) celebration_.Stop();
}

void TableMotion::SetDropTargets(bool on) {
    dropTargets_ = on;
    if (!on) marks_.Clear();
}

void TableMotion::FinishAll() {
    sinceInput_.start();
    afterPress_ = false;
    animator_.FinishAll();
    celebration_.Stop();
}

void TableMotion::LandFor(InputKind kind) {
    if (kind == InputKind::Release && afterPress_) {
        sinceInput_.start();
        afterPress_ = false;
        animator_.FinishStartedBefore(pressLanded_);
        celebration_.Stop();
        return;
    }
    FinishAll();
    if (kind == InputKind::Press || kind == InputKind::DoubleClick) {
        afterPress_ = true;
        pressLanded_ = animator_.Now();
    }
}

void TableMotion::AfterChange() {
    if (table_.Drag == DragMode::None) {
        marked_ = false;
        marks_.Clear();
    } else if (table_.LibDrag.Dragging() && dropTargets_ && !marked_) {
        // Cards held from the keyboard: they glide with the focus, over the marks.
        MarkTargets();
        marked_ = true;
    }
    if (table_.DealSerial != dealSerial_) {
        dealSerial_ = table_.DealSerial;
        celebration_.Stop();
        int x = 0, y = 0;
        if (table_.StockPile > 0 && table_.StockPile <= table_.PileTotal) {
            x = table_.PileAt(table_.StockPile).Left;
            y = table_.PileAt(table_.StockPile).Top;
        }
        animator_.DealFrom(x, y);
        redealsDone_ = table_.RedealsDone;
        return;
    }
    // A redeal lays out many cards at once; it reads as one turn of the table, not a cascade.
    const bool redealt = table_.RedealsDone != redealsDone_;
    redealsDone_ = table_.RedealsDone;
    animator_.Glide(redealt ? CardAnimator::TurnMilliseconds : CardAnimator::CascadeMilliseconds);
}

void TableMotion::WhileHeld() {
    animator_.ShowAtOnce();
    if (table_.Drag == DragMode::None || !table_.LibDrag.Dragging()) {
        marked_ = false;
        return marks_.Clear();
    }
    // The targets do not change while the cards are held: the table waits for their release.
    if (dropTargets_ && !marked_) MarkTargets();
    marked_ = true;
}

void TableMotion::MarkTargets() {
    std::vector<Rect> places;
    for (int p : DropTargets(table_)) {
        int top = TopCard(table_, p);
        const Pile& pile = table_.PileAt(p);
        places.push_back(top != 0 ? Rect::OfCard(table_.Lib.GetCardX(top), table_.Lib.GetCardY(top))
                                  : Rect::OfCard(pile.Left, pile.Top));
    }
    marks_.Show(std::move(places), table_.DragCard);
}

void TableMotion::LandBeforeBox() {
    AfterChange();
    if (animator_.Busy()) {
        // The last frame and the painting of the landed table need a little of the time.
        constexpr int Margin = 40;
        const qint64 spent = sinceInput_.isValid() ? sinceInput_.elapsed() : 0;
        const int left =
            static_cast<int>(std::max<qint64>(0, LandingMilliseconds - Margin - spent));
        if (left >= 2 * Margin) {
            animator_.Hurry(left - Margin);
            QEventLoop loop;
            connect(&animator_, &CardAnimator::landed, &loop, &QEventLoop::quit);
            QTimer::singleShot(left, &loop, &QEventLoop::quit);
            if (animator_.Busy()) loop.exec(QEventLoop::ExcludeUserInputEvents);
        }
        animator_.FinishAll();
    }
    view_.PaintNow();
}

// The box the celebration runs behind is already on the screen over the landed table.
void TableMotion::Celebrate() {
    AfterChange();
    animator_.FinishAll();
    if (!animator_.Enabled()) return;
    celebration_.Start(GatheredLaunches(table_), view_.width(), view_.height());
}

void TableMotion::WatchKeys(QWidget* window) {
    window_ = window;
    QCoreApplication::instance()->installEventFilter(this);
}

bool TableMotion::eventFilter(QObject* watched, QEvent* event) {
    QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == window_) FinishAll();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace cw
