#include "ui/game_form.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <cstdlib>
#include <string>
#include <utility>

#include "core/move_input.h"
#include "core/undo.h"
#include "games/catalogue.h"
#include "games/dispatch.h"
#include "games/progress.h"
#include "session/table_scale.h"
#include "session/window_placement.h"
#include "ui/color_value.h"
#include "ui/dialog_host.h"
#include "ui/effects.h"
#include "ui/help_viewer.h"
#include "ui/progress_saver.h"
#include "ui/screen_fit.h"
#include "ui/select_deal_dialog.h"
#include "ui/solver_assist.h"
#include "ui/status_line.h"
#include "ui/table_input.h"
#include "ui/table_keyboard.h"
#include "ui/table_motion.h"
#include "ui/table_scaler.h"
#include "ui/table_toolbar.h"
#include "ui/table_view.h"

namespace cw {

namespace {

// The size the table window has when nothing larger is stored.
constexpr Size DesignedSize{640, 480};

Qt::MouseButton Primary() {
    return Qt::LeftButton;
}

MouseButton ToButton(Qt::MouseButton b) {
    if (b == Primary()) return MouseButton::Left;
    if (b == Qt::RightButton) return MouseButton::Right;
    return MouseButton::Middle;
}

// The program's own key first, then the platform's keys for the same command. A key listed
// twice would make Qt treat it as ambiguous and trigger nothing.
QList<QKeySequence> Keys(const QKeySequence& own, QKeySequence::StandardKey standard) {
    QList<QKeySequence> keys{own};
    for (const QKeySequence& k : QKeySequence::keyBindings(standard))
        if (!k.isEmpty() && !keys.contains(k)) keys.append(k);
    return keys;
}

// The captions are marked in the "Menu" context below ui/ and stay English there.
QString MenuText(const MenuEntry& entry) {
    return QCoreApplication::translate("Menu", std::string(entry.caption).c_str());
}

void Mirror(QAction* action, const MenuEntry& entry) {
    action->setVisible(entry.visible);
    action->setEnabled(entry.enabled);
    if (action->isCheckable()) action->setChecked(entry.checked);
    action->setText(MenuText(entry));
}

}  // namespace

int GameForm::TwipsPerPixelX(const QWidget* w) {
    qreal dpi = w && w->screen() ? w->screen()->logicalDotsPerInchX() : 96.0;
    return dpi > 0 ? static_cast<int>(1440.0 / dpi + 0.5) : 15;
}

int GameForm::TwipsPerPixelY(const QWidget* w) {
    qreal dpi = w && w->screen() ? w->screen()->logicalDotsPerInchY() : 96.0;
    return dpi > 0 ? static_cast<int>(1440.0 / dpi + 0.5) : 15;
}

GameForm::GameForm(AppContext& app, QString helpFile, QWidget* parent)
    : QMainWindow(parent), app_(app), session_(*this, app), helpFile_(std::move(helpFile)) {
    setObjectName("GameForm");
    setAttribute(Qt::WA_DeleteOnClose, false);
    view_ = new TableView(this);
    view_->SetLibrary(&session_.table.Lib);
    setCentralWidget(view_);
    scaler_ = std::make_unique<TableScaler>(*view_);
    view_->onMappingChanged = [this] { PlaceReDeal(); };
    session_.table.ImageBuilder = [this] { return view_->BuildImages(); };
    motion_ = new TableMotion(*view_, session_.table, this);
    motion_->WatchKeys(this);
    input_ = std::make_unique<TableInput>(InputSteps{
        .stopSolving = [this] { return assist_ && assist_->StopSolving(); },
        .land = [this](InputKind kind) { motion_->LandFor(kind); },
        .cancelDrag = [this] { CancelDrag(session_.table); },
        .endHint =
            [this] {
                if (assist_) assist_->EndHint();
            },
        .showHeld =
            [this] {
                motion_->WhileHeld();
                view_->SyncDamage();
            },
        .update =
            [this] {
                SyncMenus();
                AfterInput();
            },
    });

    cmdReDeal_ = new QPushButton(MenuText(session_.table.Menu.cmdReDeal), view_);
    cmdReDeal_->setObjectName("cmdReDeal");
    cmdReDeal_->hide();
    connect(cmdReDeal_, &QPushButton::clicked, this,
            [this] { input_->Run(InputKind::ReDeal, [this] { ReDealClicked(session_.table); }); });

    // The view hands every position over in table units.
    keyboard_ = new TableKeyboard(session_.table, view_, this);
    keyboard_->input = [this](const std::function<void()>& act) {
        input_->Run(InputKind::Key, act);
    };
    keyboard_->otherStops = [this] {
        QList<QWidget*> stops{cmdReDeal_};
        for (QToolBar* bar : findChildren<QToolBar*>()) stops.append(bar);
        return stops;
    };

    view_->onPress = [this](Qt::MouseButton b, QPointF p) {
        const bool primary = b == Primary();
        input_->Run(primary ? InputKind::Press : InputKind::OtherPress, [this, b, p, primary] {
            if (primary) keyboard_->MouseUsed(p.x(), p.y());
            MousePress(session_.table, ToButton(b), p.x(), p.y());
        });
    };
    view_->onMove = [this](QPointF p) {
        input_->Run(InputKind::Move, [this, p] { MouseMove(session_.table, p.x(), p.y()); });
    };
    view_->onRelease = [this](Qt::MouseButton b, QPointF p) {
        input_->Run(InputKind::Release,
                    [this, b, p] { MouseRelease(session_.table, ToButton(b), p.x(), p.y()); });
    };
    // The second press of a double click arrives only here.
    view_->onDoubleClick = [this](Qt::MouseButton b, QPointF p) {
        input_->Run(InputKind::DoubleClick,
                    [this, b, p] { MouseSecondPress(session_.table, ToButton(b), p.x(), p.y()); });
    };

    saver_ = new ProgressSaver(
        [this] {
            Placement p = CurrentPlacement();
            session_.SaveProgress(&p);
        },
        this);

    timer1_.setSingleShot(true);
    timer1_.setInterval(1000);
    connect(&timer1_, &QTimer::timeout, this, [this] {
        session_.table.PaintSuspended = false;
        view_->update();
    });
    statusLine_ = new StatusLine(this);
    setStatusBar(statusLine_);
    connect(statusLine_, &StatusLine::verdictCame, keyboard_, &TableKeyboard::TellAside);
    statusLine_->onTick = [this] {
        RunClock();
        statusLine_->ShowTime(session_.clock.Seconds());
        session_.KeepGameTime();
    };
    assist_ = new SolverAssist(session_, this);
    assist_->showVerdict = [this](const QString& text) { SetVerdictText(text); };
    assist_->playAsInput = [this](const std::function<void()>& play) {
        input_->Run(InputKind::SolverMove, play);
    };
    assist_->commandAsInput = [this](const std::function<void()>& act) {
        input_->Run(InputKind::Command, act);
    };
    assist_->waitChanged = [this] { UpdateStatus(); };
    assist_->ShowHintsOn(*view_, *statusLine_);
    BuildMenus();
}

GameForm::~GameForm() = default;

QAction* GameForm::AddAction(QMenu* menu, const char* name, const QString& caption,
                             std::function<void()> handler) {
    return AddAction(menu, name, caption, std::move(handler), InputKind::Command);
}

QAction* GameForm::AddAction(QMenu* menu, const char* name, const QString& caption,
                             std::function<void()> handler, InputKind kind) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    // A shortcut may come while a card is held; the command works on the table as it lies. Qt
    // has already flipped a checkable entry; the session's state decides what it shows, also
    // when the command was refused or cancelled.
    connect(a, &QAction::triggered, this, [this, handler = std::move(handler), kind] {
        if (!syncing_) input_->Run(kind, handler);
    });
    return a;
}

