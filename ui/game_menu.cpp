#include "ui/game_menu.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "games/catalogue.h"
#include "session/view_options.h"
#include "store/players.h"
#include "store/saved_games.h"
#include "store/settings.h"
#include "ui/about_box.h"
#include "ui/back_color_dialog.h"
#include "ui/game_form.h"
#include "ui/help_viewer.h"
#include "ui/screen_fit.h"
#include "ui/selection_keys.h"
#include "ui/statistics_dialog.h"

namespace cw {

namespace {

// The frames in the order of SelectionGroup; which games each holds, and in what order, the
// game records say.
struct Group {
    const char* frame;
    const char* caption;
};

const std::array<Group, SelectionGroupCount>& Groups() {
    static const std::array<Group, SelectionGroupCount> groups{{
        {"fraKlondike", QT_TRANSLATE_NOOP("cw::GameMenu", "Klondike type ")},
        {"fraCanfield", QT_TRANSLATE_NOOP("cw::GameMenu", "Canfield type")},
        {"fra2Deck", QT_TRANSLATE_NOOP("cw::GameMenu", "2 Deck games")},
        {"fraMisc", QT_TRANSLATE_NOOP("cw::GameMenu", "Miscellaneous")},
        {"fra800", QT_TRANSLATE_NOOP("cw::GameMenu", "800 x 600 games")},
        {"fraSimple", QT_TRANSLATE_NOOP("cw::GameMenu", "Simple games")},
    }};
    return groups;
}

QString ButtonCaption(int game) {
    const GameRecord* record = FindGame(game);
    return record ? QString::fromUtf8(record->caption) : QString();
}

// A little card for the pictures: white, rounded, with its suit in the corner (suit 0: none).
void MiniCard(QPainter& p, QRectF r, int suit, bool faceDown = false) {
    QPainterPath path;
    path.addRoundedRect(r, 2.5, 2.5);
    p.fillPath(path, faceDown ? QColor(178, 34, 52) : QColor(255, 255, 255));
    if (faceDown) {
        p.setPen(QPen(QColor(255, 255, 255, 140), 0.8));
        for (qreal x = r.left() + 3; x < r.right() - 1; x += 3)
            p.drawLine(QPointF(x, r.top() + 2), QPointF(x, r.bottom() - 2));
    }
    p.setPen(QPen(QColor(40, 40, 40), 0.9));
    p.drawPath(path);
    if (faceDown || suit == 0) return;
    const qreal size = r.height() * 0.36;
    QTransform at = QTransform::fromTranslate(r.left() + 2 + size / 2, r.top() + 2 + size / 2)
                        .scale(size, size);
    bool red = suit == 2 || suit == 3;
    p.fillPath(at.map(SuitOutline(suit)), red ? QColor(200, 20, 30) : QColor(20, 20, 20));
}

// A question mark drawn as lines, so that no font is looked up for the picture.
void QuestionMark(QPainter& p, QRectF r) {
    QPen pen(QColor(40, 60, 160), 3.2, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QPointF c = r.center();
    QPainterPath hook;
    hook.moveTo(c.x() - 5, c.y() - 5);
    hook.cubicTo(c.x() - 5, c.y() - 12, c.x() + 6, c.y() - 12, c.x() + 5, c.y() - 5);
    hook.cubicTo(c.x() + 4.5, c.y() - 1, c.x(), c.y() - 1, c.x(), c.y() + 4);
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 60, 160));
    p.drawEllipse(QPointF(c.x(), c.y() + 10), 2.0, 2.0);
}

}  // namespace

