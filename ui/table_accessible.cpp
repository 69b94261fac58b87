#include "ui/table_accessible.h"

#include <QEvent>
#include <QWidget>
#include <utility>

#include "ui/table_view.h"

namespace cw {

namespace PartKind {
constexpr int Pile = 0;
constexpr int Held = 1;
constexpr int Notice = 2;
}  // namespace PartKind

// One pile, the held cards or a notice. It holds no pointer that can dangle: its owner may go
// while a screen reader still keeps the part's id, and the part is then no longer valid.
class TablePart : public QAccessibleInterface {
public:
    TablePart(const TableAccessibility& owner, int kind, int value)
        : owner_(&owner), kind_(kind), value_(value) {}

    bool isValid() const override { return !owner_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return isValid() && owner_->View()->window() ? owner_->View()->window()->windowHandle()
                                                     : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return isValid() ? QAccessible::queryAccessibleInterface(owner_->View()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        const TableTexts& texts = owner_->Texts();
        switch (kind_) {
            case PartKind::Pile:
                if (t == QAccessible::Name) return texts.PileName(value_);
                if (t == QAccessible::Description) return texts.PileDescription(value_);
                return {};
            case PartKind::Held:
                return t == QAccessible::Name ? texts.HeldName() : QString();
            default:
                return t == QAccessible::Name ? owner_->NoticeText(value_) : QString();
        }
    }

    QRect rect() const override {
        if (!isValid()) return {};
        QWidget* view = owner_->View();
        QRect area = kind_ == PartKind::Pile ? owner_->Texts().PileArea(value_) : view->rect();
        return QRect(view->mapToGlobal(area.topLeft()), area.size());
    }

    QAccessible::Role role() const override {
        return kind_ == PartKind::Pile ? QAccessible::PushButton : QAccessible::StaticText;
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.focused =
            owner_->View()->hasFocus() && owner_->FocusedIndex() == owner_->IndexOfPart(this);
        if (kind_ == PartKind::Held && owner_->Texts().HeldName().isEmpty()) s.invisible = true;
        // A notice told is news only while it has the focus: a screen reader that reads the
        // table's labels along with the table must not hear every old move again.
        if (kind_ == PartKind::Notice && owner_->FocusedIndex() != owner_->IndexOfPart(this))
            s.invisible = true;
        return s;
    }

    int Kind() const { return kind_; }
    int Value() const { return value_; }

private:
    QPointer<const TableAccessibility> owner_;
    int kind_;
    int value_;
};

TableAccessibility::TableAccessibility(QWidget* view, const TableTexts& texts)
    : QObject(view), view_(view), texts_(texts) {
    view_->installEventFilter(this);
}

TableAccessibility::~TableAccessibility() {
    auto drop = [](TablePart* part) {
        if (!part) return;
        const QAccessible::Id id = QAccessible::uniqueId(part);
        QAccessible::deleteAccessibleInterface(id);
    };
    for (auto& [pile, part] : piles_) drop(part);
    drop(held_);
    for (TablePart* notice : noticeParts_) drop(notice);
}

TablePart* TableAccessibility::Make(int kind, int value) const {
    auto* part = new TablePart(*this, kind, value);
    QAccessible::registerAccessibleInterface(part);
    return part;
}

TablePart* TableAccessibility::PileAt(int pile) const {
    TablePart*& part = piles_[pile];
    if (!part) part = Make(PartKind::Pile, pile);
    return part;
}

int TableAccessibility::PartCount() const {
    return static_cast<int>(texts_.Piles().size()) + 3;
}

QAccessibleInterface* TableAccessibility::Part(int index) const {
    const QList<int> piles = texts_.Piles();
    if (index < 0) return nullptr;
    if (index < piles.size()) return PileAt(piles[index]);
    index -= static_cast<int>(piles.size());
    if (index == 0) {
        if (!held_) held_ = Make(PartKind::Held, 0);
        return held_;
    }
    if (index == 1 || index == 2) {
        TablePart*& notice = noticeParts_[index - 1];
        if (!notice) notice = Make(PartKind::Notice, index - 1);
        return notice;
    }
    return nullptr;
}

int TableAccessibility::IndexOfPart(const QAccessibleInterface* part) const {
    if (!part) return -1;
    const QList<int> piles = texts_.Piles();
    for (int i = 0; i < piles.size(); ++i) {
        auto found = piles_.find(piles[i]);
        if (found != piles_.end() && found->second == part) return i;
    }
    const int first = static_cast<int>(piles.size());
    if (part == held_) return first;
    for (int n = 0; n < 2; ++n)
        if (part == noticeParts_[n]) return first + 1 + n;
    return -1;
}

int TableAccessibility::FocusedIndex() const {
    return IndexOfPart(focused_);
}

bool TableAccessibility::NoticeFocused() const {
    return focused_ && (focused_ == noticeParts_[0] || focused_ == noticeParts_[1]);
}

// Sent only while the table has the keyboard focus: a screen reader follows every focus event,
// and would leave the menu or box the player is in.
void TableAccessibility::SendFocus(const QAccessibleInterface* part) {
    // A notice is shown only while it has the focus; a screen reader keeps what it was told of
    // that, so it is told when it changes.
    for (int n = 0; n < 2; ++n) {
        TablePart* notice = noticeParts_[n];
        if (!notice || (notice == focused_) == (notice == part)) continue;
        Send(notice, notice == part ? QAccessible::ObjectShow : QAccessible::ObjectHide,
             IndexOfPart(notice));
    }
    focused_ = part;
    const int index = IndexOfPart(part);
    if (index < 0 || !view_->hasFocus()) return;
    QAccessibleEvent event(view_, QAccessible::Focus);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
    emit sent(QAccessible::Focus, index);
}

void TableAccessibility::FocusPile(int pile) {
    const int index = static_cast<int>(texts_.Piles().indexOf(pile));
    SendFocus(index >= 0 ? Part(index) : nullptr);
}

void TableAccessibility::FocusHeld() {
    SendFocus(Part(PartCount() - 3));
}

void TableAccessibility::Tell(const QString& sentence) {
    notices_[nextNotice_] = sentence;
    QAccessibleInterface* notice = Part(PartCount() - 2 + nextNotice_);
    nextNotice_ = 1 - nextNotice_;
    SendFocus(notice);
}

void TableAccessibility::FocusedTextChanged() {
    const int index = FocusedIndex();
    if (index < 0 || !view_->hasFocus()) return;
    for (QAccessible::Event change : {QAccessible::NameChanged, QAccessible::DescriptionChanged}) {
        QAccessibleEvent event(view_, change);
        event.setChild(index);
        QAccessible::updateAccessibility(&event);
        emit sent(change, index);
    }
}

void TableAccessibility::Refocus() {
    SendFocus(focused_);
}

void TableAccessibility::Send(QAccessibleInterface* part, QAccessible::Event type, int index) {
    QAccessibleEvent event(part, type);
    QAccessible::updateAccessibility(&event);
    emit sent(type, index);
}

void TableAccessibility::Withdraw(TablePart* part, int index) {
    if (!part) return;
    Send(part, QAccessible::ObjectDestroyed, index);
    if (focused_ == part) focused_ = nullptr;
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(part));
}

void TableAccessibility::SyncPiles() {
    const QList<int> now = texts_.Piles();
    if (now == told_) return;
    for (qsizetype i = 0; i < told_.size(); ++i) {
        if (now.contains(told_[i])) continue;
        auto found = piles_.find(told_[i]);
        if (found == piles_.end()) continue;
        TablePart* part = found->second;
        piles_.erase(found);
        Withdraw(part, static_cast<int>(i));
    }
    const QList<int> before = std::exchange(told_, now);
    for (qsizetype i = 0; i < now.size(); ++i)
        if (!before.contains(now[i]))
            Send(Part(static_cast<int>(i)), QAccessible::ObjectCreated, static_cast<int>(i));
}

// A table that closes takes all its parts with it, each told as gone; shown again, its piles
// are told as new.
void TableAccessibility::WithdrawAll() {
    for (qsizetype i = 0; i < told_.size(); ++i) {
        auto found = piles_.find(told_[i]);
        if (found == piles_.end()) continue;
        TablePart* part = found->second;
        piles_.erase(found);
        Withdraw(part, static_cast<int>(i));
    }
    const int first = static_cast<int>(told_.size());
    told_.clear();
    // Parts of piles that were never told (asked for between two syncs) go without a word.
    for (auto& [pile, part] : piles_)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(part));
    piles_.clear();
    Withdraw(std::exchange(held_, nullptr), first);
    for (int n = 0; n < 2; ++n) Withdraw(std::exchange(noticeParts_[n], nullptr), first + 1 + n);
    focused_ = nullptr;
}

