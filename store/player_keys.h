#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cw {

class SettingsFile;
struct SavedGameState;

// Whether the player's own keys (its switches, options, counts, colours and saved-game markers)
// are kept in the settings file. A hand-edited name that would be refused when typed cannot form
// keys that read back as its own; such a player keeps them in memory only. The unnamed player's
// keys carry no name and are kept.
bool PlayerKeysStored(std::string_view name);

// Per-player keys are the player's name directly followed by the suffix. Outside the store a
// key is reached only through the accessors below, so that its kind, section and default are
// written once.
std::string PlayerKey(std::string_view player, std::string_view suffix);

// How each kind of value is read and written. Reads take the value to give when the key is
// missing; numbers follow the settings file's reading rule.
namespace keyvalue {

// -1 is on and 0 off; any other number reads as on.
struct Flag {
    using Type = bool;
    static bool Read(const SettingsFile& s, const std::string& section, const std::string& key,
                     bool fallback);
    static bool Write(SettingsFile& s, const std::string& section, const std::string& key, bool on);
};

// Set only when it holds -1: anything else marks nothing.
struct Marker {
    using Type = bool;
    static bool Read(const SettingsFile& s, const std::string& section, const std::string& key,
                     bool fallback);
    static bool Write(SettingsFile& s, const std::string& section, const std::string& key, bool on);
};

// A 16-bit number, as the options are read.
struct Short {
    using Type = int;
    static int Read(const SettingsFile& s, const std::string& section, const std::string& key,
                    int fallback);
    static bool Write(SettingsFile& s, const std::string& section, const std::string& key,
                      int value);
};

// A 32-bit count.
struct Count {
    using Type = int32_t;
    static int32_t Read(const SettingsFile& s, const std::string& section, const std::string& key,
                        int32_t fallback);
    static bool Write(SettingsFile& s, const std::string& section, const std::string& key,
                      int32_t value);
};

// A colour 0x00BBGGRR, stored as the signed 32-bit number it reads as, so that a stored value
// with the top bit set reads back unchanged.
struct Colour {
    using Type = uint32_t;
    static uint32_t Read(const SettingsFile& s, const std::string& section, const std::string& key,
                         uint32_t fallback);
    static bool Write(SettingsFile& s, const std::string& section, const std::string& key,
                      uint32_t value);
};

// Text as it is stored.
struct Text {
    using Type = std::string;
    static std::string Read(const SettingsFile& s, const std::string& section,
                            const std::string& key, const std::string& fallback);
    static bool Write(SettingsFile& s, const std::string& section, const std::string& key,
                      const std::string& value);
};

}  // namespace keyvalue

// Where a per-player key lives: in "Global", or in the section of each game.
enum class KeyPlace { Global, Game };

// One per-player key: its suffix, the kind of value it holds, where it lives and its default.
// For a player whose keys are not stored, a read gives the fallback and a write stores nothing
// and succeeds. A write returns false only when it failed (the program is then ending).
template <typename Kind, KeyPlace Place, typename Default = typename Kind::Type>
struct PlayerSetting {
    using Value = typename Kind::Type;
    static constexpr bool InGlobal = Place == KeyPlace::Global;

    std::string_view suffix;
    Default byDefault;

    Value Read(const SettingsFile& s, std::string_view player) const requires InGlobal {
        return ReadIn(s, GlobalSection(), player, Value(byDefault));
    }
    Value Read(const SettingsFile& s, std::string_view player,
               const Value& fallback) const requires InGlobal {
        return ReadIn(s, GlobalSection(), player, fallback);
    }
    bool Write(SettingsFile& s, std::string_view player,
               const Value& value) const requires InGlobal {
        return WriteIn(s, GlobalSection(), player, value);
    }

    Value Read(const SettingsFile& s, const std::string& section, std::string_view player) const
        requires(!InGlobal) {
        return ReadIn(s, section, player, Value(byDefault));
    }
    Value Read(const SettingsFile& s, const std::string& section, std::string_view player,
               const Value& fallback) const requires(!InGlobal) {
        return ReadIn(s, section, player, fallback);
    }
    bool Write(SettingsFile& s, const std::string& section, std::string_view player,
               const Value& value) const requires(!InGlobal) {
        return WriteIn(s, section, player, value);
    }

    // The key's full name, for the store's own use where a key is handled as a whole.
    std::string Key(std::string_view player) const { return PlayerKey(player, suffix); }

private:
    static const std::string& GlobalSection() {
        static const std::string section = "Global";
        return section;
    }
    Value ReadIn(const SettingsFile& s, const std::string& section, std::string_view player,
                 const Value& fallback) const {
        if (!PlayerKeysStored(player)) return fallback;
        return Kind::Read(s, section, Key(player), fallback);
    }
    bool WriteIn(SettingsFile& s, const std::string& section, std::string_view player,
                 const Value& value) const {
        if (!PlayerKeysStored(player)) return true;
        return Kind::Write(s, section, Key(player), value);
    }
};

