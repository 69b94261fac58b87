#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "session/session.h"

namespace cw {

class SettingsFile;

// How the player likes the table window to look; each is on unless the player turned it off.
// Off, the window is the plain table of fixed pixels with a menu bar only.
struct ViewOptions {
    bool scaleCards = true;
    bool showToolbar = true;
    bool showStatusLine = true;
};

// From the player's keys in "Global"; a missing or damaged flag reads as on.
ViewOptions ReadViewOptions(const SettingsFile& settings, const std::string& player);
// False when a write failed (the program is then ending).
bool WriteViewOptions(SettingsFile& settings, const std::string& player, const ViewOptions& o);

// The one reader and writer of the player's table colours; colours[g] is game g's (1..30).
// Reading keeps a game's colour where none is stored for the player.
void ReadTableColour(const SettingsFile& settings, const std::string& player, int game,
                     std::array<uint32_t, GameSlots>& colours);
// Sets the game's colour and stores it as the player's. False when the write failed.
bool WriteTableColour(SettingsFile& settings, const std::string& player, int game, uint32_t colour,
                      std::array<uint32_t, GameSlots>& colours);

}  // namespace cw
