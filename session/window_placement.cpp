#include "session/window_placement.h"

#include "store/settings.h"

namespace cw {

namespace {

// A stored extent that does not fit the screen becomes the screen's.
int FitExtent(int stored, int screen) {
    return stored <= screen ? stored : screen;
}

// A stored offset above the top is the top; one that pushes the window off the screen centres it.
int FitOffset(int stored, int screen, int window) {
    int room = screen - window;
    if (stored < 0) stored = 0;
    return stored <= room ? stored : room / 2;
}

}  // namespace

Size DefaultSize(Size screen, Size designed) {
    if (screen.width <= 700) return designed;
    if (screen.width <= 900) return {790, 550};
    return {840, 640};
}

WindowGeometry ReadWindowPlacement(const SettingsFile& s, Size screen, int twipsX, int twipsY,
                                   Size designed) {
    if (twipsX <= 0) twipsX = 15;
    if (twipsY <= 0) twipsY = 15;
    Size size = DefaultSize(screen, designed);
    int screenW = screen.width * twipsX;
    int screenH = screen.height * twipsY;
    int width = FitExtent(s.ReadInt32("Global", "Width", size.width * twipsX), screenW);
    int height = FitExtent(s.ReadInt32("Global", "Height", size.height * twipsY), screenH);
    if (width < 0) width = size.width * twipsX;
    if (height < 0) height = size.height * twipsY;
    int top = FitOffset(s.ReadInt32("Global", "Top", (screenH - height) / 2), screenH, height);
    int left = FitOffset(s.ReadInt32("Global", "Left", (screenW - width) / 2), screenW, width);
    WindowGeometry g;
    g.x = left / twipsX;
    g.y = top / twipsY;
    g.width = width / twipsX;
    g.height = height / twipsY;
    g.maximised = s.ReadInt16("Global", "State", 0) == 2;
    return g;
}

Placement ToTwips(const WindowGeometry& g, int twipsX, int twipsY) {
    return {g.x * twipsX, g.y * twipsY, g.width * twipsX, g.height * twipsY, g.maximised ? 2 : 0};
}

}  // namespace cw
