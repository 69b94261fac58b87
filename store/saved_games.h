#pragma once

#include <span>
#include <string>

#include "core/table.h"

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
// key player name + "DealNumber" holds the saved game's deal number and the CRC-32 of the file
// ("12345,1a2b3c4d"); a number whose checksum does not match the file is not believed.

// Writes the marker -1, then the file atomically, then the deal number key (removed when the
// table's number is not known). When the file cannot be written the marker
// becomes 0 again and false is returned; no message is shown.
bool SaveGame(Table& t, SettingsFile& settings, const std::string& folder,
              const std::string& playerName, int playerPosition);

// Hands text (t's position as WriteSavedGameText gives it) to the settings file's writer as the
// saved game, then the marker and the deal number key that vouches for text, in one replacement
// of the settings file. False without a writer or when the writer has failed.
bool SaveGameText(const Table& t, SettingsFile& settings, const std::string& folder,
                  const std::string& playerName, int playerPosition, const std::string& text);

// True when the player's saved game of t's game was restored; its DealNumber is then the
// stored one, or NoDealNumber. A missing or damaged file leaves the table empty (see
// ReadSavedGameText) and the marker unchanged.
bool LoadSavedGame(Table& t, SettingsFile& settings, const std::string& folder,
                   const std::string& playerName, int playerPosition);

// Whether a saved game of t's game is marked for the player, as LoadSavedGame would try it.
bool HasSavedGame(const Table& t, const SettingsFile& settings, const std::string& playerName);

// Marker 0, the deal number key removed and the file deleted; a missing file is fine.
void ForgetSavedGame(Table& t, SettingsFile& settings, const std::string& folder,
                     const std::string& playerName, int playerPosition);

// The deal number that a deal number key's value vouches for in this saved-game text.
uint32_t VouchedDealNumber(const std::string& keyValue, const std::string& savedText);
std::string DealNumberKeyValue(uint32_t number, const std::string& savedText);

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
