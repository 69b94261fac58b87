#include "session/window_placement.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "session/table_scale.h"
#include "store/settings.h"

namespace cw {

namespace {

std::optional<int> ReadKey(const SettingsFile& s, const char* key) {
    // A control character that no settings file holds in practice; one that did would only
    // read as absent.
    const std::string absent = "\x01";
    if (s.ReadSetting("Global", key, absent) == absent) return std::nullopt;
    return s.ReadInt32("Global", key, 0);
}

// The inner extent that fits `room` once the frame's two sides are added.
int FitExtent(int inner, int room, int frame) {
    return std::max(0, std::min(inner, room - frame));
}

int FitOffset(std::optional<int> stored, int room, int outer) {
    const int spare = room - outer;
    if (spare <= 0) return 0;
    if (!stored) return spare / 2;
    const int offset = std::max(*stored, 0);
    return offset <= spare ? offset : spare / 2;
}

}  // namespace

PlacementKeys ReadPlacementKeys(const SettingsFile& s) {
    PlacementKeys keys;
    keys.width = ReadKey(s, "Width");
    keys.height = ReadKey(s, "Height");
    keys.top = ReadKey(s, "Top");
    keys.left = ReadKey(s, "Left");
    keys.state = s.ReadInt16("Global", "State", 0);
    return keys;
}

WindowGeometry FitWindow(ScreenArea area, FrameMargins frame, Size inner, std::optional<int> left,
                         std::optional<int> top) {
    WindowGeometry g;
    g.width = FitExtent(inner.width, area.width, frame.left + frame.right);
    g.height = FitExtent(inner.height, area.height, frame.top + frame.bottom);
    g.x = area.x + FitOffset(left, area.width, g.width + frame.left + frame.right);
    g.y = area.y + FitOffset(top, area.height, g.height + frame.top + frame.bottom);
    return g;
}

WindowGeometry FitScrollingWindow(ScreenArea area, FrameMargins frame, Size whole, int scrollBar) {
    Size wanted = whole;
    const bool scrollsDown = whole.height + frame.top + frame.bottom > area.height;
    const bool scrollsAcross = whole.width + frame.left + frame.right > area.width;
    if (scrollsDown) wanted.width += scrollBar;
    if (scrollsAcross) wanted.height += scrollBar;
    return FitWindow(area, frame, wanted);
}

Size DefaultSize(int areaWidth, Size designed) {
    if (areaWidth <= 700) return designed;
    if (areaWidth <= 900) return {790, 550};
    return {840, 640};
}

bool SizeFollowsScreen(const TableWindowSetting& setting) {
    return setting.scaling && setting.screen.width >= LargeScreen.width &&
           setting.screen.height >= LargeScreen.height;
}

Size LargeDefaultSize(ScreenArea area, FrameMargins frame, const TableWindowSetting& setting) {
    const Size base = DefaultSize(area.width, setting.designed);
    const int menu = std::clamp(setting.menuHeight, 0, std::max(0, base.height - 1));
    const int tableWidth = base.width, tableHeight = base.height - menu;
    const int roomWidth = area.width * LargeWindowPercent / 100 - frame.left - frame.right;
    const int roomHeight = area.height * LargeWindowPercent / 100 - frame.top - frame.bottom -
                           menu - std::max(0, setting.barsHeight);
    if (tableWidth <= 0 || roomWidth < tableWidth || roomHeight < tableHeight) return base;
    // The side that binds takes all its room; the other follows in proportion.
    auto follow = [](int room, int along, int across) {
        return static_cast<int>(std::lround(static_cast<double>(room) * across / along));
    };
    if (static_cast<long long>(roomHeight) * tableWidth <=
        static_cast<long long>(roomWidth) * tableHeight)
        return {follow(roomHeight, tableHeight, tableWidth), menu + roomHeight};
    return {roomWidth, menu + follow(roomWidth, tableWidth, tableHeight)};
}

WindowGeometry PlaceTableWindow(ScreenArea area, FrameMargins frame, const PlacementKeys& keys,
                                int twipsX, int twipsY, const TableWindowSetting& setting) {
    if (twipsX <= 0) twipsX = 15;
    if (twipsY <= 0) twipsY = 15;
    const Size fallback = SizeFollowsScreen(setting) ? LargeDefaultSize(area, frame, setting)
                                                     : DefaultSize(area.width, setting.designed);
    // A negative size is as good as none; a tiny one opens the smallest usable window.
    auto extent = [](std::optional<int> stored, int twips, int fallbackPixels, int smallest) {
        int pixels = stored && *stored >= 0 ? *stored / twips : fallbackPixels;
        return std::max(pixels, smallest);
    };
    Size inner{extent(keys.width, twipsX, fallback.width, SmallestTable.width),
               extent(keys.height, twipsY, fallback.height, SmallestTable.height) +
                   std::max(0, setting.barsHeight)};
    auto pixels = [](std::optional<int> twips, int perPixel) -> std::optional<int> {
        if (!twips) return std::nullopt;
        return *twips / perPixel;
    };
    WindowGeometry g = setting.canPlace ? FitWindow(area, frame, inner, pixels(keys.left, twipsX),
                                                    pixels(keys.top, twipsY))
                                        : FitWindow(area, frame, inner);
    g.positioned = setting.canPlace;
    g.maximised = keys.state == 2;
    return g;
}

std::optional<Size> SizeForTable(Size asked, const TableWindowSetting& setting) {
    if (SizeFollowsScreen(setting)) return std::nullopt;
    return Size{asked.width, asked.height + std::max(0, setting.barsHeight)};
}

Size SmallestTableWindow(ScreenArea area, FrameMargins frame, const TableWindowSetting& setting,
                         Size designedTable, Size piles) {
    Size table;
    if (setting.scaling) {
        const Size shown = Larger(designedTable, piles);
        table = {static_cast<int>(std::ceil(shown.width * MinTableScale)),
                 static_cast<int>(std::ceil(shown.height * MinTableScale))};
    } else {
        table = {std::min(piles.width, designedTable.width),
                 std::min(piles.height, designedTable.height)};
    }
    const int bars = std::max(0, setting.menuHeight) + std::max(0, setting.barsHeight);
    const int roomWidth = area.width - frame.left - frame.right;
    const int roomHeight = area.height - frame.top - frame.bottom;
    return {std::max(0, std::min(table.width, roomWidth)),
            std::max(0, std::min(table.height + bars, roomHeight))};
}

Placement ToTwips(const WindowGeometry& g, ScreenArea area, int twipsX, int twipsY) {
    Placement p;
    p.left = (g.x - area.x) * twipsX;
    p.top = (g.y - area.y) * twipsY;
    p.width = g.width * twipsX;
    p.height = g.height * twipsY;
    p.state = g.maximised ? 2 : 0;
    p.positioned = g.positioned;
    return p;
}

}  // namespace cw
