#include "ui/selection_keys.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <algorithm>

namespace cw {

// Black edges round a white core, like the table's focus outline, seen on any colour.
class FocusRing : public QWidget {
public:
    explicit FocusRing(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }
    void Surround(QWidget* target) {
        if (target_) target_->removeEventFilter(this);
        target_ = target;
        if (!target) return hide();
        target->installEventFilter(this);
        Place();
        raise();
        show();
    }
    QWidget* Target() const { return isVisible() ? target_.data() : nullptr; }

protected:
    // The window's layout may move the entry under the ring.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == target_ &&
            (event->type() == QEvent::Move || event->type() == QEvent::Resize))
            Place();
        return false;
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5), 4, 4);
        p.setPen(QPen(QColor(0, 0, 0), 4.0));
        p.drawPath(path);
        p.setPen(QPen(QColor(255, 255, 255), 1.5));
        p.drawPath(path);
    }

private:
    void Place() {
        QRect r(target_->mapTo(parentWidget(), QPoint(0, 0)), target_->size());
        setGeometry(r.adjusted(-Margin, -Margin, Margin, Margin));
    }

    static constexpr int Margin = 4;
    QPointer<QWidget> target_;
};

SelectionKeys::SelectionKeys(QWidget* client) : QObject(client), ring_(new FocusRing(client)) {}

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
    for (QWidget* w : after)
        if (qobject_cast<QAbstractButton*>(w)) w->installEventFilter(this);
}

bool SelectionKeys::ArrowKey(QAbstractButton* button, int key) {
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
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button) return false;
    switch (event->type()) {
        case QEvent::FocusIn:
            // A click needs no mark; the keys do.
            ring_->Surround(static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason
                                ? nullptr
                                : button);
            return false;
        case QEvent::FocusOut:
            if (ring_->Target() == button) ring_->Surround(nullptr);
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
