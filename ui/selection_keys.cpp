#include "ui/selection_keys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

namespace cw {

void SelectionKeys::AddGroup(const QList<QAbstractButton*>& entries) {
    groups_.push_back(entries);
    for (QAbstractButton* b : entries) b->installEventFilter(this);
}

void SelectionKeys::ChainTabOrder(const QList<QWidget*>& after) const {
    QList<QWidget*> chain;
    for (const QList<QAbstractButton*>& group : groups_)
        for (QAbstractButton* b : group) chain.append(b);
    chain.append(after);
    for (qsizetype i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

bool SelectionKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~(Qt::KeypadModifier)) return false;
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button) return false;
    int group = -1;
    qsizetype index = -1;
    for (size_t g = 0; g < groups_.size(); ++g)
        if ((index = groups_[g].indexOf(button)) >= 0) {
            group = static_cast<int>(g);
            break;
        }
    if (group < 0) return false;
    const QList<QAbstractButton*>& entries = groups_[static_cast<size_t>(group)];
    QAbstractButton* next = nullptr;
    switch (key->key()) {
        case Qt::Key_Up:
            next = entries[(index + entries.size() - 1) % entries.size()];
            break;
        case Qt::Key_Down:
            next = entries[(index + 1) % entries.size()];
            break;
        case Qt::Key_Left:
        case Qt::Key_Right: {
            int count = static_cast<int>(groups_.size());
            int step = key->key() == Qt::Key_Left ? count - 1 : 1;
            const QList<QAbstractButton*>& other =
                groups_[static_cast<size_t>((group + step) % count)];
            next = other[std::min(index, other.size() - 1)];
            break;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
            button->click();
            return true;
        default:
            return false;
    }
    next->setFocus(Qt::TabFocusReason);
    return true;
}

}  // namespace cw