QPixmap GroupPicture(int index, qreal dpr) {
    const int size = 48;
    QPixmap pix(static_cast<int>(size * dpr), static_cast<int>(size * dpr));
    pix.setDevicePixelRatio(dpr);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const int club = 1, diamond = 2, heart = 3, spade = 4;
    switch (index) {
        case 0:  // a fanned column, alternating colours
            MiniCard(p, {4, 6, 18, 26}, 0, true);
            for (int i = 0; i < 3; ++i)
                MiniCard(p, {22.0 + i * 2, 4.0 + i * 9, 20, 27}, i % 2 ? heart : spade);
            break;
        case 1:  // a reserve stack beside the foundation
            for (int i = 0; i < 4; ++i) MiniCard(p, {4.0 + i, 10.0 - i, 20, 28}, 0, true);
            MiniCard(p, {8, 7, 20, 28}, diamond);
            MiniCard(p, {26, 12, 20, 28}, club);
            break;
        case 2:  // two decks
            for (int i = 0; i < 3; ++i) MiniCard(p, {4.0 + i, 14.0 - i, 20, 28}, 0, true);
            for (int i = 0; i < 3; ++i) MiniCard(p, {22.0 + i, 10.0 - i, 20, 28}, 0, true);
            MiniCard(p, {24, 8, 20, 28}, heart);
            break;
        case 3:  // free cells above a column
            p.setPen(QPen(QColor(255, 255, 255, 200), 1.0, Qt::DashLine));
            for (int i = 0; i < 3; ++i) p.drawRoundedRect(QRectF(3 + i * 15, 3, 13, 18), 2, 2);
            MiniCard(p, {18, 3, 13, 18}, spade);
            MiniCard(p, {14, 24, 20, 22}, diamond);
            break;
        case 4:  // a wide table
            p.setPen(QPen(QColor(30, 30, 30), 1.2));
            p.setBrush(QColor(0, 110, 40));
            p.drawRoundedRect(QRectF(2, 8, 44, 30), 3, 3);
            p.drawLine(QPointF(18, 38), QPointF(30, 38));
            p.drawLine(QPointF(24, 38), QPointF(24, 44));
            p.drawLine(QPointF(16, 44), QPointF(32, 44));
            for (int i = 0; i < 5; ++i) MiniCard(p, {5.0 + i * 8, 12, 7, 10}, 0, i == 2);
            break;
        case 5:  // one card, face up
            MiniCard(p, {12, 6, 24, 34}, heart);
            break;
        case 6: {  // help: a book with a question mark
            p.setPen(QPen(QColor(30, 30, 80), 1.2));
            p.setBrush(QColor(70, 110, 200));
            p.drawRoundedRect(QRectF(8, 6, 32, 36), 3, 3);
            p.setBrush(QColor(250, 250, 240));
            p.drawRect(QRectF(12, 10, 24, 28));
            QuestionMark(p, QRectF(12, 10, 24, 28));
            break;
        }
        case 7: {  // about: a small fan of three cards
            MiniCard(p, {6, 10, 20, 28}, 0, true);
            MiniCard(p, {14, 8, 20, 28}, spade);
            MiniCard(p, {22, 6, 20, 28}, heart);
            break;
        }
        default:
            break;
    }
    return pix;
}

const std::vector<int>& GameMenu::GroupGames(int group) {
    static const std::vector<int> none;
    static const std::array<std::vector<int>, SelectionGroupCount> games = [] {
        std::array<std::vector<int>, SelectionGroupCount> all;
        for (size_t k = 0; k < all.size(); ++k)
            all[k] = cw::GroupGames(static_cast<SelectionGroup>(k));
        return all;
    }();
    if (group < 0 || group >= SelectionGroupCount) return none;
    return games[static_cast<size_t>(group)];
}

GameMenu::GameMenu(AppContext& app, QString helpFile, QWidget* parent)
    : QMainWindow(parent), app_(app), helpFile_(std::move(helpFile)), dialogs_(this) {
    setObjectName("gamemenu");
    setWindowTitle("Cardwright 2.0a");
}

// A start that opens a table directly may never show this window: its widgets are made when it
// is first shown.
void GameMenu::setVisible(bool visible) {
    if (visible) Build();
    QMainWindow::setVisible(visible);
}

void GameMenu::Build() {
    if (built_) return;
    built_ = true;
    BuildMenus();
    BuildGroups();
    ApplyColors();
    FillPlayers();
    // The whole window when the screen has room for it; on a small screen it shrinks and its
    // contents scroll, so that its title bar and menus stay on the screen.
    QWidget* client = findChild<QWidget*>("gamemenuClient");
    const Size whole{client->sizeHint().width(),
                     client->sizeHint().height() + menuBar()->sizeHint().height()};
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    FitToScreen(*this, [whole, scrollBar](ScreenArea area, FrameMargins frame) {
        return FitScrollingWindow(area, frame, whole, scrollBar);
    });
}

GameMenu::~GameMenu() = default;

QAction* GameMenu::action(const QString& objectName) const {
    return findChild<QAction*>(objectName);
}

