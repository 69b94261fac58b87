#include "ui/table_keyboard.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "core/move_words.h"
#include "core/piles.h"
#include "core/table.h"
#include "games/catalogue.h"
#include "ui/focus_ring.h"
#include "ui/table_view.h"
#include "ui/translations.h"

namespace cw {

namespace {

QRect ToQRect(const Rect& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

bool CanTakeFocus(const QWidget* w) {
    return w && w->isVisible() && w->isEnabled();
}

// A tool bar takes no focus itself: its first button that can does.
QWidget* FocusTarget(QWidget* stop) {
    auto* bar = qobject_cast<QToolBar*>(stop);
    if (!bar) return CanTakeFocus(stop) ? stop : nullptr;
    if (!CanTakeFocus(bar)) return nullptr;
    for (QAction* action : bar->actions())
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action)))
            if (CanTakeFocus(button)) return button;
    return nullptr;
}

bool IsEnter(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

// Keys with Ctrl, Alt or Meta belong to the menus and the system.
std::optional<TableKey> TableKeyOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods = event.modifiers();
    if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
    const bool shift = (mods & Qt::ShiftModifier) != 0;
    switch (event.key()) {
        case Qt::Key_Left:
            return TableKey::Left;
        case Qt::Key_Right:
            return TableKey::Right;
        case Qt::Key_Up:
            return TableKey::Up;
        case Qt::Key_Down:
            return TableKey::Down;
        case Qt::Key_Home:
            return TableKey::Home;
        case Qt::Key_End:
            return TableKey::End;
        case Qt::Key_Tab:
            return shift ? TableKey::PreviousGroup : TableKey::NextGroup;
        case Qt::Key_Backtab:
            return TableKey::PreviousGroup;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return TableKey::Activate;
        case Qt::Key_Escape:
            return TableKey::Cancel;
        case Qt::Key_F:
            return TableKey::DoubleClick;
        default:
            return std::nullopt;
    }
}

TableKeyboard::TableKeyboard(Table& table, TableView* view, QWidget* window)
    : QObject(view),
      table_(table),
      view_(view),
      focus_(table),
      ring_(new FocusRing(view, 3)),
      parts_(new TableAccessibility(view, *this)) {
    TableAccessible::Install();
    view_->setFocusPolicy(Qt::StrongFocus);
    view_->installEventFilter(this);
    view_->paintOverlay = [this](QPainter& painter) { Paint(painter); };
    auto* forward = new QShortcut(QKeySequence(Qt::Key_F6), window);
    forward->setContext(Qt::WindowShortcut);
    connect(forward, &QShortcut::activated, this,
            [this] { AsInput([this] { CycleFocus(true); }); });
    auto* back = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), window);
    back->setContext(Qt::WindowShortcut);
    connect(back, &QShortcut::activated, this, [this] { AsInput([this] { CycleFocus(false); }); });
}

// The parts read their texts from here: they go first, and no question of a screen reader
// reaches a keyboard that is gone.
TableKeyboard::~TableKeyboard() {
    delete parts_;
}

void TableKeyboard::AsInput(const std::function<void()>& act) {
    if (input)
        input(act);
    else
        act();
}

bool TableKeyboard::OutlineShown() const {
    return shown_ && view_->hasFocus() && focus_.Pile() != 0;
}

void TableKeyboard::MouseUsed(double x, double y) {
    focus_.Focus(PileAtPoint(table_, static_cast<int>(x), static_cast<int>(y)));
    if (!shown_) return;
    shown_ = false;
    view_->UpdateTable(lastOutline_.adjusted(-6, -6, 6, 6));
}

void TableKeyboard::Refresh() {
    focus_.Validate();
    QRect outline = ToQRect(focus_.Outline());
    if (outline != lastOutline_) {
        view_->UpdateTable(lastOutline_.adjusted(-6, -6, 6, 6));
        view_->UpdateTable(outline.adjusted(-6, -6, 6, 6));
        lastOutline_ = outline;
    }
    Announce();
}

