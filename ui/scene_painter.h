#pragma once

#include <QRegion>
#include <vector>

#include "session/table_scale.h"

class QPainter;
class QRect;

namespace cw {

class CardLibrary;
class CardPainter;

// What the view lays over the library's scene: cards shown on their way to where they lie, and
// marks painted between the cards or over all of them. Positions are in table units; the
// overlay is painted with the painter in table units and the clip given in them.
class SceneLayer {
public:
    virtual ~SceneLayer() = default;
    // Where `card` is shown while it is not yet where the library keeps it; false when it is
    // shown where it lies.
    virtual bool ShownAt(int card, int& x, int& y) const {
        (void)card, (void)x, (void)y;
        return false;
    }
    // Whether `card` is not shown at all for now (a card of a deal not yet on its way).
    virtual bool HiddenNow(int card) const {
        (void)card;
        return false;
    }
    // Whether `card` is turning over on its way: the side it shows now, and how much of its
    // width is seen (1 for all of it, less while it stands edge on).
    virtual bool Turning(int card, bool& faceUp, double& width) const {
        (void)card, (void)faceUp, (void)width;
        return false;
    }
    // The card of the paint order the overlay lies under; 0 puts it over every card.
    virtual int OverlayUnder() const { return 0; }
    virtual void PaintOverlay(QPainter& painter, const QRect& clip) const {
        (void)painter, (void)clip;
    }
};

// Paints the card scene over a background already drawn: outlines, then the empty-pile marks,
// then the shown cards bottom to top, each where the first layer that knows shows it and placed
// through the mapping from table units to the painter's pixels. Only what meets clip (in the
// painter's pixels) is drawn.
void PaintScene(QPainter& painter, const CardLibrary& library, const QRect& clip,
                CardPainter& cards, const TableMapping& map = {},
                const std::vector<const SceneLayer*>& layers = {});

// The part of clip that PaintScene covers with opaque card pixels, so that what lies under it
// need not be painted first: the inside of each card's rounded outline, as far as it is drawn.
QRegion CoveredByCards(const CardLibrary& library, const QRect& clip, const TableMapping& map = {},
                       const std::vector<const SceneLayer*>& layers = {});

}  // namespace cw
