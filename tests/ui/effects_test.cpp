#include "ui/effects.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

namespace cw {
namespace {

struct GradientCase {
    int clientHeight;
    int band;  // round(height / 64)
};

class GradientTest : public ::testing::TestWithParam<GradientCase> {};

TEST_P(GradientTest, BandsDarkenFromBlueThenABlackStrip) {
    const GradientCase c = GetParam();
    const QRect client(0, 0, 40, c.clientHeight);
    QImage image(40, 64 * c.band + c.band + 64 + 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        PaintGradient(p, client);
    }
    for (int i = 1; i <= 64; ++i) {
        const QColor expected(0, 0, 255 - 4 * (i - 1));
        EXPECT_EQ(image.pixelColor(0, (i - 1) * c.band), expected) << "band " << i;
        EXPECT_EQ(image.pixelColor(39, i * c.band - 1), expected) << "band " << i;
    }
    const int stripTop = 64 * c.band, stripBottom = stripTop + c.band + 64;
    EXPECT_EQ(image.pixelColor(20, stripTop), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(20, stripBottom - 1), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(20, stripBottom), QColor(Qt::white));
}

INSTANTIATE_TEST_SUITE_P(Heights, GradientTest,
                         ::testing::Values(GradientCase{640, 10}, GradientCase{100, 2},
                                           GradientCase{415, 6}, GradientCase{416, 7}));

TEST(ZoomOpen, StepsGrowFromTheCentreToTheWholeRectangle) {
    const QRect r(100, 50, 800, 600);
    EXPECT_EQ(ZoomRect(r, ZoomSteps), r);
    EXPECT_EQ(ZoomRect(r, 40), QRect(300, 200, 400, 300));
    EXPECT_EQ(ZoomRect(r, 1), QRect(495, 346, 10, 8));
}

TEST(ZoomOpen, OpensNoWindowWithoutAScreen) {
    ASSERT_EQ(QGuiApplication::platformName(), "offscreen");
    const auto before = QGuiApplication::topLevelWindows().size();
    ZoomOpen(QRect(0, 0, 640, 480), Qt::darkGreen);
    QCoreApplication::processEvents();
    EXPECT_EQ(QGuiApplication::topLevelWindows().size(), before);
}

// Put together as the overlay flushes it, the band shows the rectangle a painter fills with the
// colour and outlines in its darker shade, at every size a step can have.
TEST(ZoomOpen, BandPiecesShowTheFilledOutlinedRectangle) {
    const QColor color(0, 128, 0);
    for (const QSize size :
         {QSize(1, 1), QSize(1, 5), QSize(7, 1), QSize(2, 2), QSize(10, 8), QSize(40, ZoomBandRows),
          QSize(40, ZoomBandRows + 1), QSize(40, 2 * ZoomBandRows - 1), QSize(839, 671)}) {
        QImage expected(size, QImage::Format_RGB32);
        {
            QPainter p(&expected);
            p.fillRect(expected.rect(), color);
            p.setPen(color.darker(140));
            p.drawRect(expected.rect().adjusted(0, 0, -1, -1));
        }
        QImage shown(size, QImage::Format_RGB32);
        shown.fill(Qt::magenta);
        const QImage band = ZoomBand(size, color);
        ASSERT_EQ(band.width(), size.width());
        for (const ZoomPiece& piece : ZoomPieces(size.height())) {
            ASSERT_LE(piece.bandRow + piece.rows, band.height());
            for (int r = 0; r < piece.rows; ++r)
                for (int x = 0; x < size.width(); ++x)
                    shown.setPixel(x, piece.top + r, band.pixel(x, piece.bandRow + r));
        }
        EXPECT_EQ(shown, expected) << size.width() << " x " << size.height();
    }
}

}  // namespace
}  // namespace cw
