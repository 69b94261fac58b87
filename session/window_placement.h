#pragma once

#include <optional>

#include "core/host.h"
#include "session/session.h"

namespace cw {

class SettingsFile;

// A rectangle of the screen in pixels: the part that windows may use (panels left out).
struct ScreenArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// What the window manager's frame adds on each side of a window; the top includes the title bar.
struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Where a top-level window goes: (x, y) is the top-left corner of its frame on the screen,
// width and height its size without the frame (menu bar included). A window the platform places
// itself has no position.
struct WindowGeometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool maximised = false;
    bool positioned = true;
};

// The table window's keys as the settings file holds them, in twips; absent keys are unset.
// "Width" and "Height" are the window without its frame, "Top" and "Left" the corner of its
// frame, from the corner of the screen's available area.
struct PlacementKeys {
    std::optional<int> width;
    std::optional<int> height;
    std::optional<int> top;
    std::optional<int> left;
    int state = 0;  // 2 = maximised
};

// The smallest table window a stored size opens: anything smaller could not be seen or played.
constexpr Size SmallestTable{320, 240};

PlacementKeys ReadPlacementKeys(const SettingsFile& settings);

// Fits a window of inner size `inner` with `frame` around it into `area`: a size that does not
// fit shrinks to what fits; an offset (pixels from the area's corner to the frame's corner)
// below 0 becomes 0, one that would push the window past the far edge (or none) centres it on
// that axis. The title bar and menu bar are then always inside the area.
WindowGeometry FitWindow(ScreenArea area, FrameMargins frame, Size inner,
                         std::optional<int> left = std::nullopt,
                         std::optional<int> top = std::nullopt);

// As FitWindow for a window whose contents scroll when it is smaller than `whole`: where one
// direction must scroll, the window is made `scrollBar` larger the other way, as far as there
// is room, so that the scroll bar does not cover the contents.
WindowGeometry FitScrollingWindow(ScreenArea area, FrameMargins frame, Size whole, int scrollBar);

// The table window's size when none is stored, by the width of the screen's available area;
// designed is the size a window has on the smallest screens.
Size DefaultSize(int areaWidth, Size designed);

// The table window's placement: the default size for the area's width unless a size is stored,
// never below SmallestTable, then fitted into the area frame included. canPlace is false where
// the platform places windows itself: the stored corner is then not used. barsHeight (a toolbar
// and status line) is added to the stored or default height, which leaves them out.
WindowGeometry PlaceTableWindow(ScreenArea area, FrameMargins frame, const PlacementKeys& keys,
                                int twipsX, int twipsY, Size designed, bool canPlace = true,
                                int barsHeight = 0);

// The keys to store for a window at `g` (frame corner relative to `area`); without a position
// the keys "Top" and "Left" are left as they are.
Placement ToTwips(const WindowGeometry& g, ScreenArea area, int twipsX, int twipsY);

}  // namespace cw
