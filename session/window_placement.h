#pragma once

#include "core/host.h"
#include "session/session.h"

namespace cw {

class SettingsFile;

struct WindowGeometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool maximised = false;
};

// The table window's size when none is stored, by the screen's width; designed is the size a
// window has on the smallest screens.
Size DefaultSize(Size screen, Size designed);

// The table window's place from the "Width", "Height", "Top", "Left" and "State" keys (twips),
// kept on the screen; sizes and places in pixels. twipsX and twipsY are twips per pixel.
WindowGeometry ReadWindowPlacement(const SettingsFile& settings, Size screen, int twipsX,
                                   int twipsY, Size designed);
Placement ToTwips(const WindowGeometry& g, int twipsX, int twipsY);

}  // namespace cw