void TableKeyboard::CycleFocus(bool forward) {
    QList<QWidget*> stops{view_};
    QList<QWidget*> owners{view_};
    if (otherStops)
        for (QWidget* w : otherStops()) {
            // Escape and Enter on a stop, and on the buttons inside it, which pass both on.
            w->installEventFilter(this);
            if (QWidget* target = FocusTarget(w)) {
                stops.append(target);
                owners.append(w);
            }
        }
    qsizetype current = 0;
    QWidget* focused = QApplication::focusWidget();
    for (qsizetype i = 0; i < stops.size(); ++i)
        if (owners[i] == focused || owners[i]->isAncestorOf(focused)) current = i;
    qsizetype next = (current + (forward ? 1 : stops.size() - 1)) % stops.size();
    if (stops[next] == view_) return BackToTable();
    stops[next]->setFocus(Qt::ShortcutFocusReason);
}

void TableKeyboard::BackToTable() {
    view_->setFocus(Qt::ShortcutFocusReason);
    shown_ = true;
    Refresh();
    view_->UpdateTable(lastOutline_.adjusted(-6, -6, 6, 6));
}

// Escape leaves any stop for the table; Enter presses a button as Space does, which a tool
// button and a push button outside a dialog would not.
bool TableKeyboard::StopKey(QObject* stop, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                BackToTable();
                return true;
            }
            if (!IsEnter(*key)) return false;
            auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
            auto* owner = qobject_cast<QWidget*>(stop);
            if (!button || !owner || (button != owner && !owner->isAncestorOf(button)))
                return false;
            if (!key->isAutoRepeat()) button->click();
            return true;
        }
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            // The style's focus mark on a push button is faint on the table's colours.
            if (auto* button = qobject_cast<QAbstractButton*>(stop))
                ring_->FollowFocus(button, event);
            return false;
        default:
            return false;
    }
}

QString TableKeyboard::TableName() const {
    const char* game = table_.GameNumber ? GameName(table_.GameNumber) : nullptr;
    //: The table's name for a screen reader; %1 is the game's name, which stays as it is.
    return game ? tr("%1 table").arg(QString::fromUtf8(game)) : tr("Card table");
}

QList<int> TableKeyboard::Piles() const {
    QList<int> piles;
    for (int p : focus_.Order()) piles.append(p);
    return piles;
}

// Every pile but the focused one is described at its top card, as the frame would find it.
QString TableKeyboard::PileName(int pile) const {
    if (pile == focus_.Pile()) return Translated(focus_.DescribePhrase());
    KeyboardFocus there(table_);
    there.Focus(pile);
    return Translated(there.DescribePhrase());
}

QString TableKeyboard::PileDescription(int pile) const {
    if (pile == focus_.Pile()) return Translated(focus_.DetailsPhrase());
    KeyboardFocus there(table_);
    there.Focus(pile);
    return Translated(there.DetailsPhrase());
}

QRect TableKeyboard::PileArea(int pile) const {
    KeyboardFocus there(table_);
    if (!there.Focus(pile)) return {};
    return view_->ToWindow(there.Outline()).toAlignedRect();
}

QString TableKeyboard::HeldName() const {
    return focus_.Holding() ? Translated(focus_.DetailsPhrase()) : QString();
}

QString TableKeyboard::FrameName() const {
    return Translated(focus_.DescribePhrase());
}

