#include "ui/card_painter.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QImage>
#include <QPainter>
#include <set>

#include "core/cardlib.h"

namespace cw {
namespace {

QByteArray Hash(const QPixmap& pixmap) {
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    return QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()),
        QCryptographicHash::Sha1);
}

class CardPainterTest : public ::testing::TestWithParam<qreal> {};

TEST_P(CardPainterTest, EveryFaceBackAndSymbolIsItsOwnImageAtFullResolution) {
    const qreal dpr = GetParam();
    CardPainter cards;
    ASSERT_TRUE(cards.Build(dpr));
    const QSize device(static_cast<int>(std::ceil(CardWidth * dpr)),
                       static_cast<int>(std::ceil(CardHeight * dpr)));
    std::set<QByteArray> faces, backs, symbols;
    for (int card = 1; card <= 52; ++card) {
        const QPixmap& face = cards.Face(card);
        ASSERT_EQ(face.size(), device) << card;
        faces.insert(Hash(face));
        EXPECT_EQ(Hash(cards.Face(card + 52)), Hash(face)) << "second deck card " << card + 52;
    }
    for (int back = 1; back <= BackCount; ++back) {
        ASSERT_EQ(cards.Back(back).size(), device) << back;
        backs.insert(Hash(cards.Back(back)));
    }
    for (int symbol = 1; symbol <= SymbolCount; ++symbol) {
        ASSERT_EQ(cards.Symbol(symbol).size(), device) << symbol;
        symbols.insert(Hash(cards.Symbol(symbol)));
    }
    EXPECT_EQ(faces.size(), 52u);
    EXPECT_EQ(backs.size(), 6u);
    EXPECT_EQ(symbols.size(), 3u);

    // Rounded corners let the table show through.
    EXPECT_EQ(cards.Face(1).toImage().pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(cards.Back(1).toImage().pixelColor(0, 0).alpha(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ratios, CardPainterTest, ::testing::Values(1.0, 1.5, 2.0));

TEST(CardPainter, NewRatioReplacesTheImages) {
    CardPainter cards;
    ASSERT_TRUE(cards.Build(1));
    EXPECT_EQ(cards.Face(5).width(), CardWidth);
    ASSERT_TRUE(cards.Build(2));
    EXPECT_EQ(cards.Ratio(), 2.0);
    EXPECT_EQ(cards.Face(5).width(), 2 * CardWidth);
    EXPECT_EQ(cards.Back(2).width(), 2 * CardWidth);
}

// Gathered images are rendered together off the window's thread; each must come out as it does
// on its own, in its own place.
TEST(CardPainter, PreparedImagesEqualThoseMadeOneByOne) {
    for (const qreal dpr : {1.0, 1.5}) {
        CardPainter together, alone;
        ASSERT_TRUE(together.Build(dpr, 1.3));
        ASSERT_TRUE(alone.Build(dpr, 1.3));
        CardPainter::Wanted wanted;
        for (int card : {5, 18, 64, 52}) wanted.Face(card);
        wanted.Back(3);
        wanted.Back(6);
        wanted.Symbol(2);
        for (int bad : {0, 105}) wanted.Face(bad);
        wanted.Back(7);
        wanted.Symbol(4);
        together.Prepare(wanted);
        for (int card : {5, 18, 12, 52})
            EXPECT_EQ(Hash(together.Face(card)), Hash(alone.Face(card))) << card;
        for (int back : {3, 6})
            EXPECT_EQ(Hash(together.Back(back)), Hash(alone.Back(back))) << back;
        EXPECT_EQ(Hash(together.Symbol(2)), Hash(alone.Symbol(2)));
        EXPECT_NE(Hash(together.Face(5)), Hash(together.Face(18)));
    }
}

TEST(CardPainter, NumbersOutOfRangeDrawNothing) {
    CardPainter cards;
    ASSERT_TRUE(cards.Build(1));
    QImage image(100, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::darkGreen);
    const QImage before = image.copy();
    {
        QPainter p(&image);
        for (int bad : {-1, 0, 105, 30000}) cards.DrawFace(p, QPoint(5, 5), bad);
        for (int bad : {-3, 0, 7}) cards.DrawBack(p, QPoint(5, 5), bad);
        for (int bad : {0, 4, 99}) cards.DrawSymbol(p, QPoint(5, 5), bad);
    }
    EXPECT_EQ(image, before);
}

}  // namespace
}  // namespace cw
