#include "session/game_options.h"

#include "games/catalogue.h"
#include "session/session.h"
#include "session/view_options.h"
#include "store/player_keys.h"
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
    if (auto sequence = t.game->options.sequenceByRule[static_cast<size_t>(t.RuleType)])
        t.SequenceRule = *sequence;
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
    ReadTableColour(s, player, t.GameNumber, app_.backColors);
    ReadGameOptions(t, [&](const std::string& key, int defaultValue) {
        const keys::GameOptionKey* option = keys::GameOption(key);
        return option ? option->Read(s, section, player, defaultValue) : defaultValue;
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
    if (!WriteTableColour(s, player, t.GameNumber, BackColor(), app_.backColors)) return false;
    for (const auto& [key, value] : GameOptionValues(t)) {
        const keys::GameOptionKey* option = keys::GameOption(key);
        if (option && !option->Write(s, section, player, value)) return false;
    }
    return true;
}

void Session::ReadViewOptions() {
    const SettingsFile& s = app_.settings;
    const std::string player = PlayerName();
    table.Menu.mnuAnimations.checked = keys::Animations.Read(s, player);
    table.Menu.mnuDropTargets.checked = keys::DropTargets.Read(s, player);
}

void Session::ToggleAnimations() {
    MenuEntry& entry = table.Menu.mnuAnimations;
    entry.checked = !entry.checked;
    keys::Animations.Write(app_.settings, PlayerName(), entry.checked);
    MenuChanged();
}

void Session::ToggleDropTargets() {
    MenuEntry& entry = table.Menu.mnuDropTargets;
    entry.checked = !entry.checked;
    keys::DropTargets.Write(app_.settings, PlayerName(), entry.checked);
    MenuChanged();
}

void Session::ToggleAutoPlay() {
    table.AutoPlay = !table.Menu.mnuAuto.checked;
    table.Menu.mnuAuto.checked = table.AutoPlay;
    verdicts.OptionsChanged();
    MenuChanged();
}

void Session::ToggleKingOnly() {
    Table& t = table;
    t.KingOnly = !t.Menu.mnuKing.checked;
    t.Menu.mnuKing.checked = t.KingOnly;
    for (int p = t.FirstTableau; p <= t.LastTableau && p > 0; ++p)
        t.PileAt(p).EmptyRank = t.KingOnly ? EmptyRank::King : EmptyRank::Any;
    verdicts.OptionsChanged();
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
        if (auto sequence = table.game->options.sequenceByRule[static_cast<size_t>(index)])
            table.SequenceRule = *sequence;
    }
    verdicts.OptionsChanged();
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

namespace {}  // namespace

bool Session::ShowVerdict() const {
    const GameRecord* game = FindGame(table.GameNumber);
    bool byDefault = game && game->allFaceUp;
    return keys::ShowVerdict.Read(app_.settings, table.GameSection, PlayerName(), byDefault);
}

void Session::ToggleShowVerdict() {
    keys::ShowVerdict.Write(app_.settings, table.GameSection, PlayerName(), !ShowVerdict());
}

bool Session::WinnableOnly() const {
    return keys::WinnableOnly.Read(app_.settings, table.GameSection, PlayerName());
}

void Session::ToggleWinnableOnly() {
    keys::WinnableOnly.Write(app_.settings, table.GameSection, PlayerName(), !WinnableOnly());
}

}  // namespace cw