QAction* GameForm::action(const QString& objectName) const {
    return findChild<QAction*>(objectName);
}

void GameForm::BuildMenus() {
    Session& s = session_;
    QMenu* game = menuBar()->addMenu(tr("&Game"));
    game->setObjectName("mnuGame");
    // While New Game waits for a winnable deal, pressing it again calls the wait off.
    QAction* a = AddAction(game, "mnuNew", tr("&New Game"), [&s] {
        if (s.WaitingForDeal())
            s.CancelNewGame();
        else
            s.MenuNewGame();
    });
    a->setShortcuts(Keys(QKeySequence("Ctrl+N"), QKeySequence::New));
    QAction* newGame = a;
    QAction* restart = AddAction(game, "mnuReStart", tr("&ReStart Game"), [&s] { s.Restart(); });
    AddAction(game, "mnuSelectDeal", tr("Select &Deal..."), [this, &s] {
        if (auto number = SelectDealDialog::Ask(this, s.CurrentDealNumber()))
            s.MenuSelectDeal(*number);
    });
    a = AddAction(
        game, "mnuHint", tr("&Hint"), [this] { assist_->Hint(); }, InputKind::Hint);
    a->setShortcut(QKeySequence(Qt::Key_H));
    AddAction(game, "mnuSolve", tr("S&olve"), [this] { assist_->Solve(); });
    game->addSeparator();
    a = AddAction(game, "mnuExit", tr("E&xit"), [this] {
        session_.table.Close = CloseReason::Unfinished;
        close();
    });
    a->setShortcuts(Keys(QKeySequence("Ctrl+X"), QKeySequence::Quit));

    QMenu* options = menuBar()->addMenu(tr("&Options"));
    options->setObjectName("mnuOptions");
    mnuUndo_ = AddAction(options, "mnuUndo", "&Undo", [&s] { Undo(s.table); });
    mnuUndo_->setShortcuts(Keys(QKeySequence("Ctrl+U"), QKeySequence::Undo));
    mnuRedo_ = AddAction(options, "mnuRedo", "Re&Do", [&s] { Redo(s.table); });
    mnuRedo_->setShortcuts(Keys(QKeySequence("Ctrl+R"), QKeySequence::Redo));
    options->addSeparator();
    QMenu* backs = options->addMenu(tr("Card Backs"));
    backs->setObjectName("mnuBack");
    auto* backGroup = new QActionGroup(this);
    for (int i = 0; i < 6; ++i) {
        QString name = QString("mnuBacks%1").arg(i);
        mnuBacks_[static_cast<size_t>(i)] =
            AddAction(backs, qPrintable(name), "", [&s, i] { s.ChooseBack(i); });
        mnuBacks_[static_cast<size_t>(i)]->setCheckable(true);
        backGroup->addAction(mnuBacks_[static_cast<size_t>(i)]);
    }
    mnuSave_ = AddAction(options, "mnuSave", "Game Saving", [&s] { s.ToggleSaving(); });
    mnuSave_->setCheckable(true);
    mnuStatistics_ = AddAction(options, "mnuStatistics", "Statistics...", [this] {
        if (showStatistics) showStatistics(*this);
    });
    mnuKing_ = AddAction(options, "mnuKing", "King Only", [&s] { s.ToggleKingOnly(); });
    mnuKing_->setCheckable(true);
    mnuAuto_ = AddAction(options, "mnuAuto", "AutoPlay", [&s] { s.ToggleAutoPlay(); });
    mnuAuto_->setCheckable(true);
    mnuRules_ = options->addMenu(tr("Rules"));
    mnuRules_->setObjectName("mnuRules");
    for (int i = 0; i < 2; ++i) {
        QString name = QString("mnuRuleType%1").arg(i);
        mnuRuleType_[static_cast<size_t>(i)] =
            AddAction(mnuRules_, qPrintable(name), "", [&s, i] { s.ChooseRuleType(i); });
        mnuRuleType_[static_cast<size_t>(i)]->setCheckable(true);
    }
    mnuTrunk_ = options->addMenu(tr("Trunk"));
    mnuTrunk_->setObjectName("mnuTrunk");
    for (int i = 0; i < 5; ++i) {
        QString name = QString("mnuCards%1").arg(i);
        mnuCards_[static_cast<size_t>(i)] =
            AddAction(mnuTrunk_, qPrintable(name), "", [&s, i] { s.ChooseTrunk(i); });
        mnuCards_[static_cast<size_t>(i)]->setCheckable(true);
    }
    mnuShuffles_ = options->addMenu(tr("Shuffles"));
    mnuShuffles_->setObjectName("mnuShuffles");
    for (int i = 0; i < 3; ++i) {
        QString name = QString("mnuShuf%1").arg(i);
        mnuShuf_[static_cast<size_t>(i)] =
            AddAction(mnuShuffles_, qPrintable(name), "", [&s, i] { s.ChooseShuffles(i); });
        mnuShuf_[static_cast<size_t>(i)]->setCheckable(true);
    }
    // One group behind one separator: the view's entries, then the motion's.
    BuildViewMenu(options);
    mnuAnimations_ =
        AddAction(options, "mnuAnimations", "&Animations", [&s] { s.ToggleAnimations(); });
    mnuAnimations_->setCheckable(true);
    mnuDropTargets_ =
        AddAction(options, "mnuDropTargets", "Show Drop Tar&gets", [&s] { s.ToggleDropTargets(); });
    mnuDropTargets_->setCheckable(true);
    mnuShowVerdict_ = AddAction(options, "mnuShowVerdict", tr("Show Solver &Verdict"), [this, &s] {
        s.ToggleShowVerdict();
        showVerdict_ = s.ShowVerdict();
        assist_->SetShowVerdict(showVerdict_);
    });
    mnuShowVerdict_->setCheckable(true);
    mnuWinnableOnly_ =
        AddAction(options, "mnuWinnableOnly", tr("&Winnable Deals Only"), [this, &s] {
            s.ToggleWinnableOnly();
            winnableOnly_ = s.WinnableOnly();
            assist_->SetWinnableOnly(winnableOnly_);
        });
    mnuWinnableOnly_->setCheckable(true);
    toolBar_ = new TableToolBar(this, newGame, restart, mnuUndo_, mnuRedo_);
    addToolBar(Qt::TopToolBarArea, toolBar_);
    toolBar_->Follow(toolBar_->Hint(), action("mnuHint"));
    toolBar_->Follow(toolBar_->Solve(), action("mnuSolve"));

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName("mnuHelp");
    AddAction(help, "mnuContents", tr("&Contents"), [this] { OpenHelp(0); });
    a = AddAction(help, "mnuHow", tr("&How to Play"),
                  [this] { OpenHelp(GameHelpTopic(session_.table.GameNumber)); });
    a->setShortcuts(Keys(QKeySequence(Qt::Key_F1), QKeySequence::HelpContents));
    help->addSeparator();
    a = AddAction(help, "mnuAbout", tr("&About"), [this] {
        if (showAbout) showAbout(this);
    });
    a->setShortcut(QKeySequence("Ctrl+A"));
    SyncMenus();
}

