#pragma once

#include <functional>
#include <vector>

#include "core/cardlib.h"
#include "ui/scene_painter.h"

namespace cw {

// A soft glow on the places where the held cards may be released, painted under them. A hint
// uses the same glow for where its cards go, with the cards it takes outlined.
class DropTargetMarks : public SceneLayer {
public:
    // How far the glow reaches beyond a card's edge, in table units.
    static constexpr int Reach = 6;

    // Marks these card places (table units), under `heldCard`, the lowest of the held cards.
    void Show(std::vector<Rect> places, int heldCard);
    // Outlines `taken` and marks `places`, over every card.
    void ShowMove(std::vector<Rect> taken, std::vector<Rect> places);
    void Clear();
    bool Shown() const { return !places_.empty() || !taken_.empty(); }
    const std::vector<Rect>& Places() const { return places_; }
    const std::vector<Rect>& Outlined() const { return taken_; }

    int OverlayUnder() const override { return heldCard_; }
    void PaintOverlay(QPainter& painter, const QRect& clip) const override;

    std::function<void(const Rect&)> repaint;

private:
    void DamagePlaces();

    std::vector<Rect> places_;
    std::vector<Rect> taken_;
    int heldCard_ = 0;
};

}  // namespace cw
