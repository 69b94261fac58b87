#pragma once

#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

#include "core/cardlib.h"
#include "core/host.h"
#include "session/table_scale.h"
#include "ui/card_painter.h"

class QPainter;

namespace cw {

class SceneLayer;

// The card table: paints the table colour and the card scene, and passes mouse events on in
// table units. With scaling on, the table of table units is drawn as large as the view allows,
// centred; with it off, one table unit is one pixel from the view's corner.
class TableView : public QWidget {
    Q_OBJECT

public:
    // How long a size must stay still before the cards are rendered afresh for it.
    static constexpr int SettleMs = 150;

    explicit TableView(QWidget* parent = nullptr);

    // The view paints the library and takes its damage record; it changes nothing else.
    void SetLibrary(CardLibrary* library);
    const CardLibrary* Library() const { return library_; }
    void SetBackColor(QColor color);
    QColor BackColor() const { return backColor_; }
    CardPainter& Painter() { return painter_; }

    // The table's extent in table units, and whether it is scaled to fill the view.
    void SetTable(Size table, bool scaled);
    Size TableExtent() const { return table_; }
    bool Scaled() const { return scaled_; }
    // The felt texture under the cards; off, the table is the plain colour.
    void SetFelt(bool on);

    // The mapping between the view's pixels and table units, both ways.
    const TableMapping& Mapping() const { return map_; }
    double Scale() const { return map_.scale; }
    QPointF ToTable(QPointF window) const;
    QPointF ToWindow(QPointF table) const;
    QRectF ToWindow(Rect table) const;

    // Builds the card images for the ratio and scale the view is shown at.
    bool BuildImages();
    // True while the card images are those of an earlier size, drawn stretched.
    bool Settling() const { return settle_.isActive(); }

    // Asks for a repaint of an area given in table units.
    void UpdateTable(const QRect& table);
    // Asks for a repaint of just the area the library changed since the last call.
    void SyncDamage();
    // Paints the whole table at once, for when no event loop runs before the player looks.
    void PaintNow();
    // Asks for a repaint of an area given in table units.
    void RepaintArea(const Rect& area);
    // Painted with the scene, in this order: moving cards, marks, effects.
    void SetLayers(std::vector<const SceneLayer*> layers) { layers_ = std::move(layers); }
    void AddLayer(const SceneLayer* layer) { layers_.push_back(layer); }

    std::function<void(Qt::MouseButton, QPointF)> onPress;
    std::function<void(QPointF)> onMove;
    std::function<void(Qt::MouseButton, QPointF)> onRelease;
    // Qt reports the second press of a double click here rather than through onPress.
    std::function<void(Qt::MouseButton, QPointF)> onDoubleClick;
    // After every change of the mapping (a resize, a new table extent).
    std::function<void()> onMappingChanged;
    // Painted over the scene, in table units (the keyboard focus outline): the painter is
    // given the view's mapping first.
    std::function<void(QPainter&)> paintOverlay;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Only the keyboard's outline shows focus, and it repaints itself: the toolkit's own
    // handlers would repaint the whole table each time the window is activated.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

private:
    void UpdateMapping();
    void PaintTable(QPainter& painter, const QRect& area);
    QPixmap RenderFelt() const;
    QImage FeltLight() const;
    void PaintFelt(QPainter& p, const QImage& light, const QPixmap& noise) const;
    bool PaintFeltRows(QPainter& p, const QRect& area);
    void Settled();

    CardLibrary* library_ = nullptr;
    std::vector<const SceneLayer*> layers_;
    QColor backColor_{0, 128, 0};
    CardPainter painter_;
    Size table_{};
    bool scaled_ = false;
    bool feltOn_ = false;
    TableMapping map_{};
    QPixmap felt_;
    QColor feltColor_;
    QTimer settle_;
};

}  // namespace cw