QString TableKeyboard::MovesSeen() {
    Seen now{
        table_.UndoLog, table_.RedoLog, PilesOf(table_), table_.DealSerial, table_.RedealsDone, 0,
        false};
    if (table_.Drag != DragMode::None && table_.DragCard != 0) {
        now.held = table_.DragCard;
        const bool away = table_.Lib.GetCardX(now.held) != table_.DragHomeX ||
                          table_.Lib.GetCardY(now.held) != table_.DragHomeY;
        now.carried = away || keyInput_ || (seen_.held == now.held && seen_.carried);
    }
    Seen before = std::move(seen_);
    seen_ = std::move(now);
    const Seen& after = seen_;
    if (after.deal != before.deal) return {};
    auto startsWith = [](const std::vector<MoveRecord>& log, const std::vector<MoveRecord>& head) {
        return log.size() >= head.size() && std::equal(head.begin(), head.end(), log.begin());
    };
    auto tail = [](const std::vector<MoveRecord>& log, size_t from) {
        return std::span<const MoveRecord>(log).subspan(from);
    };
    // Undo hands its step to the redo log, Redo takes it back from there.
    if (after.undo.size() < before.undo.size() && startsWith(before.undo, after.undo) &&
        after.redo.size() > before.redo.size() && startsWith(after.redo, before.redo)) {
        Phrase moves = MovesPhrase(table_, after.piles, tail(before.undo, after.undo.size()));
        return moves.text.empty() ? QString() : Translated(UndonePhrase(std::move(moves)));
    }
    // A counted redeal that clears the logs (La Belle Lucie's fans gathered and dealt again) is
    // told as one, also where cards then play themselves home: the position it dealt is not
    // kept, so those moves cannot be worded.
    const bool extends =
        after.undo.size() >= before.undo.size() && startsWith(after.undo, before.undo);
    const bool logsRedeal =
        extends && std::any_of(after.undo.begin() + static_cast<std::ptrdiff_t>(before.undo.size()),
                               after.undo.end(),
                               [](const MoveRecord& r) { return r.Kind == MoveKind::Redeal; });
    if (after.redeals > before.redeals && !logsRedeal) return Translated(RedealPhrase());
    if (after.undo.size() > before.undo.size() && startsWith(after.undo, before.undo)) {
        Phrase moves = MovesPhrase(table_, before.piles, tail(after.undo, before.undo.size()));
        if (moves.text.empty()) return {};
        // A new move empties the redo log too; Redo takes exactly the cards of its step.
        auto cards = [](std::span<const MoveRecord> records) {
            std::vector<std::pair<int, int>> kinds;
            for (const MoveRecord& r : records) kinds.emplace_back(r.Kind, r.Card);
            std::sort(kinds.begin(), kinds.end());
            return kinds;
        };
        const bool redone = after.redo.size() < before.redo.size() &&
                            startsWith(before.redo, after.redo) &&
                            cards(tail(before.redo, after.redo.size())) ==
                                cards(tail(after.undo, before.undo.size()));
        return Translated(redone ? RedonePhrase(std::move(moves)) : moves);
    }
    if (after.undo.empty() && after.redo.empty() && after.piles != before.piles &&
        (!before.undo.empty() || !before.redo.empty()))
        return Translated(RedealPhrase());
    if (before.held && !after.held && before.carried && after.undo == before.undo &&
        after.piles == before.piles)
        return Translated(WentBackPhrase(before.held));
    return {};
}

bool TableKeyboard::TellMoves() {
    return Tell(MovesSeen());
}

// A screen reader cuts off what it is saying at each focus change: news that comes right after a
// move (the verdict on it) waits until the move's sentence has been heard.
void TableKeyboard::TellAside(const QString& news) {
    constexpr qint64 Heard = 2500;
    const qint64 since = lastTold_.isValid() ? lastTold_.elapsed() : Heard;
    if (since >= Heard) return void(Tell(news));
    const unsigned deal = table_.DealSerial;
    QTimer::singleShot(Heard - since, this, [this, news, deal] {
        if (table_.DealSerial == deal) Tell(news);
    });
}

bool TableKeyboard::Tell(const QString& moves) {
    if (moves.isEmpty()) return false;
    const QString where = focus_.Holding() ? HeldName() : FrameName();
    const QString sentence = moves + ". " + where;
    if (!view_->hasFocus()) {
        untold_ = sentence;
        return false;
    }
    untold_.clear();
    parts_->Tell(sentence);
    lastTold_.start();
    ++toldCount_;
    return true;
}

void TableKeyboard::BeforeBox() {
    // The frame and the parts as the input would leave them, for the move's sentence.
    focus_.Validate();
    parts_->SyncPiles();
    TellMoves();
}

