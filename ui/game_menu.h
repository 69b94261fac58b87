#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "session/session.h"
#include "ui/dialog_host.h"

class QAction;
class QLabel;
class QListWidget;
class QPushButton;

namespace cw {

class GameForm;

// The selection window: one button per game in six groups, the players, and the menus.
class GameMenu : public QMainWindow {
    Q_OBJECT

public:
    GameMenu(AppContext& app, QString helpFile, QWidget* parent = nullptr);
    ~GameMenu() override;

    // Opens game `number`'s table (on deal `deal` when given) and hides this window while it
    // is open.
    bool OpenGame(int number, std::optional<uint32_t> deal = std::nullopt);
    // Opens a random game of group k (0..5) as its picture does.
    void OpenRandomOfGroup(int group);
    void OpenRandomGame();

    GameForm* table() const { return table_; }
    QListWidget* players() const { return boxPlayers_; }
    QAction* action(const QString& objectName) const;
    // The games of group k in the order the random choice uses.
    static const std::vector<int>& GroupGames(int group);

    void setVisible(bool visible) override;

    // Called before a table opens, so tests can see it.
    std::function<void(GameForm&)> tableOpened;

signals:
    void tableClosed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Build();
    void BuildMenus();
    void BuildGroups();
    void ApplyColors();
    void FillPlayers();
    void SyncPlayerChecks();
    void PlayerClicked();
    void AddPlayer();
    void DeletePlayer();
    void ToggleStats();
    void ToggleSaving();
    void OpenHelp(int topic);
    void ShowAbout(QWidget* parent);
    void ShowBackColor();
    void ShowStatistics(GameForm& form);
    void PlayerChanged();
    void WarnIfKeysNotStored();
    void StorePlayers();

    AppContext& app_;
    QString helpFile_;
    DialogHost dialogs_;
    QPointer<GameForm> table_;
    QListWidget* boxPlayers_ = nullptr;
    QLabel* lblPlayers_ = nullptr;
    QAction* mnuStats_ = nullptr;
    QAction* mnuSaving_ = nullptr;
    bool closing_ = false;
    bool built_ = false;
    std::set<std::string> warnedPlayers_;
};

// The small picture of group k (0..5), of help (6) and of the about box (7).
QPixmap GroupPicture(int index, qreal dpr);

}  // namespace cw
