#include "store/players.h"

#include <algorithm>

#include "core/host.h"
#include "store/ini_file.h"
#include "store/settings.h"

namespace cw {

namespace {

const std::string GlobalSection = "Global";
const std::string ProgramTitle = "Cardwright";
const std::string NamePrompt = CW_TEXT(
    "Message",
    "Please enter a player name.  Settings, statistics, and games are saved for each player.");
const std::string DefaultName = "Nameless";
constexpr size_t MaxNameLength = 99;
// The largest count a 16-bit "Players" can hold; a larger one only comes from damage.
constexpr long long MaxPlayerCount = 32767;

std::string PlayerNumberKey(int position) {
    return "Player" + std::to_string(position);
}

bool IsValidPosition(const Players& players, int position) {
    return position >= 1 && position <= players.PlayerCount();
}

size_t Index(int position) {
    return static_cast<size_t>(position - 1);
}

// Whether a key name, as the reader matches it, belongs to the player of that name.
bool IsKeyOf(std::string_view keyName, std::string_view player) {
    if (keyName.size() <= player.size() ||
        !ini::EqualNoCase(keyName.substr(0, player.size()), player))
        return false;
    std::string_view suffix = keyName.substr(player.size());
    for (std::string_view candidate : PlayerSuffixes)
        if (ini::EqualNoCase(suffix, candidate)) return true;
    return false;
}

struct StoredPlayerKeys {
    long long highest = 0;
    long long count = 0;
};

// The "Player" n keys present, n written in plain decimal as SavePlayers writes it.
StoredPlayerKeys FindStoredPlayers(const SettingsFile& settings) {
    StoredPlayerKeys found;
    settings.ForEachKey(GlobalSection, [&found](std::string_view name, std::string_view) {
        constexpr std::string_view Prefix = "Player";
        if (name.size() <= Prefix.size() || name.size() > Prefix.size() + 9 ||
            !ini::EqualNoCase(name.substr(0, Prefix.size()), Prefix))
            return;
        std::string_view digits = name.substr(Prefix.size());
        if (digits.front() == '0' ||
            digits.find_first_not_of("0123456789") != std::string_view::npos)
            return;
        found.highest = std::max(found.highest, std::stoll(std::string(digits)));
        ++found.count;
    });
    return found;
}

// The count a damaged "Players" is cut to: the highest stored n, but beyond the 16-bit range
// never more players than names are stored, so one stray "Player" key with a huge number
// cannot make the list as long as that number.
long long CutPlayerCount(long long count, const StoredPlayerKeys& stored) {
    if (count >= 0 && count <= MaxPlayerCount && count <= stored.highest) return count;
    if (stored.highest > MaxPlayerCount) return std::min(stored.highest, stored.count);
    return stored.highest;
}

bool IsBlankChar(char c) {
    return c == ' ' || c == '\t';
}

void ReadUnnamedFlags(Players& players, const SettingsFile& settings) {
    players.UnnamedSaving = keys::Saving.Read(settings, "");
    players.UnnamedStats = keys::Stats.Read(settings, "");
}

}  // namespace

std::string Players::CurrentName() const {
    return IsValidPosition(*this, CurrentPlayer) ? PlayerNames[Index(CurrentPlayer)] : "";
}

bool Players::CurrentSaving() const {
    if (PlayerCount() == 0) return UnnamedSaving;
    return IsValidPosition(*this, CurrentPlayer) && PlayerSaving[Index(CurrentPlayer)];
}

bool Players::CurrentStats() const {
    if (PlayerCount() == 0) return UnnamedStats;
    return IsValidPosition(*this, CurrentPlayer) && PlayerStats[Index(CurrentPlayer)];
}

void Players::SetCurrentSaving(bool on) {
    if (PlayerCount() == 0)
        UnnamedSaving = on;
    else if (IsValidPosition(*this, CurrentPlayer))
        PlayerSaving[Index(CurrentPlayer)] = on;
}

void Players::SetCurrentStats(bool on) {
    if (PlayerCount() == 0)
        UnnamedStats = on;
    else if (IsValidPosition(*this, CurrentPlayer))
        PlayerStats[Index(CurrentPlayer)] = on;
}

Phrase PlayerNameProblemPhrase(std::string_view typed) {
    auto said = [](const char* text) { return Marked("Message", text); };
    if (typed.empty()) return said(CW_TEXT("Message", "A player name cannot be empty."));
    if (ini::TrimBlanks(typed).empty())
        return said(CW_TEXT("Message", "A player name cannot be only blanks."));
    if (typed.find_first_of("\r\n") != std::string_view::npos)
        return said(CW_TEXT("Message", "A player name must fit on one line."));
    for (char c : typed)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return said(CW_TEXT("Message", "A player name cannot contain control characters."));
    if (typed.find_first_of("=[]") != std::string_view::npos)
        return said(CW_TEXT("Message", "A player name cannot contain \"=\", \"[\" or \"]\"."));
    std::string_view name = ini::TrimBlanks(typed);
    if (name.front() == ';')
        return said(CW_TEXT("Message", "A player name cannot start with \";\"."));
    if (name.size() >= 2 && (name.front() == '"' || name.front() == '\'') &&
        name.back() == name.front())
        return said(
            CW_TEXT("Message", "A player name cannot start and end with the same quotation mark."));
    if (name.size() > MaxNameLength)
        //: %1 the largest number of characters.
        return Marked("Message",
                      CW_TEXT("Message",
                              "A player name can have at most %1 characters (fewer "
                              "with accented letters)."),
                      {Verbatim(std::to_string(MaxNameLength))});
    return {};
}

std::string PlayerNameProblem(std::string_view typed) {
    return English(PlayerNameProblemPhrase(typed));
}

std::string CleanPlayerName(std::string_view typed) {
    return std::string(ini::TrimBlanks(typed));
}

bool PlayerKeysStored(std::string_view name) {
    return name.empty() || (PlayerNameProblem(name).empty() && CleanPlayerName(name) == name);
}

std::string StoredPlayerName(std::string_view name) {
    bool quote = !name.empty() &&
                 (IsBlankChar(name.front()) || IsBlankChar(name.back()) || name.back() == '\r' ||
                  (name.size() >= 2 && (name.front() == '"' || name.front() == '\'') &&
                   name.back() == name.front()));
    return quote ? "\"" + std::string(name) + "\"" : std::string(name);
}

void ReadPlayerFlags(Players& players, const SettingsFile& settings, int position) {
    if (players.PlayerCount() == 0) {
        ReadUnnamedFlags(players, settings);
        return;
    }
    if (!IsValidPosition(players, position)) return;
    const std::string& name = players.PlayerNames[Index(position)];
    if (!PlayerKeysStored(name)) return;
    players.PlayerSaving[Index(position)] = keys::Saving.Read(settings, name);
    players.PlayerStats[Index(position)] = keys::Stats.Read(settings, name);
}

void LoadPlayers(Players& players, SettingsFile& settings, Host& host) {
    players = Players{};
    // One look at the file for the whole list.
    SettingsBatch batch(settings);
    long long count = ToWideInt(settings.ReadSetting(GlobalSection, "Players", "0"));
    // A damaged count would invent players no one stored; missing names below the highest
    // stored one still read as "Nameless".
    if (count != 0) count = CutPlayerCount(count, FindStoredPlayers(settings));
    if (count <= 0) {
        if (!AddPlayer(players, host)) ReadUnnamedFlags(players, settings);
        players.CurrentPlayer = 1;
        return;
    }
    players.PlayerNames.resize(static_cast<size_t>(count));
    players.PlayerSaving.assign(static_cast<size_t>(count), true);
    players.PlayerStats.assign(static_cast<size_t>(count), true);
    for (int i = 1; i <= static_cast<int>(count); ++i) {
        std::string name = settings.ReadSetting(GlobalSection, PlayerNumberKey(i), DefaultName);
        if (name.empty()) name = DefaultName;
        players.PlayerNames[Index(i)] = name;
        ReadPlayerFlags(players, settings, i);
    }
    int current = settings.ReadInt16(GlobalSection, "Current", 1);
    players.CurrentPlayer = IsValidPosition(players, current) ? current : 1;
}

// One replacement of the file, so that a crash never leaves a list half written.
bool SavePlayers(const Players& players, SettingsFile& settings) {
    auto flag = [](bool on) { return std::string(on ? "-1" : "0"); };
    std::vector<std::pair<std::string, std::string>> entries;
    entries.emplace_back("Players", std::to_string(players.PlayerCount()));
    for (int i = 1; i <= players.PlayerCount(); ++i) {
        const std::string& name = players.PlayerNames[Index(i)];
        entries.emplace_back(PlayerNumberKey(i), StoredPlayerName(name));
        if (!PlayerKeysStored(name)) continue;
        entries.emplace_back(keys::Saving.Key(name), flag(players.PlayerSaving[Index(i)]));
        entries.emplace_back(keys::Stats.Key(name), flag(players.PlayerStats[Index(i)]));
    }
    // The unnamed player's keys carry no name, so its switches survive to the next start.
    if (players.PlayerCount() == 0) {
        entries.emplace_back(keys::Saving.Key(""), flag(players.UnnamedSaving));
        entries.emplace_back(keys::Stats.Key(""), flag(players.UnnamedStats));
    }
    entries.emplace_back("Current", std::to_string(players.CurrentPlayer));
    return settings.WriteSettings(GlobalSection, entries);
}

bool AddPlayer(Players& players, Host& host) {
    for (;;) {
        std::optional<std::string> answer = host.AskText(NamePrompt, ProgramTitle);
        if (!answer || answer->empty()) return false;
        const Phrase problem = PlayerNameProblemPhrase(*answer);
        if (!problem.text.empty()) {
            host.ShowPhrase(problem, ProgramTitle, Icon::Exclamation, Buttons::Ok);
            continue;
        }
        players.PlayerNames.push_back(CleanPlayerName(*answer));
        players.PlayerSaving.push_back(true);
        players.PlayerStats.push_back(true);
        return true;
    }
}

void ChoosePlayer(Players& players, int boxIndex) {
    if (boxIndex >= 0 && boxIndex < players.PlayerCount()) players.CurrentPlayer = boxIndex + 1;
}

bool RemovePlayerKeys(const Players& players, SettingsFile& settings, int position) {
    if (!IsValidPosition(players, position)) return true;
    const std::string& name = players.PlayerNames[Index(position)];
    if (!PlayerKeysStored(name)) return true;
    return settings.RemoveKeyLines(
        [&name](std::string_view keyName) { return IsKeyOf(keyName, name); },
        std::string(PlayerKeysTempName));
}

bool DeletePlayer(Players& players, SettingsFile& settings, Host& host,
                  const DeleteSavedGamesFn& deleteSavedGames,
                  const RenameSavedGamesFn& renameSavedGames) {
    if (players.PlayerCount() == 0 || !IsValidPosition(players, players.CurrentPlayer)) return true;
    int position = players.CurrentPlayer;
    //: %1 the player's name.
    const Phrase question =
        Marked("Message", CW_TEXT("Message", "Are you sure you want to delete player %1?"),
               {Verbatim(players.PlayerNames[Index(position)])});
    if (host.ShowPhrase(question, CW_TEXT("Message", "Delete Player"), Icon::Question,
                        Buttons::YesNo) != Answer::Yes)
        return true;

    if (deleteSavedGames) deleteSavedGames(position);
    if (!RemovePlayerKeys(players, settings, position)) return false;
    players.PlayerNames.erase(players.PlayerNames.begin() + position - 1);
    players.PlayerSaving.erase(players.PlayerSaving.begin() + position - 1);
    players.PlayerStats.erase(players.PlayerStats.begin() + position - 1);
    // Upwards, so each rename goes to a position whose files are already gone.
    for (int to = position; to <= players.PlayerCount(); ++to)
        if (renameSavedGames) renameSavedGames(to + 1, to);

    settings.DeleteSettingKey(GlobalSection, PlayerNumberKey(players.PlayerCount() + 1));
    players.CurrentPlayer = 1;
    if (!SavePlayers(players, settings)) return false;
    if (players.PlayerCount() == 0) AddPlayer(players, host);
    ReadPlayerFlags(players, settings, 1);
    return true;
}

}  // namespace cw
