#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "core/host.h"
#include "session/session.h"
#include "session/view_options.h"
#include "session/window_placement.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace cw {

class ProgressSaver;
class StatusLine;
class TableScaler;
class TableToolBar;
class SolverAssist;
class TableMotion;
class TableInput;
class TableKeyboard;
class TableView;
enum class InputKind;

// The window in which one game is played: the card table, its menus and the redeal button.
class GameForm : public QMainWindow, public Host {
    Q_OBJECT

public:
    GameForm(AppContext& app, QString helpFile, QWidget* parent = nullptr);
    ~GameForm() override;

    // Opens game `number`: set-up, options, placement, then shows the window and deals (deal
    // `deal` when given). False when the table could not open (the window is then closed again).
    bool OpenGame(int number, std::optional<uint32_t> deal = std::nullopt);

    Session& session() { return session_; }
    TableView* view() const { return view_; }
    TableToolBar* toolBar() const { return toolBar_; }
    StatusLine* statusLine() const { return statusLine_; }
    TableScaler& scaler() { return *scaler_; }
    const ViewOptions& viewOptions() const { return viewOptions_; }
    // Moving cards, drop-target marks and the win's celebration; input calls its FinishAll.
    TableMotion& motion() const { return *motion_; }
    TableKeyboard* keyboard() const { return keyboard_; }
    ProgressSaver* progressSaver() const { return saver_; }
    QAction* action(const QString& objectName) const;
    SolverAssist* solverAssist() const { return assist_; }
    // The solver's verdict on the position ("Winnable", "Searching…", ...), empty when not shown.
    void SetVerdictText(const QString& text);

    // Host
    Answer ShowMessage(const std::string& text, const std::string& title, Icon icon,
                       Buttons buttons) override;
    Answer ShowPhrase(const Phrase& text, const std::string& title, Icon icon,
                      Buttons buttons) override;
    std::optional<std::string> AskText(const std::string& prompt,
                                       const std::string& title) override;
    Size TableSize() const override;
    Size ScreenSize() const override;
    void SizeTable(int width, int height) override;
    void RequestRepaint() override;
    void MenuChanged() override;
    void CloseTable() override;
    void OpenHelp(int topic) override;
    void Quit() override;
    void CelebrateWin() override;

    // Shown by the statistics entry; the program's dialogs arrive through these.
    std::function<void(GameForm&)> showStatistics;
    std::function<void(QWidget*)> showAbout;
    // Replaces the screen's size in the screen checks (for a narrower screen than the one in use).
    std::optional<Size> screenOverride;
    // Replaces the screen's available area in the window's placement.
    std::optional<ScreenArea> areaOverride;

    // Twips per pixel of this screen.
    static int TwipsPerPixelX(const QWidget* w);
    static int TwipsPerPixelY(const QWidget* w);

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildMenus();
    QAction* AddAction(QMenu* menu, const char* name, const QString& caption,
                       std::function<void()> handler);
    QAction* AddAction(QMenu* menu, const char* name, const QString& caption,
                       std::function<void()> handler, InputKind kind);
    void SyncMenus();
    void AfterInput();
    // Every box of a game opens over the table as it finally lies: what is in flight lands and
    // the position is painted.
    void ShowPositionBeforeBox();
    void ApplyPlacement();
    Placement CurrentPlacement() const;
    void ApplyBackColor();
    void BuildViewMenu(QMenu* options);
    void ApplyViewOptions();
    void SetViewOption(bool ViewOptions::*option, bool on);
    void UpdateStatus();
    void RunClock();
    void PlaceReDeal();
    ScreenArea Area() const;
    // The height of the toolbar and status line as shown: the stored window size leaves them out.
    int BarsHeight() const;
    // What the window's size depends on besides the stored keys.
    TableWindowSetting WindowSetting() const;
    // Keeps the window from being made so small that the table could not be seen whole.
    void UpdateMinimumSize();

    AppContext& app_;
    Session session_;
    QString helpFile_;
    TableView* view_ = nullptr;
    TableMotion* motion_ = nullptr;
    TableKeyboard* keyboard_ = nullptr;
    ProgressSaver* saver_ = nullptr;
    QPushButton* cmdReDeal_ = nullptr;
    TableToolBar* toolBar_ = nullptr;
    StatusLine* statusLine_ = nullptr;
    std::unique_ptr<TableScaler> scaler_;
    // Every input of the window passes through it.
    std::unique_ptr<TableInput> input_;
    ViewOptions viewOptions_;
    unsigned fittedDeal_ = 0;
    QAction* mnuScale_ = nullptr;
    QAction* mnuToolbar_ = nullptr;
    QAction* mnuStatusLine_ = nullptr;
    QTimer timer1_;
    bool closedDown_ = false;
    bool syncing_ = false;
    // The game was won: the next box is the win's, and the celebration runs behind it.
    bool celebrateBehindBox_ = false;

    QAction* mnuUndo_ = nullptr;
    QAction* mnuRedo_ = nullptr;
    std::array<QAction*, 6> mnuBacks_{};
    QAction* mnuSave_ = nullptr;
    QAction* mnuStatistics_ = nullptr;
    QAction* mnuKing_ = nullptr;
    QAction* mnuAuto_ = nullptr;
    QMenu* mnuRules_ = nullptr;
    std::array<QAction*, 2> mnuRuleType_{};
    QMenu* mnuTrunk_ = nullptr;
    std::array<QAction*, 5> mnuCards_{};
    QMenu* mnuShuffles_ = nullptr;
    QAction* mnuShowVerdict_ = nullptr;
    QAction* mnuWinnableOnly_ = nullptr;
    bool winnableOnly_ = false;
    SolverAssist* assist_ = nullptr;
    bool showVerdict_ = false;
    std::array<QAction*, 3> mnuShuf_{};
    QAction* mnuAnimations_ = nullptr;
    QAction* mnuDropTargets_ = nullptr;
};

}  // namespace cw
