#pragma once

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace cw {

// Black edges round a white core, like the table's focus outline: a mark of where the keys
// are that shows on any colour and with any style, drawn over the widget it surrounds.
class FocusRing : public QWidget {
public:
    // The ring lies `margin` pixels outside its target; it is clipped to `parent`.
    FocusRing(QWidget* parent, int margin);
    // Follows `target` as it moves; none hides the ring.
    void Surround(QWidget* target);
    QWidget* Target() const { return isVisible() ? target_.data() : nullptr; }
    // Keeps the ring on `button` while the keys gave it the focus (a click needs no mark), for
    // the event filters of the windows that use a ring. Returns whether the ring was on
    // `button` when it lost the focus.
    bool FollowFocus(QWidget* button, const QEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    void Place();

    int margin_;
    QPointer<QWidget> target_;
};

}  // namespace cw
