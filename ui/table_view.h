#pragma once

#include <QColor>
#include <QPointF>
#include <QWidget>
#include <functional>

#include "ui/card_painter.h"

namespace cw {

class CardLibrary;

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

    std::function<void(Qt::MouseButton, QPointF)> onPress;
    std::function<void(QPointF)> onMove;
    std::function<void(Qt::MouseButton, QPointF)> onRelease;
    // Qt reports the second press of a double click here rather than through onPress.
    std::function<void(Qt::MouseButton, QPointF)> onDoubleClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    CardLibrary* library_ = nullptr;
    QColor backColor_{0, 128, 0};
    CardPainter painter_;
};

}  // namespace cw
