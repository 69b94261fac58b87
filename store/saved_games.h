#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "core/table.h"
#include "store/saved_game_values.h"

namespace cw {

class FileWriter;
class Host;
class SettingsFile;

// Redeals a game can count: the "MaxShuffles" option goes up to 2, and Duke allows 2.
constexpr int MaxRedealsDone = 2;
// Longest move log a saved game may hold; anything longer is taken for damage.
constexpr int MaxSavedLogLength = 1000000;

// folder / "P<position>G<game>.cwg".
std::string SavedGamePath(const std::string& folder, int playerPosition, int gameNumber);

// The position, both move logs and RedealsDone as text, one record per line ending in CR LF.
// The library's face-up and covered flags are written as 1/0 (the library's own values), the
// pile flag AutoSource as -1/0; the reader takes 1 and -1 as true for all of them.
std::string WriteSavedGameText(const Table& t);

// Restores a position written by WriteSavedGameText into a table whose game has been set up
// (PileTotal is the game's own). Everything is checked before the table is touched; on any
// damage the table is left empty (library reset, piles emptied, logs emptied, Undo and Redo
// disabled) and false is returned. Covered flags are recomputed from the pile order.
bool ReadSavedGameText(Table& t, const std::string& text);

// Empties the table the way a failed restore leaves it, keeping the game's pile count.
void ClearRestoredPosition(Table& t);

// The marker of a saved game is the key player name + "Save" in t.GameSection. Beside it, the
// keys player name + "DealNumber" and + "GameTime" hold the saved game's deal number and time,
// each vouched for by the saved game's history (saved_game_values.h).

// How one save goes along with what the disk holds already.
struct SaveContext {
    // The saved-game file this save replaces, as the last save or the restore left it; null or
    // not known where there is none, or it belongs to no known game.
    const SavedGameState* replaced = nullptr;
    // The time to keep with the saved game: written when due, and otherwise only where the
    // stored one would not vouch for the new file.
    std::optional<long long> seconds;
    bool timeDue = false;
    // More keys for the same replacement of the settings file (options, window placement).
    std::function<bool()> otherKeys;
};

// Saves t's position (text, as WriteSavedGameText gives it) with the marker and the keys that
// vouch for it, through the settings file's writer when it has one. Keys that still vouch are
// not written again, so that a move rewrites the saved game alone. Where the file replaced
// belongs to the same game (a redeal that cleared the history, Undo), the settings file goes
// first, with keys that vouch for both files; for a new game the saved game goes first. A kill
// between the two then leaves keys that vouch for the file on the disk. saved, when given,
// receives what the new file holds. False when a write failed or the player's keys are not
// stored; where the file cannot be written here, the marker becomes 0 again.
bool SaveGameText(const Table& t, SettingsFile& settings, const std::string& folder,
                  const std::string& playerName, int playerPosition, const std::string& text,
                  const SaveContext& context = {}, SavedGameState* saved = nullptr);
bool SaveGame(Table& t, SettingsFile& settings, const std::string& folder,
              const std::string& playerName, int playerPosition);

// True when the player's saved game of t's game was restored; its DealNumber is then the
// stored one, or NoDealNumber. A missing or damaged file leaves the table empty (see
// ReadSavedGameText) and the marker unchanged. restored, when given, receives what the file
// holds.
bool LoadSavedGame(Table& t, SettingsFile& settings, const std::string& folder,
                   const std::string& playerName, int playerPosition,
                   SavedGameState* restored = nullptr);

// Whether a saved game of t's game is marked for the player, as LoadSavedGame would try it.
bool HasSavedGame(const Table& t, const SettingsFile& settings, const std::string& playerName);

// Marker 0, the deal number key removed and the file deleted; a missing file is fine.
void ForgetSavedGame(Table& t, SettingsFile& settings, const std::string& folder,
                     const std::string& playerName, int playerPosition);

// What a saved-game text holds, read with a table set up for its game (the table is left as
// ReadSavedGameText leaves it); not known for a damaged text.
SavedGameState StateOfSavedText(Table& t, const std::string& text);

// Forgets the player's saved games in every game; gameNames[g - 1] is the section of game g.
void DeleteSavedGames(SettingsFile& settings, const std::string& folder,
                      const std::string& playerName, int playerPosition,
                      std::span<const std::string> gameNames);

// Moves a player's saved-game files to a new position, for the players that move down when an
// earlier one is deleted. A file at the new position with no counterpart is removed, so that
// no stale position can be taken for this player's.
void RenameSavedGames(const std::string& folder, int fromPosition, int toPosition,
                      int gameCount = 30, FileWriter* writer = nullptr);

// Asks before Game Saving is turned off; true for Yes.
bool ConfirmSavingOff(Host& host, const std::string& playerName);

// At table close: an unfinished game is saved, an ended one forgotten.
void StoreOnClose(Table& t, SettingsFile& settings, const std::string& folder,
                  const std::string& playerName, int playerPosition, CloseReason reason);

}  // namespace cw
