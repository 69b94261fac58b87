#pragma once

#include <functional>

namespace cw {

// Runs paint on a thread of the toolkit's pool and waits for it. Drawn from any other thread,
// the raster engine shares each fill taller than a few dozen lines out among the pool's threads
// and waits for them; for images the size of a card or a window the hand-overs cost more CPU
// than the fill itself. On a pool thread every fill is drawn whole. The work may paint on images
// only, and may not wait for the window's thread.
void PaintWithWholeFills(const std::function<void()>& paint);

}  // namespace cw
