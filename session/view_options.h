#pragma once

#include <string>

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

}  // namespace cw