bool TableAccessibility::eventFilter(QObject* watched, QEvent* event) {
    // A minimised window's widgets are hidden too, but spontaneously: they stay.
    if (watched == view_ && event->type() == QEvent::Hide && !event->spontaneous()) WithdrawAll();
    return false;
}

namespace {

QAccessibleInterface* TableFactory(const QString&, QObject* object) {
    auto* view = qobject_cast<TableView*>(object);
    if (!view) return nullptr;
    if (auto* parts = view->findChild<TableAccessibility*>(QString(), Qt::FindDirectChildrenOnly))
        return new TableAccessible(view, *parts);
    return nullptr;
}

}  // namespace

TableAccessible::TableAccessible(QWidget* view, TableAccessibility& parts)
    : QAccessibleWidget(view, QAccessible::Pane), parts_(&parts) {}

QString TableAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name && parts_) return parts_->Texts().TableName();
    // A hint the status line cannot show is told here instead.
    if (t == QAccessible::Description) {
        const QString hint = object()->property(HintDescriptionProperty).toString();
        if (!hint.isEmpty()) return hint;
    }
    return QAccessibleWidget::text(t);
}

int TableAccessible::childCount() const {
    return (parts_ ? parts_->PartCount() : 0) + QAccessibleWidget::childCount();
}

QAccessibleInterface* TableAccessible::child(int index) const {
    if (index < 0) return nullptr;
    const int parts = parts_ ? parts_->PartCount() : 0;
    if (index < parts) return parts_->Part(index);
    return QAccessibleWidget::child(index - parts);
}

int TableAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (parts_)
        if (int index = parts_->IndexOfPart(child); index >= 0) return index;
    const int widget = QAccessibleWidget::indexOfChild(child);
    return widget < 0 ? -1 : widget + (parts_ ? parts_->PartCount() : 0);
}

QAccessibleInterface* TableAccessible::focusChild() const {
    if (parts_ && widget()->hasFocus())
        if (int index = parts_->FocusedIndex(); index >= 0) return parts_->Part(index);
    return QAccessibleWidget::focusChild();
}

void TableAccessible::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(TableFactory);
}

}  // namespace cw
