/*
 * Carries out the reads and writes behind the per-player accessors and looks after the values tied
 * to a saved game. A PlayerSetting first asks PlayerKeysStored, then builds the key with PlayerKey
 * and calls Read or Write of its kind here, which passes it on to SettingsFile. The game time is
 * handled by its own two functions, because its text is tied to the state of the saved game file.
 */
#include "store/player_keys.h"

#include "store/saved_game_values.h"
#include "store/settings.h"

namespace cw {

// No separator is put between the two: "Ann" and "Wins" make "AnnWins", and the unnamed player's
// key is the bare suffix.
std::string PlayerKey(std::string_view player, std::string_view suffix) {
    std::string key;
    key.reserve(player.size() + suffix.size());
    key.append(player).append(suffix);
    return key;
}

namespace keyvalue {

bool Flag::Read(const SettingsFile& s, const std::string& section, const std::string& key,
                bool fallback) {
    // The fallback goes in as a number, so a missing key passes through the same test as a stored
    // one.
    return s.ReadInt16(section, key, fallback ? -1 : 0) != 0;
}

bool Flag::Write(SettingsFile& s, const std::string& section, const std::string& key, bool on) {
    return s.WriteFlag(section, key, on);
}

bool Marker::Read(const SettingsFile& s, const std::string& section, const std::string& key,
                  bool fallback) {
    // Stricter than Flag: a stored 1 is on for a Flag but marks nothing here.
    return s.ReadInt16(section, key, fallback ? -1 : 0) == -1;
}

bool Marker::Write(SettingsFile& s, const std::string& section, const std::string& key, bool on) {
    return s.WriteFlag(section, key, on);
}

int Short::Read(const SettingsFile& s, const std::string& section, const std::string& key,
                int fallback) {
    return s.ReadInt16(section, key, fallback);
}

bool Short::Write(SettingsFile& s, const std::string& section, const std::string& key, int value) {
    return s.WriteInt(section, key, value);
}

int32_t Count::Read(const SettingsFile& s, const std::string& section, const std::string& key,
                    int32_t fallback) {
    return s.ReadInt32(section, key, fallback);
}

bool Count::Write(SettingsFile& s, const std::string& section, const std::string& key,
                  int32_t value) {
    return s.WriteInt(section, key, value);
}

uint32_t Colour::Read(const SettingsFile& s, const std::string& section, const std::string& key,
                      uint32_t fallback) {
    return static_cast<uint32_t>(s.ReadInt32(section, key, static_cast<int32_t>(fallback)));
}

bool Colour::Write(SettingsFile& s, const std::string& section, const std::string& key,
                   uint32_t value) {
    // The cast keeps the bits: 0xFF000000 is written as -16777216, and Read casts it back.
    return s.WriteInt(section, key, static_cast<int32_t>(value));
}

std::string Text::Read(const SettingsFile& s, const std::string& section, const std::string& key,
                       const std::string& fallback) {
    return s.ReadSetting(section, key, fallback);
}

bool Text::Write(SettingsFile& s, const std::string& section, const std::string& key,
                 const std::string& value) {
    return s.WriteSetting(section, key, value);
}

}  // namespace keyvalue

namespace keys {

// The match is exact, case included. The pointer leads to a constant that lives as long as the
// program. A new option must be added to this list too, or its name gives null.
const GameOptionKey* GameOption(std::string_view name) {
    for (const GameOptionKey* option : {&AutoPlay, &KingOnly, &RuleType, &NumTrunk, &MaxShuffles})
        if (option->suffix == name) return option;
    return nullptr;
}

}  // namespace keys

// For a player whose keys are not stored the settings are not asked at all; otherwise
// VouchedGameTime decides from the text and the file's state.
std::optional<long long> ReadGameTime(const SettingsFile& settings, const std::string& section,
                                      std::string_view player, const SavedGameState& file) {
    if (!PlayerKeysStored(player)) return std::nullopt;
    return VouchedGameTime(settings.ReadSetting(section, keys::GameTime.Key(player), ""), file);
}

bool WriteGameTime(SettingsFile& settings, const std::string& section, std::string_view player,
                   long long seconds, const SavedGameState& file) {
    // True means that nothing failed, not that a time was written. An unknown file has no move
    // count or start to tie the time to.
    if (!PlayerKeysStored(player) || !file.known) return true;
    return settings.WriteSetting(
        section, keys::GameTime.Key(player),
        GameTimeKeyText(seconds, file.history.moves, file.history.start, std::nullopt));
}

// Goes by SavedGameSuffixes, so a new value that must vanish with the saved game has to be listed
// there.
void ForgetSavedGameValues(SettingsFile& settings, const std::string& section,
                           const std::string& playerName) {
    for (std::string_view s : SavedGameSuffixes)
        settings.DeleteSettingKey(section, PlayerKey(playerName, std::string(s)));
}

}  // namespace cw
