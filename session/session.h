#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/table.h"

namespace cw {

class SettingsFile;
struct Players;

constexpr int GameSlots = 31;  // games 1..30; entry 0 unused

// What every table of one program run shares.
struct AppContext {
    SettingsFile& settings;
    Players& players;
    RandomSource& random;
    // Folder of the saved games (the settings file's folder).
    std::string dataFolder;
    // Table colour per game for the current player, red in the low byte.
    std::array<uint32_t, GameSlots> backColors{};
    bool libraryPending = true;
    // FaceUpOffset of the last game set up; the about box fans its cards by it.
    int lastFaceUpOffset = 0;
};

// The fifteen default table colours, shared by the games as the background dialog lists them.
std::array<uint32_t, GameSlots> DefaultBackColors();

// Window placement in twips, as the settings file keeps it.
struct Placement {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int state = 0;  // 2 = maximised
};

// The life of one game table: opening, deals, wins and losses, options, closing.
class Session : public TableEvents {
public:
    Session(Host& host, AppContext& app);

    Table table;

    // Everything up to showing the table; false when the table must not open (the library
    // would not start or the screen is too small), with CloseReason NotOpened.
    bool OpenTable(int gameNumber);
    void NewGame() override;
    void Restart();
    void MenuNewGame();
    void GameWon() override;
    void GameLost() override;
    bool ConfirmResign() override;
    void Resign() override;
    bool RestoreSavedGame() override;
    bool ConfirmRuleChange();
    // The close-down: options, the card back and placement, then the unfinished game saved
    // or counted. Stops where a settings write fails.
    void CloseDown(const Placement* placement);
    void RedrawTable();

    // Game options and their menus.
    void LoadGameOptions();
    bool SaveGameOptions();
    void ToggleAutoPlay();
    void ToggleKingOnly();
    void ChooseBack(int index);
    void ChooseTrunk(int index);
    void ChooseShuffles(int index);
    void ChooseRuleType(int index);
    void ToggleSaving();
    // The current player's view switches, kept in "Global" and on when missing; their check
    // marks in the menu state are what the window follows.
    void ReadViewOptions();
    void ToggleAnimations();
    void ToggleDropTargets();

    uint32_t BackColor() const;
    std::string PlayerName() const;
    AppContext& App() { return app_; }

private:
    void CountWin();
    void CountLoss();
    void ForgetSavedGame();
    void SaveGame();
    void ReadCardBack();
    void Announce(const std::string& text, const std::string& title, Icon icon);
    void SyncOptionMenus();
    void MenuChanged() { table.host.MenuChanged(); }

    AppContext& app_;
};

}  // namespace cw
