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

// On a screen at least this large the default table, drawn one to one, leaves its cards too small
// to tell apart; a window that scales its cards then opens larger.
constexpr Size LargeScreen{1400, 1050};
// The percentage of the available height (or width, where that binds first) that larger window
// takes, frame included: room is left around it for the desktop.
constexpr int LargeWindowPercent = 85;

// What the table window's size depends on besides the stored keys and the screen's area.
struct TableWindowSetting {
    Size designed{640, 480};  // the window on the smallest screens
    Size screen{};            // the whole screen
    bool scaling = false;     // the cards are scaled to the window
    int menuHeight = 0;       // part of the stored size
    int barsHeight = 0;       // toolbar and status line, added on top of the stored size
    bool canPlace = true;     // false where the platform places windows itself
};

// Whether the window's size is free of the table's: the cards are scaled to the window on a
// large screen.
bool SizeFollowsScreen(const TableWindowSetting& setting);

// The default size (menu bar included, bars left out) when the size follows the screen: the
// table of DefaultSize's window, in its proportions, scaled until the window with its frame and
// bars takes LargeWindowPercent of the area's height or width, never below DefaultSize.
Size LargeDefaultSize(ScreenArea area, FrameMargins frame, const TableWindowSetting& setting);

// The table window's placement: the default size unless a size is stored, never below
// SmallestTable, then fitted into the area frame included. Where the platform places windows
// itself the stored corner is not used. The bars' height is added to the stored or default
// height, which leaves them out.
WindowGeometry PlaceTableWindow(ScreenArea area, FrameMargins frame, const PlacementKeys& keys,
                                int twipsX, int twipsY, const TableWindowSetting& setting);

// The inner size a game that designs its table for a window of `asked` (menu bar included, bars
// left out) gives the table window, centred; none where the size follows the screen: the window
// then stays as it is and the table is scaled to it.
std::optional<Size> SizeForTable(Size asked, const TableWindowSetting& setting);

// The smallest size (menu bar and bars included) the table window may be given. With scaling on,
// the table shown (the designed table, or what the piles reach where that is larger) at the
// smallest scale; off, what the piles reach, but at most the designed table, so that piles spread
// over a large window do not hold it at that size. Never more than the area holds with the frame.
Size SmallestTableWindow(ScreenArea area, FrameMargins frame, const TableWindowSetting& setting,
                         Size designedTable, Size piles);

// The keys to store for a window at `g` (frame corner relative to `area`); without a position
// the keys "Top" and "Left" are left as they are.
Placement ToTwips(const WindowGeometry& g, ScreenArea area, int twipsX, int twipsY);

}  // namespace cw
