#include "ui/selection_keys.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

#include "ui/focus_ring.h"

namespace cw {

SelectionKeys::SelectionKeys(QWidget* client) : QObject(client), ring_(new FocusRing(client, 4)) {}

QWidget* SelectionKeys::Ringed() const {
    return ring_->Target();
}

void SelectionKeys::AddGroup(const QList<QAbstractButton*>& entries) {
    groups_.push_back(entries);
    for (QAbstractButton* b : entries) b->installEventFilter(this);
}

void SelectionKeys::ChainTabOrder(const QList<QWidget*>& after) {
    QList<QWidget*> chain;
    for (const QList<QAbstractButton*>& group : groups_)
        for (QAbstractButton* b : group) chain.append(b);
    chain.append(after);
    for (qsizetype i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
    after_ = after;
    for (QWidget* w : after) w->installEventFilter(this);
}

int SelectionKeys::GroupOf(QObject* entry) const {
    for (size_t g = 0; g < groups_.size(); ++g)
        for (QAbstractButton* b : groups_[g])
            if (b == entry) return static_cast<int>(g);
    return -1;
}

// The focus chain alone would step through every game; a group is one stop, entered at its
// picture, so that the players and the buttons are a few presses away.
bool SelectionKeys::TabKey(QObject* watched, bool forward) {
    if (groups_.empty()) return false;
    const int count = static_cast<int>(groups_.size());
    const int group = GroupOf(watched);
    QWidget* next = nullptr;
    if (group >= 0) {
        const int to = group + (forward ? 1 : -1);
        if (to >= 0 && to < count)
            next = groups_[static_cast<size_t>(to)].first();
        else if (!after_.isEmpty())
            next = forward ? after_.first() : after_.last();
        else
            next = groups_[static_cast<size_t>((to + count) % count)].first();
    } else if (!forward && !after_.isEmpty() && watched == after_.first()) {
        next = groups_.back().first();
    }
    if (!next) return false;
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool SelectionKeys::ArrowKey(QAbstractButton* button, int key) {
    const int group = GroupOf(button);
    if (group < 0) return false;
    const QList<QAbstractButton*>& entries = groups_[static_cast<size_t>(group)];
    const qsizetype index = entries.indexOf(button);
    QAbstractButton* next = nullptr;
    switch (key) {
        case Qt::Key_Up:
            next = entries[(index + entries.size() - 1) % entries.size()];
            break;
        case Qt::Key_Down:
            next = entries[(index + 1) % entries.size()];
            break;
        case Qt::Key_Left:
        case Qt::Key_Right: {
            int count = static_cast<int>(groups_.size());
            int step = key == Qt::Key_Left ? count - 1 : 1;
            const QList<QAbstractButton*>& other =
                groups_[static_cast<size_t>((group + step) % count)];
            next = other[std::min(index, other.size() - 1)];
            break;
        }
        default:
            return false;
    }
    next->setFocus(Qt::TabFocusReason);
    return true;
}

bool SelectionKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() == Qt::Key_Tab && mods == Qt::NoModifier) return TabKey(watched, true);
        if ((key->key() == Qt::Key_Tab && mods == Qt::ShiftModifier) ||
            (key->key() == Qt::Key_Backtab && (mods & ~Qt::ShiftModifier) == Qt::NoModifier))
            return TabKey(watched, false);
    }
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button) return false;
    switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            ring_->FollowFocus(button, event);
            return false;
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->modifiers() & ~(Qt::KeypadModifier)) return false;
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                button->click();
                return true;
            }
            return ArrowKey(button, key->key());
        }
        default:
            return false;
    }
}

}  // namespace cw
