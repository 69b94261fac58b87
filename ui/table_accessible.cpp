#include "ui/table_accessible.h"

#include "ui/table_view.h"

namespace cw {

namespace {

QAccessibleInterface* TableFactory(const QString&, QObject* object) {
    auto* view = qobject_cast<TableView*>(object);
    if (!view) return nullptr;
    for (QObject* child : view->children())
        if (const auto* texts = dynamic_cast<const TableTexts*>(child))
            return new TableAccessible(view, *texts);
    return nullptr;
}

}  // namespace

TableAccessible::TableAccessible(QWidget* view, const TableTexts& texts)
    : QAccessibleWidget(view, QAccessible::Client), texts_(texts) {}

QString TableAccessible::text(QAccessible::Text t) const {
    switch (t) {
        case QAccessible::Name:
            return texts_.AccessibleName();
        // A hint the status line cannot show is told here instead.
        case QAccessible::Description: {
            const QString hint = object()->property(HintDescriptionProperty).toString();
            return hint.isEmpty() ? texts_.AccessibleDescription() : hint;
        }
        default:
            return QAccessibleWidget::text(t);
    }
}

void TableAccessible::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(TableFactory);
}

}  // namespace cw
