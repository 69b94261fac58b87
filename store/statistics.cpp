#include "store/statistics.h"

#include <limits>

#include "store/players.h"
#include "store/settings.h"

namespace cw {

namespace {

// A count already at the top of its range stays there rather than wrapping to negative.
int32_t OneMore(int32_t count) {
    return count == std::numeric_limits<int32_t>::max() ? count : count + 1;
}

}  // namespace

int32_t ReadWins(const SettingsFile& settings, const std::string& section,
                 const std::string& playerName) {
    return keys::Wins.Read(settings, section, playerName);
}

int32_t ReadLosses(const SettingsFile& settings, const std::string& section,
                   const std::string& playerName) {
    return keys::Losses.Read(settings, section, playerName);
}

bool WriteWins(SettingsFile& settings, const std::string& section, const std::string& playerName,
               int32_t count) {
    return keys::Wins.Write(settings, section, playerName, count);
}

bool WriteLosses(SettingsFile& settings, const std::string& section, const std::string& playerName,
                 int32_t count) {
    return keys::Losses.Write(settings, section, playerName, count);
}

bool CountWin(SettingsFile& settings, const std::string& section, const Players& players) {
    if (!players.CurrentStats()) return true;
    std::string name = players.CurrentName();
    return WriteWins(settings, section, name, OneMore(ReadWins(settings, section, name)));
}

bool CountLoss(SettingsFile& settings, const std::string& section, const Players& players) {
    if (!players.CurrentStats()) return true;
    std::string name = players.CurrentName();
    return WriteLosses(settings, section, name, OneMore(ReadLosses(settings, section, name)));
}

}  // namespace cw
