#include "ui/table_scaler.h"

#include <QPushButton>
#include <cmath>

#include "core/table.h"
#include "session/table_scale.h"
#include "ui/table_view.h"

namespace cw {

TableScaler::TableScaler(TableView& view) : view_(view) {
    Apply();
}

void TableScaler::SetScaling(bool on) {
    scaling_ = on;
    Apply();
}

void TableScaler::SetDesigned(Size designed) {
    designed_ = designed;
    extent_ = designed;
    Apply();
}

Size TableScaler::LayoutSize() const {
    if (scaling_) return designed_;
    return {view_.width(), view_.height()};
}

void TableScaler::FitToDeal(const Table& t) {
    extent_ = Larger(designed_, PilesExtent(t));
    Apply();
}

void TableScaler::Apply() {
    view_.SetTable(extent_, scaling_);
    view_.SetFelt(scaling_);
}

void TableScaler::PlaceButton(QPushButton& button, int x, int y) {
    if (!buttonKnown_) {
        buttonFont_ = button.font();
        buttonSize_ = button.sizeHint();
        buttonKnown_ = true;
    }
    const double scale = view_.Scale();
    QFont font = buttonFont_;
    if (buttonFont_.pointSizeF() > 0)
        font.setPointSizeF(buttonFont_.pointSizeF() * scale);
    else if (buttonFont_.pixelSize() > 0)
        font.setPixelSize(
            std::max(1, static_cast<int>(std::lround(buttonFont_.pixelSize() * scale))));
    if (font != button.font()) button.setFont(font);
    QRectF area = view_.ToWindow(Rect{x, y, x + buttonSize_.width(), y + buttonSize_.height()});
    button.setGeometry(area.toRect());
}

}  // namespace cw