void GameMenu::BuildMenus() {
    auto add = [this](QMenu* menu, const char* name, const QString& caption, auto handler) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    QMenu* game = menuBar()->addMenu(tr("&Game"));
    add(game, "mnuRandom", tr("&Select Random Game"), [this] { OpenRandomGame(); });
    game->addSeparator()->setObjectName("mnuGSep2");
    add(game, "mnuAddPlayer", tr("&Add New Player"), [this] { AddPlayer(); });
    add(game, "mnuDeletePlayer", tr("&Delete Current Player"), [this] { DeletePlayer(); });
    game->addSeparator()->setObjectName("mnuGSep");
    add(game, "mnuExit", tr("E&xit"), [this] { close(); })->setShortcut(QKeySequence::Quit);

    QMenu* options = menuBar()->addMenu(tr("&Options"));
    add(options, "mnuBackColor", tr("Background Color..."), [this] { ShowBackColor(); });
    options->addSeparator()->setObjectName("mnuOS");
    mnuStats_ = add(options, "mnuStats", tr("Game Statistics"), [this] { ToggleStats(); });
    mnuStats_->setCheckable(true);
    mnuSaving_ = add(options, "mnuSaving", tr("Game Saving"), [this] { ToggleSaving(); });
    mnuSaving_->setCheckable(true);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    add(help, "mnuContents", tr("Contents"), [this] {
        OpenHelp(0);
    })->setShortcut(QKeySequence::HelpContents);
    help->addSeparator()->setObjectName("mnuHelpSep");
    add(help, "mnuAbout", tr("About"), [this] { ShowAbout(this); });
}

