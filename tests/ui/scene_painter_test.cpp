#include "ui/scene_painter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <cmath>
#include <string>
#include <vector>

#include "core/cardlib.h"
#include "ui/card_painter.h"

namespace cw {
namespace {

const QColor Table(0, 128, 0);
constexpr int SceneWidth = 320;
constexpr int SceneHeight = 280;

// Two face-up aces, a face-down card dealt over a face-up one, an empty-pile ring and an
// outline around the row of cards.
class SceneTest : public ::testing::TestWithParam<qreal> {
protected:
    void SetUp() override {
        lib.ClearTable();
        lib.SetCurrentBack(3);
        lib.SetCardStatus(1, true);  // ace of clubs
        lib.DealCard(1, 10, 10);
        lib.SetCardStatus(14, true);  // ace of diamonds
        lib.DealCard(14, 100, 10);
        lib.SetCardStatus(40, true);  // ace of spades, then covered
        lib.DealCard(40, 190, 10);
        lib.DealCard(27, 190, 10);
        lib.DrawSymbol(2, 10, 150);
        lib.DrawOutline(Rect{4, 4, 268, 112});
    }

    QImage Render(const QRect& clip) {
        const qreal dpr = GetParam();
        QImage image(static_cast<int>(SceneWidth * dpr), static_cast<int>(SceneHeight * dpr),
                     QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        CardPainter cards;
        EXPECT_TRUE(cards.Build(dpr));
        QPainter p(&image);
        p.fillRect(QRect(0, 0, SceneWidth, SceneHeight), Table);
        p.setClipRect(clip);
        PaintScene(p, lib, clip, cards);
        return image;
    }

    QColor At(const QImage& image, qreal x, qreal y) const {
        const qreal dpr = GetParam();
        return image.pixelColor(static_cast<int>(x * dpr), static_cast<int>(y * dpr));
    }

    // Mean colour over a card's patterned middle.
    QColor Mean(const QImage& image, int left, int top) const {
        long r = 0, g = 0, b = 0, n = 0;
        for (int y = top + 10; y < top + 86; ++y)
            for (int x = left + 10; x < left + 61; ++x, ++n) {
                QColor c = At(image, x, y);
                r += c.red(), g += c.green(), b += c.blue();
            }
        return QColor(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n));
    }