void GameForm::SyncMenus() {
    syncing_ = true;
    const MenuState& m = session_.table.Menu;
    Mirror(mnuUndo_, m.mnuUndo);
    Mirror(mnuRedo_, m.mnuRedo);
    for (size_t i = 0; i < mnuBacks_.size(); ++i) Mirror(mnuBacks_[i], m.mnuBacks[i]);
    Mirror(mnuSave_, m.mnuSave);
    Mirror(mnuStatistics_, m.mnuStatistics);
    Mirror(mnuKing_, m.mnuKing);
    Mirror(mnuAuto_, m.mnuAuto);
    mnuShowVerdict_->setChecked(showVerdict_);
    mnuWinnableOnly_->setChecked(winnableOnly_);
    mnuRules_->menuAction()->setVisible(m.mnuRules.visible);
    for (size_t i = 0; i < mnuRuleType_.size(); ++i) Mirror(mnuRuleType_[i], m.mnuRuleType[i]);
    mnuTrunk_->menuAction()->setVisible(m.mnuTrunk.visible);
    for (size_t i = 0; i < mnuCards_.size(); ++i) Mirror(mnuCards_[i], m.mnuCards[i]);
    mnuShuffles_->menuAction()->setVisible(m.mnuShuffles.visible);
    for (size_t i = 0; i < mnuShuf_.size(); ++i) Mirror(mnuShuf_[i], m.mnuShuf[i]);
    Mirror(mnuAnimations_, m.mnuAnimations);
    Mirror(mnuDropTargets_, m.mnuDropTargets);
    motion_->SetAnimations(m.mnuAnimations.checked);
    motion_->SetDropTargets(m.mnuDropTargets.checked);
    cmdReDeal_->setVisible(m.cmdReDeal.visible);
    cmdReDeal_->setEnabled(m.cmdReDeal.enabled);
    PlaceReDeal();
    syncing_ = false;
    UpdateStatus();
}

