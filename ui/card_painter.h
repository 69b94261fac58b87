#pragma once

#include <QImage>
#include <QPainterPath>
#include <QPixmap>
#include <QPoint>
#include <QRectF>
#include <array>

class QPainter;

namespace cw {

struct PrerenderedImages;

// Draws card faces, backs and empty-pile symbols from images rendered once per device pixel
// ratio and card scale, so that painting a table is a series of blits that stay sharp on any
// screen and at any size.
class CardPainter {
public:
    static constexpr int FaceCount = 52;

    // Prepares the images for a device pixel ratio and a card scale (1 = 71 x 96 logical
    // pixels); a new ratio or scale drops the old images. False only when an image of the
    // card's size cannot be made.
    bool Build(qreal dpr, qreal scale = 1);
    qreal Ratio() const { return dpr_; }
    qreal Scale() const { return scale_; }
    bool Built() const { return built_; }
    // Whether the images are those of this ratio and scale.
    bool Matches(qreal dpr, qreal scale) const { return built_ && dpr == dpr_ && scale == scale_; }

    // card 1..104 (the second deck shares the first deck's faces), back 1..6, symbol 1..3;
    // the point is the card's top-left corner in logical pixels, and the card is drawn at the
    // built scale. Other numbers draw nothing.
    void DrawFace(QPainter& painter, QPoint at, int card);
    void DrawBack(QPainter& painter, QPoint at, int back);
    void DrawSymbol(QPainter& painter, QPoint at, int symbol);
    // The same into a card-sized target: a blit where the target has the images' size, the
    // images stretched where it has not (while a window is being resized).
    void DrawFace(QPainter& painter, const QRectF& target, int card);
    void DrawBack(QPainter& painter, const QRectF& target, int back);
    void DrawSymbol(QPainter& painter, const QRectF& target, int symbol);

    // The image behind a face, back or symbol, rendered on first use; null for a bad number.
    const QPixmap& Face(int card);
    const QPixmap& Back(int back);
    const QPixmap& Symbol(int symbol);

    // The images one paint is about to draw, gathered first so that those not made yet are
    // rendered together, in one hand-over to the thread that renders them. Bad numbers are
    // ignored.
    class Wanted {
    public:
        void Face(int card);
        void Back(int back);
        void Symbol(int symbol);

    private:
        friend class CardPainter;
        std::array<bool, FaceCount> faces_{};
        std::array<bool, 6> backs_{};
        std::array<bool, 3> symbols_{};
    };
    void Prepare(const Wanted& wanted);

    // The captions of the back designs, 1..6.
    static const char* BackName(int back);

    // Images rendered when the program was built, taken instead of drawing them afresh where
    // they are of the ratio and scale asked for and were drawn with the font the ranks find now.
    static void UsePrerendered(const PrerenderedImages* cards);
    // The set in use, or null.
    static const PrerenderedImages* PrerenderedSet();
    // The name of the font the ranks are drawn in.
    static const char* RankFontFamily();

private:
    using Drawing = void (*)(QPainter&, int);
    QImage Render(Drawing draw, int which) const;
    // The prerendered image of one slot when it fits this ratio and scale, else a null image.
    QImage Prerendered(Drawing draw, int which) const;
    bool Ready();

    qreal dpr_ = 0;
    qreal scale_ = 1;
    bool built_ = false;
    std::array<QPixmap, FaceCount> faces_{};
    std::array<QPixmap, 6> backs_{};
    std::array<QPixmap, 3> symbols_{};
    QPixmap none_;
};

// A suit's outline (1 clubs, 2 diamonds, 3 hearts, 4 spades) in a unit box centred on the
// origin, for small drawings that want the cards' own pips.
QPainterPath SuitOutline(int suit);

}  // namespace cw