    CardLibrary lib;
};

bool NearWhite(QColor c) {
    return c.red() > 235 && c.green() > 235 && c.blue() > 235;
}

TEST_P(SceneTest, CardsMarksAndOutlineLieWhereTheSceneSays) {
    QImage image = Render(QRect(0, 0, SceneWidth, SceneHeight));

    EXPECT_TRUE(NearWhite(At(image, 15, 50)));   // face of the ace of clubs, beside the pip
    EXPECT_TRUE(NearWhite(At(image, 105, 50)));  // face of the ace of diamonds
    QColor club = At(image, 45.5, 58);
    EXPECT_LT(club.red() + club.green() + club.blue(), 150);  // the black pip
    QColor diamond = At(image, 135.5, 58);
    EXPECT_GT(diamond.red(), 150);
    EXPECT_LT(diamond.green(), 80);  // the red pip

    // The back dealt last covers the ace of spades: the red design, not a white face.
    QColor back = Mean(image, 190, 10);
    EXPECT_GT(back.red(), back.green() + 60);
    EXPECT_GT(back.red(), back.blue() + 60);

    // The ring of symbol 2 is lighter than the table; the place around it is darker.
    QColor ring = At(image, 10 + 35.5 + 17, 150 + 48);
    EXPECT_GT(ring.green(), Table.green() + 40);
    QColor place = At(image, 30, 170);
    EXPECT_LT(place.green(), Table.green());
    EXPECT_GT(place.green(), Table.green() - 60);

    QColor outline = At(image, 4, 60);
    EXPECT_GT(outline.red(), 120);  // a light line on the green table

    EXPECT_EQ(At(image, 300, 260), Table);
    EXPECT_EQ(At(image, 150, 250), Table);
    EXPECT_EQ(At(image, 290, 60), Table);  // beside the outline
}

TEST_P(SceneTest, OnlyWhatMeetsTheClipIsDrawn) {
    QImage image = Render(QRect(100, 10, CardWidth, CardHeight));
    EXPECT_TRUE(NearWhite(At(image, 105, 50)));
    EXPECT_EQ(At(image, 15, 50), Table);
    EXPECT_EQ(At(image, 30, 170), Table);
    EXPECT_EQ(At(image, 4, 60), Table);
}

// A stored back of 0 stays 0, but the cards it hides must still look like cards.
TEST_P(SceneTest, BackZeroPaintsTheDefaultBack) {
    lib.DrawBack(3, 100, 150);
    const QImage designed = Render(QRect(0, 0, SceneWidth, SceneHeight));
    lib.SetCurrentBack(0);
    lib.DrawBack(0, 190, 150);
    const QImage zero = Render(QRect(0, 0, SceneWidth, SceneHeight));
    for (int y = 0; y < CardHeight; ++y)
        for (int x = 0; x < CardWidth; ++x) {
            ASSERT_EQ(At(zero, 190 + x, 10 + y), At(designed, 190 + x, 10 + y)) << x << "," << y;
            ASSERT_EQ(At(zero, 190 + x, 150 + y), At(designed, 100 + x, 150 + y)) << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Ratios, SceneTest, ::testing::Values(1.0, 2.0));

}  // namespace
}  // namespace cw

namespace cw {
namespace {

// Under what CoveredByCards reports, nothing is painted before the scene; a pixel of it that the
// cards left bare would show whatever the screen held before.
TEST(CoveredByCards, LiesWhollyUnderTheCardsDrawnAtEveryScaleAndRatio) {
    CardLibrary lib;
    lib.ClearTable();
    lib.SetCurrentBack(2);
    // A fanned column of face-down and face-up cards, a squared pile, a card lying across
    // another at an odd offset, and a horizontal fan.
    for (int k = 0; k < 5; ++k) lib.DealCard(20 + k, 10, 10 + 4 * k);
    for (int k = 0; k < 4; ++k) {
        lib.SetCardStatus(30 + k, true);
        lib.DealCard(30 + k, 10, 30 + 18 * k);
    }
    for (int k = 0; k < 6; ++k) lib.DealCard(40 + k, 100, 10);
    lib.SetCardStatus(2, true);
    lib.DealCard(2, 190, 10);
    lib.SetCardStatus(3, true);
    lib.DealCard(3, 203, 37);
    for (int k = 0; k < 3; ++k) {
        lib.SetCardStatus(5 + k, true);
        lib.DealCard(5 + k, 100 + 15 * k, 150);
    }
    const QColor stale(255, 0, 255);
    for (qreal dpr : {1.0, 1.5, 2.0})
        for (double scale : {0.5, 0.75, 1.0, 1.37, 2.0}) {
            SCOPED_TRACE("ratio " + std::to_string(dpr) + ", scale " + std::to_string(scale));
            const TableMapping map{scale, 3.25, 1.5};
            const QRect all(0, 0, static_cast<int>(330 * scale) + 4,
                            static_cast<int>(260 * scale) + 4);
            QImage image(static_cast<int>(std::ceil(all.width() * dpr)),
                         static_cast<int>(std::ceil(all.height() * dpr)),
                         QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(dpr);
            image.fill(stale);
            CardPainter cards;
            ASSERT_TRUE(cards.Build(dpr, scale));
            QPainter p(&image);
            const QRegion bare = QRegion(all).subtracted(CoveredByCards(lib, all, map));
            for (const QRect& r : bare) p.fillRect(r, Table);
            PaintScene(p, lib, all, cards, map);
            p.end();
            int left = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixelColor(x, y) == stale) ++left;
            EXPECT_EQ(left, 0);
        }
}

// A card turning over lies narrowed on its place: the card beneath shows at both sides of it,
// and no pixel it leaves bare keeps what the screen held before.
TEST(CoveredByCards, LeavesTheSidesOfATurningCardToTheCardsBeneath) {
    struct Turn : SceneLayer {
        bool Turning(int card, bool& faceUp, double& width) const override {
            if (card != 41) return false;
            faceUp = true;
            width = 0.4;
            return true;
        }
    } turn;
    CardLibrary lib;
    lib.ClearTable();
    lib.SetCurrentBack(2);
    lib.DealCard(40, 10, 10);
    lib.DealCard(41, 10, 10);
    const std::vector<const SceneLayer*> layers{&turn};
    const QColor stale(255, 0, 255);
    const QRect all(0, 0, 100, 120);
    QImage image(all.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(stale);
    CardPainter cards;
    ASSERT_TRUE(cards.Build(1.0));
    QPainter p(&image);
    const QRegion bare = QRegion(all).subtracted(CoveredByCards(lib, all, {}, layers));
    for (const QRect& r : bare) p.fillRect(r, Table);
    PaintScene(p, lib, all, cards, {}, layers);
    p.end();
    int left = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == stale) ++left;
    EXPECT_EQ(left, 0);
    // The back beneath at the sides, the turning card's face in the middle.
    for (int x : {16, 10 + CardWidth - 6}) {
        const QColor side = image.pixelColor(x, 60);
        EXPECT_NE(side, Table) << x;
        EXPECT_FALSE(NearWhite(side)) << x;
    }
    EXPECT_TRUE(NearWhite(image.pixelColor(10 + CardWidth / 2, 14)));
}

}  // namespace
}  // namespace cw