void GameForm::BuildViewMenu(QMenu* options) {
    options->addSeparator();
    mnuScale_ = AddAction(options, "mnuScale", tr("&Scale Cards to Window"), [this] {
        SetViewOption(&ViewOptions::scaleCards, !viewOptions_.scaleCards);
    });
    mnuToolbar_ = AddAction(options, "mnuToolbar", tr("Show &Toolbar"), [this] {
        SetViewOption(&ViewOptions::showToolbar, !viewOptions_.showToolbar);
    });
    mnuStatusLine_ = AddAction(options, "mnuStatusLine", tr("Show Status &Line"), [this] {
        SetViewOption(&ViewOptions::showStatusLine, !viewOptions_.showStatusLine);
    });
    for (QAction* a : {mnuScale_, mnuToolbar_, mnuStatusLine_}) {
        a->setCheckable(true);
        a->setChecked(true);
    }
}

void GameForm::ApplyViewOptions() {
    syncing_ = true;
    mnuScale_->setChecked(viewOptions_.scaleCards);
    mnuToolbar_->setChecked(viewOptions_.showToolbar);
    mnuStatusLine_->setChecked(viewOptions_.showStatusLine);
    syncing_ = false;
    toolBar_->setVisible(viewOptions_.showToolbar);
    statusLine_->setVisible(viewOptions_.showStatusLine);
    scaler_->SetScaling(viewOptions_.scaleCards);
    UpdateMinimumSize();
}

