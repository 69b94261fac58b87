#pragma once

#include <QColor>
#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "session/session.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace cw {

class SettingsFile;

// The table colour chooser: one colour per game for the current player. Only the game shown
// when OK is pressed is stored; a change left behind by selecting another game is dropped.
class Backgrnd : public QDialog {
    Q_OBJECT
public:
    // backColors[1..GameCount] are the current player's table colours (0x00BBGGRR); gameNames[g -
    // 1] is game g's name and settings section.
    Backgrnd(std::array<uint32_t, GameSlots>& backColors, SettingsFile& settings,
             std::string playerName, std::vector<std::string> gameNames, QWidget* parent = nullptr);

    // Asks for a colour; nullopt when the player cancels. Replaceable so that the dialog can be
    // driven without the system's chooser.
    std::function<std::optional<QColor>(QColor initial, QWidget* parent)> chooseColor;

    // The game shown (1..30), 0 when the selected entry names no known game.
    int ShownGame() const { return shownGame_; }
    QColor SwatchColor() const { return swatch_; }

private:
    void ShowSelectedGame();
    void SetSwatch(QColor color);
    void ChangeColor();
    void StoreAndClose();

    std::array<uint32_t, GameSlots>& backColors_;
    SettingsFile& settings_;
    std::string playerName_;
    std::vector<std::string> gameNames_;
    int shownGame_ = 0;
    QColor swatch_;

    QListWidget* lstGames_;
    QLabel* lblCurrentName_;
    QLabel* lblColor_;
    QPushButton* cmdChange_;
    QPushButton* cmdOK_;
    QPushButton* cmdCancel_;
};

}  // namespace cw
