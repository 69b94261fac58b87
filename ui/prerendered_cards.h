#pragma once

#include <cstddef>
#include <cstdint>

namespace cw {

// One image rendered when the program was built: the card painter's premultiplied ARGB pixels,
// row after row, in runs. A word with the top bit clear repeats the pixel after it that many
// times; with it set, that many pixels follow as they are. Cards are mostly runs of one colour,
// and unpacking runs costs a copy where inflating a compressed stream costs several times more.
struct PrerenderedImage {
    const std::uint32_t* words = nullptr;
    std::size_t count = 0;
};
constexpr std::uint32_t PrerenderedLiteral = 0x80000000u;

// Unpacks an image of `pixels` pixels into `out`; false when the runs do not fill it exactly.
bool UnpackPrerendered(const PrerenderedImage& image, std::uint32_t* out, std::size_t pixels);

// The card painter's images at the designed size on a screen of ratio 1, rendered by the painter
// itself when the program was built, so that a table opening at that size shows its first cards
// without drawing them. Drawn with the ranks in rankFont; none when that font was missing.
// With them the toolbar's own pictures, which need no font, at their one size.
struct PrerenderedImages {
    const char* rankFont = "";
    int width = 0;
    int height = 0;
    PrerenderedImage faces[52];
    PrerenderedImage backs[6];
    PrerenderedImage symbols[3];
    int toolIconSide = 0;
    PrerenderedImage toolIcons[6];
};

// The set built into the program (see ui/prerender).
extern const PrerenderedImages BuiltImages;

}  // namespace cw