// Every per-player key. No suffix may end with another, or a player whose name ends like a
// suffix would read another's keys.
namespace keys {

using GlobalFlag = PlayerSetting<keyvalue::Flag, KeyPlace::Global>;
using GameFlag = PlayerSetting<keyvalue::Flag, KeyPlace::Game>;
using GameOptionKey = PlayerSetting<keyvalue::Short, KeyPlace::Game>;

// The player's switches, on unless turned off.
inline constexpr GlobalFlag Saving{"Saving", true};
inline constexpr GlobalFlag Stats{"Stats", true};
// How the table window looks.
inline constexpr GlobalFlag ScaleCards{"ScaleCards", true};
inline constexpr GlobalFlag ShowToolbar{"ShowToolbar", true};
inline constexpr GlobalFlag ShowStatusLine{"ShowStatusLine", true};
inline constexpr GlobalFlag Animations{"Animations", true};
inline constexpr GlobalFlag DropTargets{"DropTargets", true};

// The marker of a saved game of the section's game.
inline constexpr PlayerSetting<keyvalue::Marker, KeyPlace::Game> Save{"Save", false};
inline constexpr PlayerSetting<keyvalue::Count, KeyPlace::Game> Wins{"Wins", 0};
inline constexpr PlayerSetting<keyvalue::Count, KeyPlace::Game> Losses{"Losses", 0};
// The table colour; each game has a built-in one, which callers give as the fallback.
inline constexpr PlayerSetting<keyvalue::Colour, KeyPlace::Game> BackColor{"BackColor", 0};

// The game options, named as the games name their options; each game has its own fallbacks.
inline constexpr GameOptionKey AutoPlay{"AutoPlay", 0};
inline constexpr GameOptionKey KingOnly{"KingOnly", 0};
inline constexpr GameOptionKey RuleType{"RuleType", 0};
inline constexpr GameOptionKey NumTrunk{"NumTrunk", 13};
inline constexpr GameOptionKey MaxShuffles{"MaxShuffles", 2};

// Off by default; the verdict's default depends on the game, which callers give.
inline constexpr GameFlag ShowVerdict{"ShowVerdict", false};
inline constexpr GameFlag WinnableOnly{"WinnableOnly", false};

// Values that belong to the saved game of the section's game and are forgotten with it.
inline constexpr PlayerSetting<keyvalue::Text, KeyPlace::Game, std::string_view> DealNumber{
    "DealNumber", ""};
inline constexpr PlayerSetting<keyvalue::Text, KeyPlace::Game, std::string_view> GameTime{
    "GameTime", ""};

// The accessor of a game option by the name the games give it; null for any other name.
const GameOptionKey* GameOption(std::string_view name);

}  // namespace keys

// clang-format off
inline constexpr std::string_view PlayerSuffixes[] = {
    keys::Saving.suffix, keys::Stats.suffix, keys::Save.suffix, keys::Wins.suffix,
    keys::Losses.suffix, keys::BackColor.suffix, keys::AutoPlay.suffix, keys::KingOnly.suffix,
    keys::RuleType.suffix, keys::NumTrunk.suffix, keys::MaxShuffles.suffix,
    keys::DealNumber.suffix, keys::Animations.suffix, keys::DropTargets.suffix,
    keys::ShowVerdict.suffix, keys::WinnableOnly.suffix,
    keys::ScaleCards.suffix, keys::ShowToolbar.suffix, keys::ShowStatusLine.suffix,
    keys::GameTime.suffix};
// clang-format on

// The keys, in a game's section, whose values belong to the player's saved game of that game;
// they are forgotten with it.
inline constexpr std::string_view SavedGameSuffixes[] = {keys::GameTime.suffix,
                                                         keys::DealNumber.suffix};

// The player's time in the saved game of section, believed only where the saved game file
// vouches for it (see saved_game_values.h).
std::optional<long long> ReadGameTime(const SettingsFile& settings, const std::string& section,
                                      std::string_view player, const SavedGameState& file);
// The time as it is at the saved game file; a file whose state is unknown takes none.
bool WriteGameTime(SettingsFile& settings, const std::string& section, std::string_view player,
                   long long seconds, const SavedGameState& file);

// Removes the player's values tied to the saved game of section.
void ForgetSavedGameValues(SettingsFile& settings, const std::string& section,
                           const std::string& playerName);

}  // namespace cw