// A bar shown or hidden changes the window's height, not the table's.
void GameForm::SetViewOption(bool ViewOptions::*option, bool on) {
    const int barsBefore = BarsHeight();
    viewOptions_.*option = on;
    if (!WriteViewOptions(app_.settings, session_.PlayerName(), viewOptions_)) return;
    ApplyViewOptions();
    const int change = BarsHeight() - barsBefore;
    if (change != 0 && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        resize(width(), std::min(height() + change, Area().height));
    if (layout()) layout()->activate();
    view_->update();
}

int GameForm::BarsHeight() const {
    int h = 0;
    if (viewOptions_.showToolbar) h += toolBar_->sizeHint().height();
    if (viewOptions_.showStatusLine) h += statusLine_->sizeHint().height();
    return h;
}

void GameForm::PlaceReDeal() {
    if (!cmdReDeal_) return;
    const MenuState& m = session_.table.Menu;
    scaler_->PlaceButton(*cmdReDeal_, m.reDealX, m.reDealY);
}

void GameForm::UpdateStatus() {
    if (!statusLine_) return;
    const Table& t = session_.table;
    statusLine_->SetDealNumber(t.DealNumber != NoDealNumber ? std::optional<uint32_t>(t.DealNumber)
                                                            : std::nullopt);
    statusLine_->ShowMoves(UndoSteps(t));
    statusLine_->ShowProgress(Progress(t));
    statusLine_->ShowTime(session_.clock.Seconds());
    statusLine_->ShowLookingForDeal(session_.WaitingForDeal());
}

// The clock counts only while the game can be played and the player can see it.
void GameForm::RunClock() {
    session_.clock.SetRunning(!session_.table.GameOver && !isMinimized());
}

void GameForm::AfterInput() {
    if (keyboard_) keyboard_->Refresh();
    if (!view_) return;
    motion_->AfterChange();
    view_->SyncDamage();
    RunClock();
    UpdateStatus();
    if (assist_) assist_->PositionChanged();
    if (saver_ && !closedDown_) saver_->Changed();
}

void GameForm::SetVerdictText(const QString& text) {
    statusLine_->SetVerdict(text);
}

void GameForm::changeEvent(QEvent* event) {
    // A minimised table's search waits, spending nothing, until the table is back.
    if (event->type() == QEvent::WindowStateChange) {
        assist_->SetPaused(isMinimized());
        RunClock();
    }
    QMainWindow::changeEvent(event);
}

void GameForm::ApplyBackColor() {
    view_->SetBackColor(ColorFromValue(session_.BackColor()));
}

ScreenArea GameForm::Area() const {
    return areaOverride ? *areaOverride : AvailableArea(*this);
}

// The stored size is the window's without its bars; they are added on top, so that the table
// keeps the size it had before there were bars.
void GameForm::ApplyPlacement() {
    const PlacementKeys keys = ReadPlacementKeys(app_.settings);
    const int twipsX = TwipsPerPixelX(this), twipsY = TwipsPerPixelY(this);
    const ScreenArea area = Area();
    scaler_->SetDesigned(
        DesignedTable(DefaultSize(area.width, DesignedSize), menuBar()->sizeHint().height()));
    UpdateMinimumSize();
    const TableWindowSetting setting = WindowSetting();
    const std::optional<ScreenArea> fixed = areaOverride;
    FitToScreen(*this, [keys, twipsX, twipsY, setting, fixed](ScreenArea area, FrameMargins frame) {
        return PlaceTableWindow(fixed ? *fixed : area, frame, keys, twipsX, twipsY, setting);
    });
    if (layout()) layout()->activate();
}

TableWindowSetting GameForm::WindowSetting() const {
    return {DesignedSize, ScreenSize(),     viewOptions_.scaleCards, menuBar()->sizeHint().height(),
            BarsHeight(), CanPlaceWindows()};
}

void GameForm::UpdateMinimumSize() {
    const Size smallest = SmallestTableWindow(Area(), FrameOf(*this), WindowSetting(),
                                              scaler_->Designed(), PilesExtent(session_.table));
    if (minimumSize() != QSize(smallest.width, smallest.height))
        setMinimumSize(smallest.width, smallest.height);
}

bool GameForm::OpenGame(int number, std::optional<uint32_t> deal) {
    setWindowTitle(GameName(number));
    viewOptions_ = ReadViewOptions(app_.settings, session_.PlayerName());
    ApplyViewOptions();
    ApplyPlacement();
    bool ok = session_.OpenTable(number);
    ApplyBackColor();
    SyncMenus();
    if (!ok) {
        closedDown_ = true;
        saver_->Cancel();
        session_.CloseDown(nullptr);
        return false;
    }
    ZoomOpen(frameGeometry(), view_->BackColor());
    show();
    if (layout()) layout()->activate();
    view_->setFocus(Qt::OtherFocusReason);
    timer1_.start();
    if (deal)
        session_.OpenDeal(*deal);
    else
        session_.NewGame();
    showVerdict_ = session_.ShowVerdict();
    winnableOnly_ = session_.WinnableOnly();
    assist_->SetWinnableOnly(winnableOnly_);
    SyncMenus();
    AfterInput();
    assist_->SetShowVerdict(showVerdict_);
    return true;
}

Placement GameForm::CurrentPlacement() const {
    const FrameMargins frame = FrameOf(*this);
    const QRect r = isMaximized() ? normalGeometry() : geometry();
    WindowGeometry g{r.x() - frame.left, r.y() - frame.top,
                     r.width(),          std::max(1, r.height() - BarsHeight()),
                     isMaximized(),      CanPlaceWindows()};
    return ToTwips(g, Area(), TwipsPerPixelX(this), TwipsPerPixelY(this));
}

void GameForm::closeEvent(QCloseEvent* event) {
    assist_->Shutdown();
    // A closed table has nothing left to show moving.
    motion_->FinishAll();
    if (!closedDown_) {
        closedDown_ = true;
        saver_->Cancel();
        Placement p = CurrentPlacement();
        session_.CloseDown(&p);
    }
    event->accept();
    emit closed();
}

// A box opens in the middle of a move, before the input that made it has returned: whatever the
// move changed is brought on screen first, the status line with it (the window would update it
// only after the input), so the player sees (and hears) the position the box speaks of. Every box
// the table opens comes through here.
void GameForm::ShowPositionBeforeBox() {
    if (keyboard_) keyboard_->BeforeBox();
    if (!view_ || !isVisible()) return;
    motion_->LandBeforeBox();
    UpdateStatus();
    statusLine_->PaintNow();
}

Answer GameForm::ShowMessage(const std::string& text, const std::string& title, Icon icon,
                             Buttons buttons) {
    return ShowPhrase(Marked("Message", text), title, icon, buttons);
}

Answer GameForm::ShowPhrase(const Phrase& text, const std::string& title, Icon icon,
                            Buttons buttons) {
    ShowPositionBeforeBox();
    // The celebration waits for the win box's first frame: its own frames, one every few
    // milliseconds, must not keep the box from painting its message.
    std::function<void()> painted;
    if (std::exchange(celebrateBehindBox_, false)) painted = [this] { motion_->Celebrate(); };
    return ShowQtMessage(isVisible() ? this : nullptr, text, title, icon, buttons, {},
                         std::move(painted));
}

std::optional<std::string> GameForm::AskText(const std::string& prompt, const std::string& title) {
    ShowPositionBeforeBox();
    return AskQtText(this, prompt, title);
}

Size GameForm::TableSize() const {
    return scaler_->LayoutSize();
}

Size GameForm::ScreenSize() const {
    if (screenOverride) return *screenOverride;
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    QSize s = screen ? screen->geometry().size() : QSize(1024, 768);
    return {s.width(), s.height()};
}

// The large games' table is designed for a window of this size (menu bar included, bars on
// top). The window takes it, centred, shrunk where the screen is smaller; on a large screen with
// the cards scaled it keeps the size it has and the table is scaled to that.
void GameForm::SizeTable(int width, int height) {
    scaler_->SetDesigned(DesignedTable({width, height}, menuBar()->sizeHint().height()));
    UpdateMinimumSize();
    if (const std::optional<Size> inner = SizeForTable({width, height}, WindowSetting())) {
        const std::optional<ScreenArea> fixed = areaOverride;
        setWindowState(windowState() & ~Qt::WindowMaximized);
        FitToScreen(*this, [inner = *inner, fixed](ScreenArea area, FrameMargins frame) {
            return FitWindow(fixed ? *fixed : area, frame, inner);
        });
    }
    if (layout()) layout()->activate();
}

void GameForm::RequestRepaint() {
    ApplyBackColor();
    const Table& t = session_.table;
    if (t.DealSerial != fittedDeal_) {
        fittedDeal_ = t.DealSerial;
        scaler_->FitToDeal(t);
        UpdateMinimumSize();
    }
    view_->update();
    UpdateStatus();
}

void GameForm::CelebrateWin() {
    celebrateBehindBox_ = view_ && isVisible();
}

void GameForm::MenuChanged() {
    SyncMenus();
}

void GameForm::CloseTable() {
    QTimer::singleShot(0, this, [this] { close(); });
}

void GameForm::OpenHelp(int topic) {
    cw::OpenHelp(this, helpFile_, topic);
}

// A failed settings write ends the program at once, so that nothing after it is written; every
// file already written was replaced whole.
void GameForm::Quit() {
    std::_Exit(1);
}

}  // namespace cw
