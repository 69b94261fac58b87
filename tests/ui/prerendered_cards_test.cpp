/*
 * Compares the images built into the program with what the painter and the toolbar draw, pixel for
 * pixel, and tests the unpacking of their packed words. The card tests build one CardPainter
 * before UsePrerendered() and another after it, then compare the two. That setting is static and
 * reaches later painters too, so these tests put it back to null when done. In the packed form a
 * run is a count and one pixel, while a literal group is a count marked with PrerenderedLiteral
 * followed by that many pixels.
 */
#include "ui/prerendered_cards.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <vector>

#include "core/cardlib.h"
#include "ui/card_painter.h"
#include "ui/table_toolbar.h"

namespace cw {
namespace {

// The images built into the program are the ones the painter draws: any change to a drawing,
// the pixel format or the packing shows here as a card that differs.
TEST(PrerenderedImages, EveryImageIsThePaintersOwnDrawing) {
    if (BuiltImages.faces[0].words == nullptr)
        GTEST_SKIP() << "the rank font was missing where the program was built";
    // Drawn first: the painter takes the prerendered images only once it is told to.
    CardPainter drawn;
    ASSERT_TRUE(drawn.Build(1, 1));
    // Cards, backs and symbols are numbered from 1 but these vectors from 0, hence the "- 1" in
    // the comparisons below.
    std::vector<QImage> faces, backs, symbols;
    for (int card = 1; card <= CardPainter::FaceCount; ++card)
        faces.push_back(drawn.Face(card).toImage());
    for (int back = 1; back <= BackCount; ++back) backs.push_back(drawn.Back(back).toImage());
    for (int symbol = 1; symbol <= SymbolCount; ++symbol)
        symbols.push_back(drawn.Symbol(symbol).toImage());
    CardPainter unpacked;
    CardPainter::UsePrerendered(&BuiltImages);
    ASSERT_TRUE(unpacked.Build(1, 1));
    for (int card = 1; card <= CardPainter::FaceCount; ++card)
        EXPECT_EQ(unpacked.Face(card).toImage(), faces[static_cast<size_t>(card - 1)])
            << "card " << card;
    for (int back = 1; back <= BackCount; ++back)
        EXPECT_EQ(unpacked.Back(back).toImage(), backs[static_cast<size_t>(back - 1)])
            << "back " << back;
    for (int symbol = 1; symbol <= SymbolCount; ++symbol)
        EXPECT_EQ(unpacked.Symbol(symbol).toImage(), symbols[static_cast<size_t>(symbol - 1)])
            << "symbol " << symbol;
    CardPainter::UsePrerendered(nullptr);
}

TEST(PrerenderedImages, ToolbarPicturesAreTheToolbarsOwnDrawing) {
    // The buffer below is sized from ToolIconSide, so a different side in the built images would
    // make the unpacking meaningless.
    ASSERT_EQ(BuiltImages.toolIconSide, ToolIconSide);
    for (int glyph = 0; glyph < ToolIconCount; ++glyph) {
        // Unpacking writes 32-bit words, so the drawing is brought to the same pixel format before
        // the two are compared.
        const QImage drawn =
            DrawToolIcon(glyph).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(drawn.size(), QSize(ToolIconSide, ToolIconSide));
        QImage unpacked(drawn.size(), QImage::Format_ARGB32_Premultiplied);
        // Rows of a 32-bit QImage have no padding, so the whole picture can be filled as one array
        // of side times side words.
        ASSERT_TRUE(UnpackPrerendered(BuiltImages.toolIcons[glyph],
                                      reinterpret_cast<uint32_t*>(unpacked.bits()),
                                      static_cast<size_t>(ToolIconSide) * ToolIconSide));
        EXPECT_EQ(unpacked, drawn) << "picture " << glyph;
    }
}

// At any other size the cards are drawn afresh, sharp at that size.
TEST(PrerenderedImages, OtherScalesAreDrawn) {
    CardPainter drawn;
    ASSERT_TRUE(drawn.Build(1, 1.5));
    const QImage expected = drawn.Face(13).toImage();
    CardPainter other;
    CardPainter::UsePrerendered(&BuiltImages);
    // The built images are switched on here, yet the result must equal the card drawn without
    // them.
    ASSERT_TRUE(other.Build(1, 1.5));
    const QImage image = other.Face(13).toImage();
    CardPainter::UsePrerendered(nullptr);
    EXPECT_EQ(image.size(), QSize(107, 144));
    EXPECT_EQ(image, expected);
}

struct UnpackCase {
    const char* name;
    std::vector<uint32_t> words;
    size_t pixels;
    bool fits;
};

class UnpackTest : public ::testing::TestWithParam<UnpackCase> {};

TEST_P(UnpackTest, FillsExactlyOrRefuses) {
    const UnpackCase& c = GetParam();
    // Four marker words follow the room for the pixels, so a write past the end shows up even when
    // unpacking refuses.
    std::vector<uint32_t> out(c.pixels + 4, 0xdeadbeefu);
    const PrerenderedImage image{c.words.data(), c.words.size()};
    EXPECT_EQ(UnpackPrerendered(image, out.data(), c.pixels), c.fits);
    for (size_t i = c.pixels; i < out.size(); ++i) EXPECT_EQ(out[i], 0xdeadbeefu) << "past the end";
}

// Three 7s and the literals 8 and 9 make exactly 5 pixels. The refused cases stop at 3 of 5, run
// to 6, or promise more words than there are: "2, 7, 3" would come to 5 pixels, but the second run
// lacks its pixel.
INSTANTIATE_TEST_SUITE_P(
    Runs, UnpackTest,
    ::testing::Values(
        UnpackCase{"RunThenLiterals", {3, 7, PrerenderedLiteral | 2, 8, 9}, 5, true},
        UnpackCase{"TooFewPixels", {3, 7}, 5, false}, UnpackCase{"RunPastTheEnd", {6, 7}, 5, false},
        UnpackCase{"LiteralsPastTheEnd", {PrerenderedLiteral | 6, 1, 2, 3, 4, 5, 6}, 5, false},
        UnpackCase{"LiteralsCutShort", {PrerenderedLiteral | 3, 1, 2}, 3, false},
        UnpackCase{"RunWithoutItsPixel", {2, 7, 3}, 5, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UnpackPrerendered, RunsAndLiteralsLandInOrder) {
    // Gives 7 7, then 8 9, then a single 5; the last run shows that reading resumes right behind
    // the literals.
    const std::vector<uint32_t> words{2, 7, PrerenderedLiteral | 2, 8, 9, 1, 5};
    std::vector<uint32_t> out(5);
    ASSERT_TRUE(UnpackPrerendered({words.data(), words.size()}, out.data(), out.size()));
    EXPECT_EQ(out, (std::vector<uint32_t>{7, 7, 8, 9, 5}));
}

}  // namespace
}  // namespace cw
