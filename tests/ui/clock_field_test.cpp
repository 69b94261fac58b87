#include <gtest/gtest.h>

#include <QLabel>
#include <QStatusBar>

#include "ui/status_line.h"

namespace cw {
namespace {

// The clock keeps the room a label of its widest text would take, so that the line lays out as
// it would with a label there.
TEST(ClockField, TakesTheRoomOfALabelOfItsWidestText) {
    QStatusBar line;
    for (const char* widest : {"Time: 00:00:00", "Time: 123:59:59", "W"}) {
        QLabel label(widest);
        label.setContentsMargins(6, 0, 6, 0);
        const ClockField field(widest, &line);
        EXPECT_EQ(field.sizeHint(), label.sizeHint()) << widest;
        EXPECT_EQ(field.minimumSizeHint(), label.sizeHint()) << widest;
    }
}

}  // namespace
}  // namespace cw
