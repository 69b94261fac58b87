#pragma once

#include <functional>

#include "session/window_placement.h"

class QWidget;

namespace cw {

// The part of the window's screen (the primary screen before it has one) that windows may use.
ScreenArea AvailableArea(const QWidget& window);

// False where the platform places top-level windows itself and ignores the positions asked for.
bool CanPlaceWindows();

// The frame around the window as the window manager drew it; before the window has been framed,
// the frame last seen around any window of the program (none before the first).
FrameMargins FrameOf(const QWidget& window);

// Gives a window its place from the area and the frame. The frame is only known once the window
// manager has framed the window, so the place is computed now with the best known frame and
// once more with the real one when that differs; the later call replaces an earlier one.
using PlaceWindow = std::function<WindowGeometry(ScreenArea, FrameMargins)>;
void FitToScreen(QWidget& window, PlaceWindow place);

// Centres a window, frame included, in the available area, shrunk to fit as far as it can.
void CentreOnScreen(QWidget& window);

}  // namespace cw