void GameMenu::BuildGroups() {
    auto* central = new QWidget(this);
    central->setObjectName("gamemenuClient");
    auto* grid = new QGridLayout(central);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    qreal dpr = devicePixelRatioF();
    auto* keys = new SelectionKeys(central);
    for (size_t k = 0; k < Groups().size(); ++k) {
        const Group& g = Groups()[k];
        const QString caption = QCoreApplication::translate("cw::GameMenu", g.caption);
        auto* frame = new QGroupBox(caption, central);
        frame->setObjectName(g.frame);
        // Some captions end in a blank that a screen reader would read out.
        frame->setAccessibleName(caption.trimmed());
        auto* box = new QVBoxLayout(frame);
        box->setSpacing(4);
        auto* picture = new QToolButton(frame);
        picture->setObjectName(QString("picIcon%1").arg(k));
        picture->setIcon(QIcon(GroupPicture(static_cast<int>(k), dpr)));
        picture->setIconSize(QSize(48, 48));
        picture->setAutoRaise(true);
        //: %1 the group's caption.
        picture->setToolTip(tr("A random game of \"%1\"").arg(caption.trimmed()));
        picture->setAccessibleName(picture->toolTip());
        picture->setFocusPolicy(Qt::StrongFocus);
        QList<QAbstractButton*> entries{picture};
        connect(picture, &QToolButton::clicked, this,
                [this, k] { OpenRandomOfGroup(static_cast<int>(k)); });
        box->addWidget(picture, 0, Qt::AlignHCenter);
        for (int game : GroupGames(static_cast<int>(k))) {
            auto* button = new QPushButton(ButtonCaption(game), frame);
            button->setObjectName(QString("cmdGame%1").arg(game - 1));
            button->setMinimumWidth(150);
            connect(button, &QPushButton::clicked, this, [this, game] { OpenGame(game); });
            box->addWidget(button);
            entries.append(button);
        }
        keys->AddGroup(entries);
        box->addStretch(1);
        grid->addWidget(frame, static_cast<int>(k / 3), static_cast<int>(k % 3));
    }

    auto* side = new QVBoxLayout;
    lblPlayers_ = new QLabel(tr("Players:"), central);
    lblPlayers_->setObjectName("lblPlayers");
    boxPlayers_ = new QListWidget(central);
    boxPlayers_->setObjectName("boxPlayers");
    boxPlayers_->setAccessibleName(tr("Players"));
    boxPlayers_->setMinimumWidth(150);
    boxPlayers_->setMaximumWidth(190);
    // Every entry is one line of text; without this a long list measures each name before the
    // window first paints.
    boxPlayers_->setUniformItemSizes(true);
    // Also a choice made with the arrow keys: the highlighted name is always the current player.
    connect(boxPlayers_, &QListWidget::itemSelectionChanged, this, [this] { PlayerClicked(); });
    auto* help = new QToolButton(central);
    help->setObjectName("picIcon6");
    help->setIcon(QIcon(GroupPicture(6, dpr)));
    help->setIconSize(QSize(48, 48));
    help->setAutoRaise(true);
    help->setToolTip(tr("Help"));
    help->setAccessibleName(help->toolTip());
    help->setFocusPolicy(Qt::StrongFocus);
    connect(help, &QToolButton::clicked, this, [this] { OpenHelp(0); });
    auto* about = new QToolButton(central);
    about->setObjectName("picIcon7");
    about->setIcon(QIcon(GroupPicture(7, dpr)));
    about->setIconSize(QSize(48, 48));
    about->setAutoRaise(true);
    about->setToolTip(tr("About Cardwright"));
    about->setAccessibleName(about->toolTip());
    about->setFocusPolicy(Qt::StrongFocus);
    connect(about, &QToolButton::clicked, this, [this] { ShowAbout(this); });
    auto* pictures = new QHBoxLayout;
    pictures->addWidget(help);
    pictures->addWidget(about);
    auto* exit = new QPushButton(tr("E&xit"), central);
    exit->setObjectName("cmdExit");
    connect(exit, &QPushButton::clicked, this, [this] { close(); });
    side->addWidget(lblPlayers_);
    side->addWidget(boxPlayers_, 1);
    side->addLayout(pictures);
    side->addWidget(exit);
    grid->addLayout(side, 0, 3, 2, 1);
    keys->ChainTabOrder({boxPlayers_, help, about, exit});
    grid->setColumnStretch(3, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("gamemenuScroll");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(central);
    setCentralWidget(scroll);
}

// The window takes the desktop's colour and the frames the selection colours, as a player's
// colour scheme sets them.
void GameMenu::ApplyColors() {
    QPalette system = QGuiApplication::palette();
    QWidget* client = findChild<QWidget*>("gamemenuClient");
    client->setAutoFillBackground(true);
    QPalette back = client->palette();
    back.setColor(QPalette::Window, system.color(QPalette::Dark));
    client->setPalette(back);
    for (const Group& g : Groups()) {
        auto* frame = findChild<QGroupBox*>(g.frame);
        frame->setAutoFillBackground(true);
        QPalette p = frame->palette();
        p.setColor(QPalette::Window, system.color(QPalette::Highlight));
        p.setColor(QPalette::WindowText, system.color(QPalette::HighlightedText));
        frame->setPalette(p);
    }
    QPalette label = lblPlayers_->palette();
    label.setColor(QPalette::WindowText, system.color(QPalette::WindowText));
    lblPlayers_->setPalette(label);
}

void GameMenu::FillPlayers() {
    // Refilling the box is no choice of a player.
    const QSignalBlocker quiet(boxPlayers_);
    boxPlayers_->clear();
    // One insertion for the whole list: a long list would otherwise be laid out once per name.
    QStringList names;
    names.reserve(app_.players.PlayerCount());
    for (const std::string& name : app_.players.PlayerNames)
        names.append(QString::fromStdString(name));
    boxPlayers_->addItems(names);
    int current = app_.players.CurrentPlayer - 1;
    if (current >= 0 && current < boxPlayers_->count()) boxPlayers_->setCurrentRow(current);
    SyncPlayerChecks();
}

void GameMenu::SyncPlayerChecks() {
    if (!built_) return;
    mnuStats_->setChecked(app_.players.CurrentStats());
    mnuSaving_->setChecked(app_.players.CurrentSaving());
}

void GameMenu::PlayerClicked() {
    int index = boxPlayers_->currentRow();
    if (index < 0 || boxPlayers_->selectedItems().isEmpty()) return;
    int before = app_.players.CurrentPlayer;
    ChoosePlayer(app_.players, index);
    if (app_.players.CurrentPlayer != before) {
        PlayerChanged();
        StorePlayers();
    }
    SyncPlayerChecks();
    WarnIfKeysNotStored();
}

// Said once per player and run, so that a player who cannot keep options learns it without
// being told again at every choice.
void GameMenu::WarnIfKeysNotStored() {
    const std::string name = app_.players.CurrentName();
    if (PlayerKeysStored(name) || !warnedPlayers_.insert(name).second) return;
    //: %1 the player's name.
    const QString text =
        tr("The options, statistics and saved games of player \"%1\" cannot be stored, because "
           "the settings file cannot form keys from that name.  Add the player again under "
           "another name to keep them.")
            .arg(QString::fromStdString(name));
    dialogs_.ShowMessage(text.toStdString(), "Cardwright", Icon::Exclamation, Buttons::Ok);
}

void GameMenu::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // After the window is up, so that the box has it to stand on.
    QTimer::singleShot(0, this, [this] {
        if (isVisible()) WarnIfKeysNotStored();
    });
}

