#pragma once

#include <QAccessibleWidget>
#include <QString>

namespace cw {

// The table view's property that, when set, is its accessible description.
inline constexpr char HintDescriptionProperty[] = "hintDescription";

// What a card table tells assistive technology. The object that supplies it is a direct child
// of the table's view, so that the table is described without knowing who keeps its focus.
class TableTexts {
public:
    virtual ~TableTexts() = default;
    // What the keyboard focus lies on.
    virtual QString AccessibleName() const = 0;
    // The cards there or in hand.
    virtual QString AccessibleDescription() const = 0;
};

// The card table as assistive technology sees it.
class TableAccessible : public QAccessibleWidget {
public:
    TableAccessible(QWidget* view, const TableTexts& texts);
    QString text(QAccessible::Text t) const override;

    // Makes Qt ask this class for every card table; safe to call more than once.
    static void Install();

private:
    const TableTexts& texts_;
};

}  // namespace cw
