#include "session/game_options.h"

#include "games/catalogue.h"
#include "session/session.h"
#include "store/players.h"
#include "store/saved_games.h"
#include "store/settings.h"

namespace cw {

namespace {

// Flags keep only -1 and 0; any other stored value becomes the fallback.
bool ReadFlag(const OptionReader& read, const std::string& key, bool current, bool fallback) {
    int v = read(key, current ? -1 : 0);
    if (v == -1) return true;
    if (v == 0) return false;
    return fallback;
}

void CheckOnly(auto& entries, int index) {
    for (size_t i = 0; i < entries.size(); ++i) entries[i].checked = static_cast<int>(i) == index;
}

}  // namespace

void ReadGameOptions(Table& t, const OptionReader& read) {
    if (!t.game) return;
    unsigned keys = t.game->options.keys;
    if (keys & Option::AutoPlay) t.AutoPlay = ReadFlag(read, "AutoPlay", t.AutoPlay, false);
    if (keys & Option::KingOnly) t.KingOnly = ReadFlag(read, "KingOnly", t.KingOnly, true);
    if (keys & Option::RuleType) {
        int v = read("RuleType", t.RuleType);
        t.RuleType = v == 0 || v == 1 ? v : 0;
    }
    if (keys & Option::NumTrunk) {
        int v = read("NumTrunk", 13);
        t.NumTrunk = v >= 13 && v <= 21 && v % 2 == 1 ? v : 13;
    }
    if (keys & Option::MaxShuffles) {
        int v = read("MaxShuffles", 2);
        t.MaxShuffles = v >= 0 && v <= 2 ? v : 2;
    }
    int sequence = t.game->options.sequenceByRule[static_cast<size_t>(t.RuleType)];
    if (sequence != Keep) t.SequenceRule = sequence;
}

std::vector<std::pair<std::string, int>> GameOptionValues(const Table& t) {
    std::vector<std::pair<std::string, int>> values;
    if (!t.game) return values;
    unsigned keys = t.game->options.keys;
    if (keys & Option::AutoPlay) values.emplace_back("AutoPlay", t.AutoPlay ? -1 : 0);
    if (keys & Option::KingOnly) values.emplace_back("KingOnly", t.KingOnly ? -1 : 0);
    if (keys & Option::RuleType) values.emplace_back("RuleType", t.RuleType);
    if (keys & Option::NumTrunk) values.emplace_back("NumTrunk", t.NumTrunk);
    if (keys & Option::MaxShuffles) values.emplace_back("MaxShuffles", t.MaxShuffles);
    return values;
}

void Session::SyncOptionMenus() {
    Table& t = table;
    t.Menu.mnuAuto.checked = t.AutoPlay;
    t.Menu.mnuKing.checked = t.KingOnly;
    CheckOnly(t.Menu.mnuRuleType, t.RuleType);
    CheckOnly(t.Menu.mnuCards, (t.NumTrunk - 13) / 2);
    CheckOnly(t.Menu.mnuShuf, t.MaxShuffles);
    MenuChanged();
}

void Session::LoadGameOptions() {
    Table& t = table;
    if (!t.game) return;
    const SettingsFile& s = app_.settings;
    const std::string& section = t.GameSection;
    const std::string player = PlayerName();
    // A player whose keys are not stored plays with the defaults.
    const bool stored = PlayerKeysStored(player);
    auto& colour = app_.backColors[static_cast<size_t>(t.GameNumber)];
    if (stored)
        colour = static_cast<uint32_t>(
            s.ReadInt32(section, PlayerKey(player, "BackColor"), static_cast<int32_t>(colour)));
    ReadGameOptions(t, [&](const std::string& key, int defaultValue) {
        return stored ? s.ReadInt16(section, PlayerKey(player, key), defaultValue) : defaultValue;
    });
    SyncOptionMenus();
}

bool Session::SaveGameOptions() {
    Table& t = table;
    if (!t.game) return true;
    SettingsFile& s = app_.settings;
    const std::string& section = t.GameSection;
    const std::string player = PlayerName();
    if (!PlayerKeysStored(player)) return true;
    // Written as the signed 32-bit number it was read as, so that a stored value with the top
    // bit set reads back unchanged.
    if (!s.WriteInt(section, PlayerKey(player, "BackColor"), static_cast<int32_t>(BackColor())))
        return false;
    for (const auto& [key, value] : GameOptionValues(t))
        if (!s.WriteInt(section, PlayerKey(player, key), value)) return false;
    return true;
}

namespace {

const char* const AnimationsSuffix = "Animations";
const char* const DropTargetsSuffix = "DropTargets";

}  // namespace

void Session::ReadViewOptions() {
    const SettingsFile& s = app_.settings;
    const std::string player = PlayerName();
    OptionReader read = [&](const std::string& suffix, int fallback) {
        return s.ReadInt16("Global", PlayerKey(player, suffix), fallback);
    };
    table.Menu.mnuAnimations.checked = ReadFlag(read, AnimationsSuffix, true, true);
    table.Menu.mnuDropTargets.checked = ReadFlag(read, DropTargetsSuffix, true, true);
}

void Session::ToggleAnimations() {
    MenuEntry& entry = table.Menu.mnuAnimations;
    entry.checked = !entry.checked;
    app_.settings.WriteFlag("Global", PlayerKey(PlayerName(), AnimationsSuffix), entry.checked);
    MenuChanged();
}

void Session::ToggleDropTargets() {
    MenuEntry& entry = table.Menu.mnuDropTargets;
    entry.checked = !entry.checked;
    app_.settings.WriteFlag("Global", PlayerKey(PlayerName(), DropTargetsSuffix), entry.checked);
    MenuChanged();
}

void Session::ToggleAutoPlay() {
    table.AutoPlay = !table.Menu.mnuAuto.checked;
    table.Menu.mnuAuto.checked = table.AutoPlay;
    MenuChanged();
}

void Session::ToggleKingOnly() {
    Table& t = table;
    t.KingOnly = !t.Menu.mnuKing.checked;
    t.Menu.mnuKing.checked = t.KingOnly;
    for (int p = t.FirstTableau; p <= t.LastTableau && p > 0; ++p)
        t.PileAt(p).EmptyRank = static_cast<int16_t>(t.KingOnly ? 13 : 0);
    MenuChanged();
}

void Session::ChooseBack(int index) {
    if (index < 0 || index >= BackCount) return;
    table.CardBack = index + 1;
    CheckOnly(table.Menu.mnuBacks, index);
    table.Lib.SetCurrentBack(table.CardBack);
    MenuChanged();
    RedrawTable();
}

void Session::ChooseTrunk(int index) {
    auto& entries = table.Menu.mnuCards;
    if (index < 0 || index >= static_cast<int>(entries.size())) return;
    if (entries[static_cast<size_t>(index)].checked || !ConfirmRuleChange()) return;
    CheckOnly(entries, index);
    table.NumTrunk = 13 + 2 * index;
    MenuChanged();
    MenuNewGame();
}

void Session::ChooseShuffles(int index) {
    auto& entries = table.Menu.mnuShuf;
    if (index < 0 || index >= static_cast<int>(entries.size())) return;
    if (entries[static_cast<size_t>(index)].checked || !ConfirmRuleChange()) return;
    CheckOnly(entries, index);
    table.MaxShuffles = index;
    MenuChanged();
    MenuNewGame();
}

void Session::ChooseRuleType(int index) {
    if (index < 0 || index > 1) return;
    CheckOnly(table.Menu.mnuRuleType, index);
    table.RuleType = index;
    if (table.game) {
        int sequence = table.game->options.sequenceByRule[static_cast<size_t>(index)];
        if (sequence != Keep) table.SequenceRule = sequence;
    }
    MenuChanged();
}

void Session::ToggleSaving() {
    Players& players = app_.players;
    if (!table.Menu.mnuSave.checked) {
        table.Menu.mnuSave.checked = true;
        players.SetCurrentSaving(true);
    } else {
        if (!ConfirmSavingOff(table.host, PlayerName())) return;
        const std::vector<std::string>& names = GameNames();
        DeleteSavedGames(app_.settings, app_.dataFolder, PlayerName(), players.SavedGamePosition(),
                         names);
        table.Menu.mnuSave.checked = false;
        players.SetCurrentSaving(false);
    }
    MenuChanged();
}

namespace {

const char* const ShowVerdictSuffix = "ShowVerdict";
const char* const WinnableOnlySuffix = "WinnableOnly";

}  // namespace

bool Session::ShowVerdict() const {
    const GameRecord* game = FindGame(table.GameNumber);
    bool byDefault = game && game->allFaceUp;
    return app_.settings.ReadInt16(table.GameSection, PlayerName() + ShowVerdictSuffix,
                                   byDefault ? -1 : 0) != 0;
}

void Session::ToggleShowVerdict() {
    app_.settings.WriteFlag(table.GameSection, PlayerName() + ShowVerdictSuffix, !ShowVerdict());
}

bool Session::WinnableOnly() const {
    return app_.settings.ReadInt16(table.GameSection, PlayerName() + WinnableOnlySuffix, 0) != 0;
}

void Session::ToggleWinnableOnly() {
    app_.settings.WriteFlag(table.GameSection, PlayerName() + WinnableOnlySuffix, !WinnableOnly());
}

}  // namespace cw
