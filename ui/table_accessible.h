#pragma once

#include <QAccessibleWidget>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <map>

namespace cw {

// The table view's property that, when set, is its accessible description.
inline constexpr char HintDescriptionProperty[] = "hintDescription";

// What a card table tells assistive technology, in the words the keys' frame uses.
class TableTexts {
public:
    virtual ~TableTexts() = default;
    // "Klondike table".
    virtual QString TableName() const = 0;
    // The piles the keys can reach, in screen order.
    virtual QList<int> Piles() const = 0;
    // "Seven of Hearts, tableau pile 3, 4 cards, 2 face down".
    virtual QString PileName(int pile) const = 0;
    virtual QString PileDescription(int pile) const = 0;
    // Where a pile lies, in the view's pixels.
    virtual QRect PileArea(int pile) const = 0;
    // "Holding Ten of Clubs", "" while nothing is held.
    virtual QString HeldName() const = 0;
};

class TablePart;

// The parts of a table that assistive technology can land on: each pile, the cards in hand and
// two notices that tell what a move did. A screen reader speaks a change of focus but ignores
// a changing name, so every change is told by moving the accessible focus: onto the pile the
// keys' frame is on, onto the held cards when they are picked up, onto a notice for a move. The
// notices take turns, since focus moved onto the part that has it tells nothing.
//
// A child of the table's view, found by the view's accessible interface.
class TableAccessibility : public QObject {
    Q_OBJECT

public:
    TableAccessibility(QWidget* view, const TableTexts& texts);
    ~TableAccessibility() override;

    void FocusPile(int pile);
    void FocusHeld();
    // Tells `sentence` by focusing the next notice with it as its name.
    void Tell(const QString& sentence);
    // The focused part's name or description changed in place.
    void FocusedTextChanged();
    // Sends the focus again, for the view coming back into the keyboard focus.
    void Refocus();
    // Tells of the piles that came or went since the last call (a new deal, an emptied fan):
    // a part that went is destroyed, and a screen reader that kept it learns that it is gone.
    void SyncPiles();
    bool NoticeFocused() const;

    // Piles first, in screen order, then the held cards and the two notices.
    int PartCount() const;
    QAccessibleInterface* Part(int index) const;
    int IndexOfPart(const QAccessibleInterface* part) const;
    // The focused part's index, -1 when none.
    int FocusedIndex() const;

    QWidget* View() const { return view_; }
    // Every event sent, with the index of the part it is about; also when no assistive
    // technology listens, where Qt sends nothing on.
signals:
    void sent(QAccessible::Event type, int part);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    const TableTexts& Texts() const { return texts_; }
    QString NoticeText(int notice) const { return notices_[notice]; }

private:
    TablePart* PileAt(int pile) const;
    TablePart* Make(int kind, int value) const;
    void SendFocus(const QAccessibleInterface* part);
    void Send(QAccessibleInterface* part, QAccessible::Event type, int index);
    // Destroys a part, telling of it first while it can still name its parent.
    void Withdraw(TablePart* part, int index);
    void WithdrawAll();

    QWidget* view_;
    const TableTexts& texts_;
    // Created when first asked for and owned by Qt's accessibility cache, by id.
    mutable std::map<int, TablePart*> piles_;
    mutable TablePart* held_ = nullptr;
    mutable TablePart* noticeParts_[2] = {nullptr, nullptr};
    QString notices_[2];
    int nextNotice_ = 0;
    const QAccessibleInterface* focused_ = nullptr;
    // The piles as assistive technology last heard of them.
    QList<int> told_;
};

// The card table as assistive technology sees it: a pane named after the game, whose children
// are the table's parts and then the view's own widgets.
class TableAccessible : public QAccessibleWidget {
public:
    TableAccessible(QWidget* view, TableAccessibility& parts);
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;

    // Makes Qt ask this class for every card table; safe to call more than once.
    static void Install();

private:
    QPointer<TableAccessibility> parts_;
};

}  // namespace cw
