#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <vector>

class QAbstractButton;
class QWidget;

namespace cw {

class FocusRing;

// The selection window's keys among its groups: Up and Down move between the entries of one
// group (its picture and its game buttons), Left and Right to the neighbouring group, Tab and
// Shift+Tab to the next and the previous group's picture, and Enter clicks the focused entry as
// Space does. A ring marks the entry the keys reached, as the window's colours hide the style's
// own focus mark.
class SelectionKeys : public QObject {
    Q_OBJECT

public:
    // The ring is drawn over `client`, which holds every entry.
    explicit SelectionKeys(QWidget* client);
    void AddGroup(const QList<QAbstractButton*>& entries);
    // Tab visits the groups, then these widgets, and Shift+Tab the other way round; the buttons
    // among them get the ring too.
    void ChainTabOrder(const QList<QWidget*>& after);
    // The widget the ring surrounds, or none while it is hidden.
    QWidget* Ringed() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int GroupOf(QObject* entry) const;
    bool ArrowKey(QAbstractButton* button, int key);
    bool TabKey(QObject* watched, bool forward);

    std::vector<QList<QAbstractButton*>> groups_;
    QList<QWidget*> after_;
    FocusRing* ring_;
};

}  // namespace cw
