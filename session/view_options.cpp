#include "session/view_options.h"

#include "store/player_keys.h"
#include "store/players.h"
#include "store/settings.h"

namespace cw {

namespace {

bool ReadOnFlag(const SettingsFile& s, const std::string& player, std::string_view suffix) {
    return s.ReadInt16("Global", PlayerKey(player, std::string(suffix)), -1) != 0;
}

}  // namespace

ViewOptions ReadViewOptions(const SettingsFile& settings, const std::string& player) {
    ViewOptions o;
    // A name that cannot form keys would read another player's.
    if (!PlayerKeysStored(player)) return o;
    o.scaleCards = ReadOnFlag(settings, player, suffix::ScaleCards);
    o.showToolbar = ReadOnFlag(settings, player, suffix::ShowToolbar);
    o.showStatusLine = ReadOnFlag(settings, player, suffix::ShowStatusLine);
    return o;
}

bool WriteViewOptions(SettingsFile& settings, const std::string& player, const ViewOptions& o) {
    if (!PlayerKeysStored(player)) return true;
    auto flag = [](bool on) { return std::string(on ? "-1" : "0"); };
    return settings.WriteSettings(
        "Global",
        {{PlayerKey(player, std::string(suffix::ScaleCards)), flag(o.scaleCards)},
         {PlayerKey(player, std::string(suffix::ShowToolbar)), flag(o.showToolbar)},
         {PlayerKey(player, std::string(suffix::ShowStatusLine)), flag(o.showStatusLine)}});
}

}  // namespace cw
