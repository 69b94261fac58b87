#pragma once

#include "session/table_scale.h"

#include <QRegion>

class QPainter;
class QRect;

namespace cw {

class CardLibrary;
class CardPainter;

// Paints the card scene over a background already drawn: outlines, then the empty-pile marks,
// then the shown cards bottom to top, each placed through the mapping from table units to the
// painter's pixels. Only what meets clip (in the painter's pixels) is drawn.
void PaintScene(QPainter& painter, const CardLibrary& library, const QRect& clip,
                CardPainter& cards, const TableMapping& map = {});

// The part of clip that PaintScene covers with opaque card pixels, so that what lies under it
// need not be painted first: the inside of each card's rounded outline, as far as it is drawn.
QRegion CoveredByCards(const CardLibrary& library, const QRect& clip, const TableMapping& map = {});

}  // namespace cw
