#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/phrase.h"
#include "store/player_keys.h"

namespace cw {

class Host;
class SettingsFile;

// The player list. Positions are 1-based, as saved-game file names use them.
struct Players {
    std::vector<std::string> PlayerNames;
    std::vector<bool> PlayerSaving;
    std::vector<bool> PlayerStats;
    int CurrentPlayer = 1;
    // Flags of the unnamed, uncounted player used when the first name was refused.
    bool UnnamedSaving = true;
    bool UnnamedStats = true;

    int PlayerCount() const { return static_cast<int>(PlayerNames.size()); }
    // The current player's name; "" for the unnamed player.
    std::string CurrentName() const;
    // The position that names the current player's saved games: 0 for the unnamed player, so
    // that its games never become those of a later first player.
    int SavedGamePosition() const { return PlayerNames.empty() ? 0 : CurrentPlayer; }
    bool CurrentSaving() const;
    bool CurrentStats() const;
    void SetCurrentSaving(bool on);
    void SetCurrentStats(bool on);
};

// Reads the list from the settings file; with no player stored, asks for the first one.
void LoadPlayers(Players& players, SettingsFile& settings, Host& host);
// False when a write failed (the program is then ending).
bool SavePlayers(const Players& players, SettingsFile& settings);
// Reads the Game Saving and Game Statistics flags of the player at that position (of the unnamed
// player when there is none), on when missing.
void ReadPlayerFlags(Players& players, const SettingsFile& settings, int position);
// Asks for a name and appends the player; refused names are explained and asked again. False
// when the box was left empty or cancelled. The current player does not change.
bool AddPlayer(Players& players, Host& host);
// boxIndex is the players box entry, 0 for the first player, -1 for no selection.
void ChoosePlayer(Players& players, int boxIndex);

using DeleteSavedGamesFn = std::function<void(int position)>;
using RenameSavedGamesFn = std::function<void(int from, int to)>;

// Deletes the current player after asking: its saved games, its keys, its place in the list (the
// later players move down, their saved games renamed with them). False when a write failed.
bool DeletePlayer(Players& players, SettingsFile& settings, Host& host,
                  const DeleteSavedGamesFn& deleteSavedGames,
                  const RenameSavedGamesFn& renameSavedGames);
// Removes every per-player key of the player at that position from every section, through the
// temporary file "Tempini.ini". False when the file could not be replaced.
bool RemovePlayerKeys(const Players& players, SettingsFile& settings, int position);

// Why a typed name cannot be a player's name (its keys or its stored value would not read back),
// or "" when it can.
std::string PlayerNameProblem(std::string_view typed);
Phrase PlayerNameProblemPhrase(std::string_view typed);
// The name kept for what was typed: blanks around it are dropped, since the file drops them.
std::string CleanPlayerName(std::string_view typed);

// The value of a "Player" n key that reads back as the name: quoted where the reader would drop
// blanks, a pair of quotes or a last CR.
std::string StoredPlayerName(std::string_view name);

}  // namespace cw
