#pragma once

#include <QColor>
#include <QImage>
#include <vector>

class QPainter;
class QRect;

namespace cw {

// Grows a rectangle of the window's colour from the centre of screenRect to its full size in
// about a tenth of a second, on an overlay that takes no input and closes itself. Does nothing
// where windows cannot be placed on a visible screen (offscreen, minimal and Wayland).
void ZoomOpen(const QRect& screenRect, QColor color);

// The rectangle of the i-th step (1..ZoomSteps) of the zoom, centred in r.
constexpr int ZoomSteps = 80;
QRect ZoomRect(const QRect& r, int i);

// The overlay is drawn from one band of rows: the first all outline, the others the colour
// between an outline pixel at either end. Each piece of the rectangle's rows, from its top,
// shows the band from bandRow on.
constexpr int ZoomBandRows = 33;
struct ZoomPiece {
    int top;
    int rows;
    int bandRow;
};
QImage ZoomBand(QSize size, QColor color);
std::vector<ZoomPiece> ZoomPieces(int height);

// The dialogs' backdrop: 64 bands from blue to near black, then a black strip below them.
void PaintGradient(QPainter& painter, const QRect& client);

}  // namespace cw
