#pragma once

#include <QAccessibleWidget>

namespace cw {

class TableKeyboard;

// The card table as assistive technology sees it: its name is what the keyboard focus lies
// on, its description the cards there or in hand.
class TableAccessible : public QAccessibleWidget {
public:
    TableAccessible(QWidget* view, const TableKeyboard& keyboard);
    QString text(QAccessible::Text t) const override;

    // Makes Qt ask this class for every card table; safe to call more than once.
    static void Install();

private:
    const TableKeyboard& keyboard_;
};

}  // namespace cw
