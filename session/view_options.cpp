#include "session/view_options.h"

#include "games/catalogue.h"
#include "store/player_keys.h"
#include "store/settings.h"

namespace cw {

ViewOptions ReadViewOptions(const SettingsFile& settings, const std::string& player) {
    ViewOptions o;
    o.scaleCards = keys::ScaleCards.Read(settings, player);
    o.showToolbar = keys::ShowToolbar.Read(settings, player);
    o.showStatusLine = keys::ShowStatusLine.Read(settings, player);
    return o;
}

bool WriteViewOptions(SettingsFile& settings, const std::string& player, const ViewOptions& o) {
    // One replacement of the file for the three.
    SettingsBatch batch(settings);
    if (!keys::ScaleCards.Write(settings, player, o.scaleCards) ||
        !keys::ShowToolbar.Write(settings, player, o.showToolbar) ||
        !keys::ShowStatusLine.Write(settings, player, o.showStatusLine))
        return false;
    return batch.End();
}

namespace {

bool IsGame(int game) {
    return game >= 1 && game < GameSlots;
}

}  // namespace

void ReadTableColour(const SettingsFile& settings, const std::string& player, int game,
                     std::array<uint32_t, GameSlots>& colours) {
    if (!IsGame(game)) return;
    uint32_t& colour = colours[static_cast<size_t>(game)];
    colour = keys::BackColor.Read(settings, GameName(game), player, colour);
}

bool WriteTableColour(SettingsFile& settings, const std::string& player, int game, uint32_t colour,
                      std::array<uint32_t, GameSlots>& colours) {
    if (!IsGame(game)) return true;
    colours[static_cast<size_t>(game)] = colour;
    return keys::BackColor.Write(settings, GameName(game), player, colour);
}

}  // namespace cw
