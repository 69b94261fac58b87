#include "ui/table_view.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QRegion>
#include <ostream>
#include <string>
#include <vector>

#include "core/cardlib.h"

// Readable failure messages for rectangles.
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}

namespace cw {
namespace {

// Records the areas the view is asked to paint.
class PaintSpy : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    QRegion painted;
};

void ProcessEventsFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

class TableViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        lib.ClearTable();
        for (int i = 0; i < 13; ++i) {
            block[i] = static_cast<int16_t>(13 - i);  // king down to ace of clubs
            lib.SetCardStatus(block[i], true);
            lib.DealCard(block[i], 100, 20 + i * 16);
        }
        lib.SetCardStatus(30, true);
        lib.DealCard(30, 400, 20);
        lib.SetOffSet(16);
        view.SetLibrary(&lib);
        view.resize(640, 480);
        view.show();
        view.installEventFilter(&spy);
        ProcessEventsFor(50);
        view.SyncDamage();
        ProcessEventsFor(20);
        spy.painted = QRegion();
    }

    CardLibrary lib;
    CardDrag drag;
    int16_t block[13];
    TableView view;
    PaintSpy spy;
};

TEST_F(TableViewTest, DragStepRepaintsOnlyTheOldAndNewPlaceOfTheBlock) {
    ASSERT_EQ(lib.InitDrag(drag, 110, 30), 13);
    lib.BlockDrag(drag, block, 13, 140, 70);  // 30 right, 40 down
    view.SyncDamage();
    ProcessEventsFor(30);

    const QRect oldPlace(100, 20, CardWidth, 12 * 16 + CardHeight);
    const QRect newPlace(130, 60, CardWidth, 12 * 16 + CardHeight);
    EXPECT_EQ(spy.painted.boundingRect(), oldPlace.united(newPlace));
    EXPECT_FALSE(spy.painted.intersects(QRect(400, 20, CardWidth, CardHeight)));
}

TEST_F(TableViewTest, NothingChangedAsksForNoPaint) {
    view.SyncDamage();
    ProcessEventsFor(30);
    EXPECT_TRUE(spy.painted.isEmpty());
}

TEST_F(TableViewTest, PaintsTheTableColourAndTheCards) {
    view.SetBackColor(QColor(20, 40, 160));
    QImage shot = view.grab().toImage();
    EXPECT_EQ(shot.pixelColor(600, 400), QColor(20, 40, 160));
    EXPECT_EQ(shot.pixelColor(410, 60), QColor(253, 253, 250));  // face of the card at (400, 20)
    EXPECT_EQ(view.Painter().Ratio(), view.devicePixelRatioF());
}

// A paint of whole rows, as the first one is, draws the felt into the window itself; a paint of a
// part copies it from the felt's own image. Both show the same pixels, at widths the felt's light
// divides evenly and at widths it does not.
TEST(TableViewFelt, WholeRowsAndPartsShowTheSameFelt) {
    for (const QSize size : {QSize(840, 621), QSize(843, 617)}) {
        CardLibrary lib;
        lib.ClearTable();
        lib.SetCardStatus(5, true);
        lib.DealCard(5, 100, 40);
        TableView view;
        view.SetLibrary(&lib);
        view.SetTable({840, 640}, true);
        view.SetFelt(true);
        view.resize(size);
        view.show();
        ProcessEventsFor(20);
        const QImage drawn = view.grab().toImage();
        view.grab(QRect(36, 0, 83, 105));
        const QImage copied = view.grab().toImage();
        EXPECT_EQ(drawn, copied) << size.width() << " x " << size.height();
        // The felt is lit from the middle: not one plain colour.
        EXPECT_NE(drawn.pixel(2, size.height() - 3), drawn.pixel(size.width() / 2, 40));
    }
}

TEST_F(TableViewTest, MouseEventsReachTheCallbacksWithFractionalPositions) {
    std::vector<std::string> calls;
    QPointF seen;
    view.onPress = [&](Qt::MouseButton b, QPointF p) {
        calls.push_back(b == Qt::RightButton ? "press right" : "press");
        seen = p;
    };
    view.onMove = [&](QPointF p) {
        calls.push_back("move");
        seen = p;
    };
    view.onRelease = [&](Qt::MouseButton b, QPointF p) {
        calls.push_back(b == Qt::RightButton ? "release right" : "release");
        seen = p;
    };
    view.onDoubleClick = [&](Qt::MouseButton b, QPointF p) {
        calls.push_back(b == Qt::RightButton ? "double right" : "double");
        seen = p;
    };
    auto send = [&](QEvent::Type type, Qt::MouseButton button, QPointF at) {
        Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
        QMouseEvent event(type, at, view.mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &event);
    };
    send(QEvent::MouseButtonPress, Qt::RightButton, QPointF(10.5, 20.25));
    EXPECT_EQ(seen, QPointF(10.5, 20.25));
    send(QEvent::MouseMove, Qt::RightButton, QPointF(30.75, 40.5));
    EXPECT_EQ(seen, QPointF(30.75, 40.5));
    send(QEvent::MouseButtonRelease, Qt::RightButton, QPointF(31.5, 41));
    send(QEvent::MouseButtonDblClick, Qt::LeftButton, QPointF(5.5, 6.5));
    EXPECT_EQ(seen, QPointF(5.5, 6.5));
    EXPECT_EQ(calls, (std::vector<std::string>{"press right", "move", "release right", "double"}));
}

}  // namespace
}  // namespace cw
