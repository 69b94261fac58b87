#include "ui/table_accessible.h"

#include "ui/table_keyboard.h"
#include "ui/table_view.h"

namespace cw {

namespace {

QAccessibleInterface* TableFactory(const QString&, QObject* object) {
    auto* view = qobject_cast<TableView*>(object);
    if (!view) return nullptr;
    auto* keyboard = view->findChild<TableKeyboard*>(QString(), Qt::FindDirectChildrenOnly);
    if (!keyboard) return nullptr;
    return new TableAccessible(view, *keyboard);
}

}  // namespace

TableAccessible::TableAccessible(QWidget* view, const TableKeyboard& keyboard)
    : QAccessibleWidget(view, QAccessible::Client), keyboard_(keyboard) {}

QString TableAccessible::text(QAccessible::Text t) const {
    switch (t) {
        case QAccessible::Name:
            return keyboard_.AccessibleName();
        case QAccessible::Description:
            return keyboard_.AccessibleDescription();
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
