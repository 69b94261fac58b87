#pragma once

#include <QList>
#include <QObject>
#include <vector>

class QAbstractButton;
class QWidget;

namespace cw {

// The selection window's keys among its groups: Up and Down move between the entries of one
// group (its picture and its game buttons), Left and Right to the neighbouring group, and
// Enter clicks the focused entry as Space does.
class SelectionKeys : public QObject {
    Q_OBJECT

public:
    explicit SelectionKeys(QObject* parent) : QObject(parent) {}
    void AddGroup(const QList<QAbstractButton*>& entries);
    // Tab visits the groups' entries in order, then these widgets.
    void ChainTabOrder(const QList<QWidget*>& after) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QList<QAbstractButton*>> groups_;
};

}  // namespace cw