void TableKeyboard::Announce() {
    parts_->SyncPiles();
    const bool told = TellMoves();
    const int pile = focus_.Pile();
    const bool holding = focus_.Holding();
    const QString name = FrameName();
    const QString description = PileDescription(pile);
    if (told || (parts_->NoticeFocused() && pile == lastPile_ && holding == lastHolding_)) {
        // The notice told says where the frame is.
    } else if (holding && !lastHolding_) {
        parts_->FocusHeld();
    } else if (pile != lastPile_ || holding != lastHolding_ || parts_->NoticeFocused()) {
        parts_->FocusPile(pile);
    } else if (name != lastName_ || description != lastDescription_) {
        parts_->FocusedTextChanged();
    }
    lastPile_ = pile;
    lastHolding_ = holding;
    lastName_ = name;
    lastDescription_ = description;
}

// Black edges round a light core show on every table colour and on the cards; the core turns
// amber while cards are held, marking where they would go.
void TableKeyboard::Paint(QPainter& painter) {
    if (!OutlineShown()) return;
    QRectF area = QRectF(ToQRect(focus_.Outline())).adjusted(-3.5, -3.5, 3.5, 3.5);
    // A pile at the table's edge keeps its whole outline in view.
    QRectF shown =
        painter.transform().inverted().mapRect(QRectF(0, 0, view_->width(), view_->height()));
    area = area.intersected(shown.adjusted(2.5, 2.5, -2.5, -2.5));
    QPainterPath path;
    path.addRoundedRect(area, 6, 6);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0), 5.0));
    painter.drawPath(path);
    QColor core = focus_.Holding() ? QColor(255, 176, 0) : QColor(255, 255, 255);
    painter.setPen(QPen(core, 2.0));
    painter.drawPath(path);
    painter.restore();
}

bool TableKeyboard::eventFilter(QObject* watched, QEvent* event) {
    if (watched != view_) return StopKey(watched, event);
    switch (event->type()) {
        case QEvent::FocusIn:
            // After the view's own focus event, which names the table.
            // A move told before the keys left is old news: back, the table tells where the
            // frame is. What is told meanwhile (a move that opens a box) stands.
            QTimer::singleShot(0, this, [this, told = toldCount_] {
                if (!view_->hasFocus() || toldCount_ != told) return;
                if (!untold_.isEmpty()) {
                    parts_->Tell(untold_);
                    untold_.clear();
                } else if (!parts_->NoticeFocused()) {
                    parts_->Refocus();
                } else if (focus_.Holding()) {
                    parts_->FocusHeld();
                } else {
                    parts_->FocusPile(focus_.Pile());
                }
            });
            // Until the keys are used the outline is not drawn, and the focus coming or going
            // changes nothing on the table.
            if (shown_) view_->UpdateTable(lastOutline_.adjusted(-6, -6, 6, 6));
            return false;
        case QEvent::FocusOut:
            if (shown_) view_->UpdateTable(lastOutline_.adjusted(-6, -6, 6, 6));
            return false;
        case QEvent::KeyPress: {
            // Keys a button on the table passes on are not the table's.
            if (QWidget* focused = QApplication::focusWidget();
                focused != view_ && view_->isAncestorOf(focused))
                return false;
            auto* key = static_cast<QKeyEvent*>(event);
            std::optional<TableKey> command = TableKeyOf(*key);
            if (!command) return false;
            // A key held down repeats moves of the focus, never a press.
            const bool press = *command == TableKey::Activate || *command == TableKey::Cancel ||
                               *command == TableKey::DoubleClick;
            if (press && key->isAutoRepeat()) return true;
            AsInput([&] {
                shown_ = true;
                keyInput_ = true;
                focus_.Handle(*command);
            });
            Refresh();
            keyInput_ = false;
            view_->UpdateTable(lastOutline_.adjusted(-6, -6, 6, 6));
            return true;
        }
        default:
            return false;
    }
}

}  // namespace cw