// The players and their switches reach the disk as soon as they change, not only at exit, so
// that a crash or a second program on the same folder cannot lose them.
void GameMenu::StorePlayers() {
    SavePlayers(app_.players, app_.settings);
}

// Table colours belong to a player: another player starts from the built-in ones, and their
// own are read as their games open.
void GameMenu::PlayerChanged() {
    app_.backColors = DefaultBackColors();
}

void GameMenu::AddPlayer() {
    int before = app_.players.PlayerCount();
    cw::AddPlayer(app_.players, dialogs_);
    if (app_.players.PlayerCount() == before) return;
    StorePlayers();
    if (before == 0) {
        // The unnamed player gives way to the first named one, who is now the current player.
        PlayerChanged();
        FillPlayers();
        return;
    }
    boxPlayers_->addItem(QString::fromStdString(app_.players.PlayerNames.back()));
}

void GameMenu::DeletePlayer() {
    const std::string folder = app_.dataFolder;
    Players& players = app_.players;
    auto deleteSaved = [this, &players, folder](int position) {
        DeleteSavedGames(app_.settings, folder,
                         players.PlayerNames[static_cast<size_t>(position - 1)], position,
                         GameNames());
    };
    FileWriter* writer = app_.settings.Writer();
    auto renameSaved = [folder, writer](int from, int to) {
        RenameSavedGames(folder, from, to, GameCount, writer);
    };
    if (cw::DeletePlayer(players, app_.settings, dialogs_, deleteSaved, renameSaved))
        PlayerChanged();
    FillPlayers();
}

void GameMenu::ToggleStats() {
    app_.players.SetCurrentStats(!app_.players.CurrentStats());
    StorePlayers();
    SyncPlayerChecks();
}

void GameMenu::ToggleSaving() {
    Players& players = app_.players;
    if (!players.CurrentSaving()) {
        players.SetCurrentSaving(true);
    } else if (ConfirmSavingOff(dialogs_, players.CurrentName())) {
        const std::vector<std::string>& names = GameNames();
        DeleteSavedGames(app_.settings, app_.dataFolder, players.CurrentName(),
                         players.SavedGamePosition(), names);
        players.SetCurrentSaving(false);
    }
    StorePlayers();
    SyncPlayerChecks();
}

void GameMenu::OpenHelp(int topic) {
    cw::OpenHelp(this, helpFile_, topic);
}

void GameMenu::ShowAbout(QWidget* parent) {
    ShowAboutBox(app_.lastFaceUpOffset, parent);
}

// The dialog shows the current player's stored colours, the built-in ones where none is stored.
void GameMenu::ShowBackColor() {
    const std::string player = app_.players.CurrentName();
    for (const GameRecord& g : Games())
        ReadTableColour(app_.settings, player, g.number, app_.backColors);
    Backgrnd dialog(app_.backColors, app_.settings, player, GameNames(), this);
    dialog.exec();
}

void GameMenu::ShowStatistics(GameForm& form) {
    const Table& t = form.session().table;
    StatisticsDialog dialog(app_.settings, app_.players.CurrentName(), t.GameSection, &form);
    dialog.exec();
}

bool GameMenu::OpenGame(int number, std::optional<uint32_t> deal) {
    if (table_) return false;
    auto* form = new GameForm(app_, helpFile_);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->showAbout = [this](QWidget* parent) { ShowAbout(parent); };
    form->showStatistics = [this](GameForm& table) { ShowStatistics(table); };
    table_ = form;
    connect(form, &GameForm::closed, this, [this] {
        if (!closing_) {
            SyncPlayerChecks();
            show();
        }
        emit tableClosed();
    });
    if (tableOpened) tableOpened(*form);
    if (!form->OpenGame(number, deal)) {
        form->deleteLater();
        table_ = nullptr;
        return false;
    }
    hide();
    return true;
}

void GameMenu::OpenRandomGame() {
    app_.random.SeedFromClock();
    OpenGame(static_cast<int>(GameCount * app_.random.Next() + 1));
}

void GameMenu::OpenRandomOfGroup(int group) {
    const std::vector<int>& games = GroupGames(group);
    if (games.empty()) return;
    int r = static_cast<int>(app_.random.Next() * static_cast<double>(games.size()) + 1);
    OpenGame(games[static_cast<size_t>(r - 1)]);
}

void GameMenu::closeEvent(QCloseEvent* event) {
    closing_ = true;
    if (table_) table_->close();
    SavePlayers(app_.players, app_.settings);
    event->accept();
}

}  // namespace cw
