#pragma once

#include <QFont>
#include <QSize>

#include "core/host.h"

class QPushButton;

namespace cw {

class Table;
class TableView;

// Decides the table a game is laid out on and how the view shows it. With scaling on, layouts
// get the designed table (the table area of the window at its default size) whatever the
// window's size, and the view scales that table to the window; off, the table is the view's
// own size in pixels, as it always was.
class TableScaler {
public:
    explicit TableScaler(TableView& view);

    void SetScaling(bool on);
    bool Scaling() const { return scaling_; }
    void SetDesigned(Size designed);
    Size Designed() const { return designed_; }

    // The table size the layouts are given.
    Size LayoutSize() const;
    // After a deal or a restore: the view shows the larger of the designed table and what the
    // piles reach, so that a position saved from a larger table is seen whole.
    void FitToDeal(const Table& t);

    // Places the redeal button at (x, y) in table units, sized and lettered with the table.
    void PlaceButton(QPushButton& button, int x, int y);

private:
    void Apply();

    TableView& view_;
    bool scaling_ = true;
    Size designed_{640, 480};
    Size extent_{640, 480};
    QFont buttonFont_;
    QSize buttonSize_;
    bool buttonKnown_ = false;
};

}  // namespace cw
