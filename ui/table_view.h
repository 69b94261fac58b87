#pragma once

#include <QColor>
#include <QPointF>
#include <QWidget>
#include <functional>
#include <vector>

#include "ui/card_painter.h"

class QPainter;

namespace cw {

class CardLibrary;
class SceneLayer;
struct Rect;

// The card table: paints the table colour and the card scene, and passes mouse events on.
class TableView : public QWidget {
    Q_OBJECT

public:
    explicit TableView(QWidget* parent = nullptr);

    // The view paints the library and takes its damage record; it changes nothing else.
    void SetLibrary(CardLibrary* library);
    const CardLibrary* Library() const { return library_; }
    void SetBackColor(QColor color);
    QColor BackColor() const { return backColor_; }
    CardPainter& Painter() { return painter_; }

    // Builds the card images for the ratio the view is shown at.
    bool BuildImages();

    // Asks for a repaint of just the area the library changed since the last call.
    void SyncDamage();
    // Paints the whole table at once, for when no event loop runs before the player looks.
    void PaintNow();
    // Asks for a repaint of an area given in table units.
    void RepaintArea(const Rect& area);
    // Painted with the scene, in this order: moving cards, marks, effects.
    void SetLayers(std::vector<const SceneLayer*> layers) { layers_ = std::move(layers); }

    std::function<void(Qt::MouseButton, QPointF)> onPress;
    std::function<void(QPointF)> onMove;
    std::function<void(Qt::MouseButton, QPointF)> onRelease;
    // Qt reports the second press of a double click here rather than through onPress.
    std::function<void(Qt::MouseButton, QPointF)> onDoubleClick;
    // Painted over the scene, in table units (the keyboard focus outline).
    std::function<void(QPainter&)> paintOverlay;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    CardLibrary* library_ = nullptr;
    std::vector<const SceneLayer*> layers_;
    QColor backColor_{0, 128, 0};
    CardPainter painter_;
};

}  // namespace cw
