#include "ui/card_painter.h"

#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <mutex>
#include <numbers>
#include <string_view>
#include <vector>

#include "core/cardlib.h"
#include "ui/prerendered_cards.h"
#include "ui/whole_fills.h"

namespace cw {

namespace {

constexpr qreal W = CardWidth;
constexpr qreal H = CardHeight;
constexpr qreal Radius = 4.5;

const QColor Red(196, 18, 40);
const QColor Black(24, 24, 28);
const QColor Gold(222, 176, 52);
const QColor DarkGold(150, 108, 20);
const QColor Skin(246, 214, 182);
const QColor Ink(40, 30, 30);

enum Suit { Clubs = 1, Diamonds, Hearts, Spades };

bool IsRed(int suit) {
    return suit == Diamonds || suit == Hearts;
}
QColor SuitColor(int suit) {
    return IsRed(suit) ? Red : Black;
}

// Suit outlines in a unit box centred on the origin (y grows downwards).
QPainterPath HeartPath() {
    QPainterPath p;
    p.moveTo(0, 0.5);
    p.cubicTo(-0.14, 0.32, -0.5, 0.1, -0.5, -0.18);
    p.cubicTo(-0.5, -0.4, -0.36, -0.5, -0.25, -0.5);
    p.cubicTo(-0.11, -0.5, -0.03, -0.41, 0, -0.29);
    p.cubicTo(0.03, -0.41, 0.11, -0.5, 0.25, -0.5);
    p.cubicTo(0.36, -0.5, 0.5, -0.4, 0.5, -0.18);
    p.cubicTo(0.5, 0.1, 0.14, 0.32, 0, 0.5);
    p.closeSubpath();
    return p;
}

QPainterPath DiamondPath() {
    QPainterPath p;
    p.moveTo(0, -0.5);
    p.quadTo(0.14, -0.16, 0.39, 0);
    p.quadTo(0.14, 0.16, 0, 0.5);
    p.quadTo(-0.14, 0.16, -0.39, 0);
    p.quadTo(-0.14, -0.16, 0, -0.5);
    p.closeSubpath();
    return p;
}

QPainterPath SpadePath() {
    QPainterPath p;
    p.moveTo(0, -0.5);
    p.cubicTo(0.14, -0.3, 0.5, -0.12, 0.5, 0.12);
    p.cubicTo(0.5, 0.3, 0.37, 0.38, 0.25, 0.38);
    p.cubicTo(0.14, 0.38, 0.06, 0.32, 0.03, 0.24);
    p.quadTo(0.05, 0.42, 0.21, 0.5);
    p.lineTo(-0.21, 0.5);
    p.quadTo(-0.05, 0.42, -0.03, 0.24);
    p.cubicTo(-0.06, 0.32, -0.14, 0.38, -0.25, 0.38);
    p.cubicTo(-0.37, 0.38, -0.5, 0.3, -0.5, 0.12);
    p.cubicTo(-0.5, -0.12, -0.14, -0.3, 0, -0.5);
    p.closeSubpath();
    return p;
}

// Built a hundred times larger and scaled down: uniting paths flattens their curves, and the
// flattening is fine only at that size.
QPainterPath ClubPath() {
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    const qreal r = 21.5;
    p.addEllipse(QPointF(0, -27), r, r);
    p.addEllipse(QPointF(-27.5, 8), r, r);
    p.addEllipse(QPointF(27.5, 8), r, r);
    p.addEllipse(QPointF(0, 2), 13, 13);
    QPainterPath stem;
    stem.moveTo(-3.5, 0);
    stem.quadTo(-3, 38, -20, 50);
    stem.lineTo(20, 50);
    stem.quadTo(3, 38, 3.5, 0);
    stem.closeSubpath();
    return QTransform::fromScale(0.01, 0.01).map(p.united(stem));
}

// Each outline is made when a card first needs it: uniting the club's circles costs as much
// as drawing a card.
const QPainterPath& SuitPath(int suit) {
    static std::array<QPainterPath, 4> paths;
    static std::array<std::once_flag, 4> made;
    const size_t k = static_cast<size_t>((suit - 1) & 3);
    std::call_once(made[k], [k] {
        static constexpr QPainterPath (*const Make[4])() = {ClubPath, DiamondPath, HeartPath,
                                                            SpadePath};
        paths[k] = Make[k]();
    });
    return paths[k];
}

void DrawPip(QPainter& p, int suit, QPointF centre, qreal size, bool flipped = false) {
    p.save();
    p.translate(centre);
    p.scale(size, size);
    if (flipped) p.rotate(180);
    p.setPen(Qt::NoPen);
    p.setBrush(SuitColor(suit));
    p.drawPath(SuitPath(suit));
    p.restore();
}

// Text as an outline scaled to a fixed cap height, so ranks look alike whatever font is found.
constexpr const char* RankFont = "DejaVu Serif";

QPainterPath TextPath(const QString& text, qreal height, qreal maxWidth) {
    QFont font(RankFont);
    font.setStyleHint(QFont::Serif);
    font.setBold(true);
    font.setPixelSize(100);
    QPainterPath path;
    path.addText(0, 0, font, text);
    QRectF box = path.boundingRect();
    if (box.isEmpty()) return path;
    qreal sy = height / box.height();
    qreal sx = std::min(sy, maxWidth / box.width());
    QTransform t;
    t.scale(sx, sy);
    t.translate(-box.center().x(), -box.center().y());
    return t.map(path);
}

QString RankText(int rank) {
    static const char* const names[] = {"A", "2", "3",  "4", "5", "6", "7",
                                        "8", "9", "10", "J", "Q", "K"};
    return QString::fromLatin1(names[rank - 1]);
}

// Made per rank on first use: a table shows only a few ranks at first, and each outline asks
// the font for its glyphs.
const QPainterPath& RankPath(int rank) {
    static std::array<QPainterPath, 13> paths;
    static std::array<std::once_flag, 13> made;
    const size_t k = static_cast<size_t>(rank - 1);
    std::call_once(
        made[k], [rank, k] { paths[k] = TextPath(RankText(rank), 9.0, rank == 10 ? 10.5 : 9.0); });
    return paths[k];
}

QPainterPath CardShape(qreal inset = 0.5) {
    QPainterPath p;
    p.addRoundedRect(QRectF(inset, inset, W - 2 * inset, H - 2 * inset), Radius, Radius);
    return p;
}

void DrawBlank(QPainter& p, QColor fill) {
    p.setPen(QPen(QColor(110, 110, 110), 1.0));
    p.setBrush(fill);
    p.drawPath(CardShape());
}

// Runs draw twice: as is, and turned half round about the card's centre.
template <typename F>
void BothEnds(QPainter& p, F draw) {
    draw();
    p.save();
    p.translate(W / 2, H / 2);
    p.rotate(180);
    p.translate(-W / 2, -H / 2);
    draw();
    p.restore();
}

void DrawIndex(QPainter& p, int rank, int suit) {
    BothEnds(p, [&] {
        p.save();
        p.translate(7.0, 9.0);
        p.setPen(Qt::NoPen);
        p.setBrush(SuitColor(suit));
        p.drawPath(RankPath(rank));
        p.restore();
        DrawPip(p, suit, QPointF(7.0, 20.5), 7.5);
    });
}

// Where the pips of 2..10 lie: column 0 left, 1 centre, 2 right; row from 0 (top) to 1.
struct PipSpot {
    int column;
    qreal row;
};

std::vector<PipSpot> PipSpots(int rank) {
    const qreal t = 1.0 / 3, s = 1.0 / 6;
    std::vector<PipSpot> sides4 = {{0, 0}, {2, 0}, {0, 1}, {2, 1}};
    std::vector<PipSpot> sides6 = {{0, 0}, {2, 0}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
    std::vector<PipSpot> sides8 = {{0, 0},     {2, 0},     {0, t}, {2, t},
                                   {0, 2 * t}, {2, 2 * t}, {0, 1}, {2, 1}};
    auto with = [](std::vector<PipSpot> base, std::initializer_list<PipSpot> more) {
        base.insert(base.end(), more);
        return base;
    };
    switch (rank) {
        case 2:
            return {{1, 0}, {1, 1}};
        case 3:
            return {{1, 0}, {1, 0.5}, {1, 1}};
        case 4:
            return sides4;
        case 5:
            return with(sides4, {{1, 0.5}});
        case 6:
            return sides6;
        case 7:
            return with(sides6, {{1, 0.25}});
        case 8:
            return with(sides6, {{1, 0.25}, {1, 0.75}});
        case 9:
            return with(sides8, {{1, 0.5}});
        case 10:
            return with(sides8, {{1, s}, {1, 1 - s}});
        default:
            return {};
    }
}

void DrawPips(QPainter& p, int rank, int suit) {
    const qreal columns[3] = {22.0, W / 2, 49.0};
    const qreal top = 17.5, bottom = 78.5;
    const qreal size = rank >= 9 ? 12.5 : 13.5;
    for (const PipSpot& spot : PipSpots(rank)) {
        qreal y = top + (bottom - top) * spot.row;
        // Pips below the middle face the other way, as on printed cards.
        DrawPip(p, suit, QPointF(columns[spot.column], y), size, spot.row > 0.5);
    }
}

void DrawAce(QPainter& p, int suit) {
    if (suit == Spades) {
        // The ace of spades carries an ornament, as it traditionally does.
        p.save();
        p.setPen(QPen(QColor(60, 60, 70), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(W / 2, H / 2), 21, 21);
        p.setPen(QPen(DarkGold, 0.6));
        p.drawEllipse(QPointF(W / 2, H / 2), 23, 23);
        p.restore();
        DrawPip(p, suit, QPointF(W / 2, H / 2), 30);
        return;
    }
    DrawPip(p, suit, QPointF(W / 2, H / 2), 34);
}

// Robe and trim colours per suit and court rank (J, Q, K).
QColor RobeColor(int suit, int rank) {
    static const QColor table[4][3] = {
        {QColor(40, 90, 60), QColor(44, 70, 150), QColor(92, 44, 124)},    // clubs
        {QColor(214, 140, 30), QColor(180, 30, 50), QColor(40, 70, 160)},  // diamonds
        {QColor(40, 70, 160), QColor(190, 40, 70), QColor(176, 20, 36)},   // hearts
        {QColor(176, 20, 36), QColor(40, 40, 52), QColor(40, 66, 150)},    // spades
    };
    return table[suit - 1][rank - 11];
}

QColor TrimColor(int suit, int rank) {
    QColor robe = RobeColor(suit, rank);
    return robe.red() > 150 && robe.blue() < 80 ? QColor(40, 70, 160) : QColor(200, 40, 50);
}

void DrawCrown(QPainter& p, qreal cx, qreal base) {
    QPainterPath crown;
    crown.moveTo(cx - 8, base);
    crown.lineTo(cx - 9, base - 7);
    crown.lineTo(cx - 5, base - 4);
    crown.lineTo(cx - 2.5, base - 9);
    crown.lineTo(cx, base - 4.5);
    crown.lineTo(cx + 2.5, base - 9);
    crown.lineTo(cx + 5, base - 4);
    crown.lineTo(cx + 9, base - 7);
    crown.lineTo(cx + 8, base);
    crown.closeSubpath();
    p.setPen(QPen(DarkGold, 0.6));
    p.setBrush(Gold);
    p.drawPath(crown);
    p.setPen(Qt::NoPen);
    p.setBrush(Gold.lighter(125));
    for (qreal x : {-9.0, -2.5, 2.5, 9.0})
        p.drawEllipse(QPointF(cx + x, base - (std::abs(x) > 5 ? 7 : 9)), 1.0, 1.0);
    p.setBrush(Red);
    p.drawEllipse(QPointF(cx, base - 2), 1.2, 1.2);
    p.setBrush(QColor(40, 90, 200));
    p.drawEllipse(QPointF(cx - 5, base - 1.8), 0.9, 0.9);
    p.drawEllipse(QPointF(cx + 5, base - 1.8), 0.9, 0.9);
}

void DrawTiara(QPainter& p, qreal cx, qreal base) {
    QPainterPath tiara;
    tiara.moveTo(cx - 7, base);
    tiara.quadTo(cx - 7, base - 4, cx - 4.5, base - 4);
    tiara.quadTo(cx - 2, base - 8, cx, base - 7.5);
    tiara.quadTo(cx + 2, base - 8, cx + 4.5, base - 4);
    tiara.quadTo(cx + 7, base - 4, cx + 7, base);
    tiara.closeSubpath();
    p.setPen(QPen(DarkGold, 0.6));
    p.setBrush(Gold);
    p.drawPath(tiara);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (qreal x : {-4.5, 0.0, 4.5})
        p.drawEllipse(QPointF(cx + x, base - (x == 0 ? 7.8 : 4.3)), 1.1, 1.1);
    p.setBrush(Red);
    p.drawEllipse(QPointF(cx, base - 2.5), 1.1, 1.1);
}

void DrawCap(QPainter& p, qreal cx, qreal base, QColor color) {
    QPainterPath cap;
    cap.moveTo(cx - 8, base + 0.5);
    cap.quadTo(cx - 8, base - 6.5, cx + 1, base - 6);
    cap.quadTo(cx + 9, base - 5, cx + 8, base + 0.5);
    cap.closeSubpath();
    p.setPen(QPen(color.darker(160), 0.6));
    p.setBrush(color);
    p.drawPath(cap);
    p.setPen(QPen(Gold, 1.2));
    p.drawLine(QPointF(cx - 7.5, base), QPointF(cx + 7.5, base));
    // A feather sweeping back over the cap.
    QPainterPath feather;
    feather.moveTo(cx + 4, base - 4);
    feather.cubicTo(cx + 8, base - 12, cx + 14, base - 12, cx + 15, base - 10);
    feather.cubicTo(cx + 12, base - 9, cx + 8, base - 6, cx + 4, base - 4);
    p.setPen(QPen(DarkGold, 0.4));
    p.setBrush(QColor(250, 244, 226));
    p.drawPath(feather);
}

// The top half of a court figure inside the panel; the card repeats it upside down.
void DrawCourtHalf(QPainter& p, int rank, int suit, const QRectF& panel) {
    const qreal cx = W / 2;
    const qreal mid = panel.center().y();
    const qreal headY = 26.5;
    const QColor robe = RobeColor(suit, rank);
    const QColor trim = TrimColor(suit, rank);

    // Hair behind the head.
    QColor hair = rank == 13   ? QColor(120, 84, 40)
                  : rank == 12 ? QColor(176, 96, 44)
                               : QColor(92, 56, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(hair);
    if (rank == 12)
        p.drawRoundedRect(QRectF(cx - 8.8, 19.5, 17.6, 18), 6, 6);
    else
        p.drawEllipse(QPointF(cx, headY + 0.5), 7.8, 8.4);

    // Robe with broad shoulders.
    QPainterPath body;
    body.moveTo(panel.left() + 1, mid);
    body.lineTo(panel.left() + 1, 40);
    body.cubicTo(panel.left() + 2, 36.5, cx - 11, 35, cx - 6, 34.5);
    body.lineTo(cx + 6, 34.5);
    body.cubicTo(cx + 11, 35, panel.right() - 2, 36.5, panel.right() - 1, 40);
    body.lineTo(panel.right() - 1, mid);
    body.closeSubpath();
    p.setPen(QPen(robe.darker(170), 0.6));
    p.setBrush(robe);
    p.drawPath(body);

    // Trim down the front and a sash across the chest.
    p.setPen(Qt::NoPen);
    p.setBrush(Gold);
    p.drawRect(QRectF(cx - 2.6, 36, 5.2, mid - 36));
    p.setBrush(trim);
    p.drawRect(QRectF(cx - 1.2, 36, 2.4, mid - 36));
    p.setBrush(Gold);
    for (qreal y = 39; y < mid - 1; y += 3.2) p.drawEllipse(QPointF(cx, y), 0.85, 0.85);
    QPainterPath sash;
    sash.moveTo(panel.left() + 1.5, 42.5);
    sash.quadTo(cx - 10, 44, cx - 2.6, 44.5);
    sash.lineTo(cx - 2.6, 46.3);
    sash.quadTo(cx - 10, 46, panel.left() + 1.5, 44.6);
    sash.closeSubpath();
    p.setPen(QPen(Gold, 0.4));
    p.setBrush(trim);
    p.drawPath(sash);
    p.drawPath(QTransform(-1, 0, 0, 1, 2 * cx, 0).map(sash));

    // Collar.
    QPainterPath collar;
    collar.moveTo(cx - 8.5, 34.8);
    collar.quadTo(cx, 42, cx + 8.5, 34.8);
    collar.quadTo(cx, 38, cx - 8.5, 34.8);
    p.setPen(QPen(DarkGold, 0.4));
    p.setBrush(rank == 12 ? QColor(255, 255, 255) : Gold);
    p.drawPath(collar);

    // Head.
    p.setPen(QPen(QColor(150, 100, 70), 0.5));
    p.setBrush(Skin);
    p.drawEllipse(QPointF(cx, headY), 5.8, 6.8);
    if (rank == 13) {
        QPainterPath beard;
        beard.moveTo(cx - 5.7, headY + 0.5);
        beard.quadTo(cx - 5, headY + 9.5, cx, headY + 10.5);
        beard.quadTo(cx + 5, headY + 9.5, cx + 5.7, headY + 0.5);
        beard.quadTo(cx + 3, headY + 4.5, cx, headY + 4);
        beard.quadTo(cx - 3, headY + 4.5, cx - 5.7, headY + 0.5);
        p.setPen(Qt::NoPen);
        p.setBrush(hair.lighter(115));
        p.drawPath(beard);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(cx - 2.2, headY - 0.8), 0.65, 0.8);
    p.drawEllipse(QPointF(cx + 2.2, headY - 0.8), 0.65, 0.8);
    p.setBrush(QColor(200, 70, 70));
    p.drawEllipse(QPointF(cx, headY + (rank == 13 ? 2.6 : 3.2)), 1.2, 0.55);
    if (rank != 13) {
        p.setBrush(QColor(240, 150, 140, 120));
        p.drawEllipse(QPointF(cx - 3.4, headY + 1.6), 1.2, 0.8);
        p.drawEllipse(QPointF(cx + 3.4, headY + 1.6), 1.2, 0.8);
    }

    // Headwear.
    if (rank == 13)
        DrawCrown(p, cx, 20.5);
    else if (rank == 12)
        DrawTiara(p, cx, 20.5);
    else
        DrawCap(p, cx, 21, robe);

    // What each holds, with the hand that holds it: a sceptre, a flower, a halberd.
    QPointF hand;
    if (rank == 13) {
        const qreal x = panel.right() - 7.5;
        p.setPen(QPen(DarkGold, 1.3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, mid - 2), QPointF(x, 16));
        p.setPen(QPen(DarkGold, 0.5));
        p.setBrush(Gold);
        p.drawEllipse(QPointF(x, 14.5), 2, 2);
        p.setBrush(Red);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(x, 14.5), 0.8, 0.8);
        hand = QPointF(x, 41);
    } else if (rank == 12) {
        const qreal x = panel.left() + 7.5;
        p.setPen(QPen(QColor(50, 120, 50), 0.9));
        p.drawLine(QPointF(x, 41), QPointF(x, 25));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 140, 60));
        p.drawEllipse(QPointF(x + 1.6, 30), 1.6, 0.8);
        p.setBrush(trim);
        for (int i = 0; i < 5; ++i) {
            qreal a = i * 2 * std::numbers::pi / 5;
            p.drawEllipse(QPointF(x + 1.9 * std::cos(a), 23.5 + 1.9 * std::sin(a)), 1.35, 1.35);
        }
        p.setBrush(Gold);
        p.drawEllipse(QPointF(x, 23.5), 1.0, 1.0);
        hand = QPointF(x, 40);
    } else {
        const qreal x = panel.right() - 6.5;
        p.setPen(QPen(QColor(110, 70, 40), 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, mid - 2), QPointF(x, 17));
        QPainterPath blade;
        blade.moveTo(x, 11.5);
        blade.lineTo(x + 2, 16.5);
        blade.lineTo(x, 18.5);
        blade.lineTo(x - 3.5, 16.5);
        blade.closeSubpath();
        p.setPen(QPen(QColor(90, 90, 100), 0.4));
        p.setBrush(QColor(205, 210, 220));
        p.drawPath(blade);
        hand = QPointF(x, 41);
    }
    p.setPen(QPen(QColor(150, 100, 70), 0.4));
    p.setBrush(Skin);
    p.drawEllipse(hand, 2.1, 1.8);

    // The suit in the panel's corner.
    DrawPip(p, suit, QPointF(panel.left() + 4.8, panel.top() + 5.2), 6.0);
}

void DrawCourt(QPainter& p, int rank, int suit) {
    const QRectF panel(13.5, 8.5, W - 27, H - 17);
    const QColor frame = SuitColor(suit);
    p.setPen(Qt::NoPen);
    QLinearGradient ground(panel.topLeft(), panel.bottomRight());
    ground.setColorAt(0, QColor(252, 246, 226));
    ground.setColorAt(0.5, QColor(244, 232, 196));
    ground.setColorAt(1, QColor(252, 246, 226));
    p.setBrush(ground);
    p.drawRect(panel);

    QRectF upper(panel.left(), panel.top(), panel.width(), panel.height() / 2);
    BothEnds(p, [&] {
        p.save();
        p.setClipRect(upper);
        DrawCourtHalf(p, rank, suit, panel);
        p.restore();
    });
    p.setPen(QPen(frame, 0.6));
    p.drawLine(QPointF(panel.left(), panel.center().y()),
               QPointF(panel.right(), panel.center().y()));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(frame, 1.0));
    p.drawRect(panel);
    p.setPen(QPen(Gold, 0.6));
    p.drawRect(panel.adjusted(1.3, 1.3, -1.3, -1.3));
}

void DrawFaceImage(QPainter& p, int card) {
    const int rank = CardLibrary::GetCardValue(card);
    const int suit = CardLibrary::GetCardSuit(card);
    DrawBlank(p, QColor(253, 253, 250));
    DrawIndex(p, rank, suit);
    if (rank == 1)
        DrawAce(p, suit);
    else if (rank <= 10)
        DrawPips(p, rank, suit);
    else
        DrawCourt(p, rank, suit);
}

// Backs: a white margin around a patterned field.
const QRectF Field(4.0, 4.0, W - 8, H - 8);

void DrawBalls(QPainter& p) {
    QLinearGradient ground(Field.topLeft(), Field.bottomLeft());
    ground.setColorAt(0, QColor(28, 42, 96));
    ground.setColorAt(1, QColor(12, 20, 52));
    p.fillRect(Field, ground);
    static const QColor colors[] = {QColor(230, 50, 50),  QColor(250, 200, 40),
                                    QColor(60, 180, 80),  QColor(70, 150, 240),
                                    QColor(245, 130, 30), QColor(200, 70, 200)};
    const qreal step = 10.5, r = 4.0;
    int n = 0;
    for (int row = 0; row * step * 0.87 < Field.height() + step; ++row) {
        qreal y = Field.top() + 3 + row * step * 0.87;
        qreal shift = (row % 2) ? step / 2 : 0;
        for (qreal x = Field.left() + 2 + shift; x < Field.right() + step; x += step, ++n) {
            QColor c = colors[(n + row * 2) % 6];
            QRadialGradient g(QPointF(x - r * 0.35, y - r * 0.4), r * 1.3);
            g.setColorAt(0, c.lighter(190));
            g.setColorAt(0.45, c);
            g.setColorAt(1, c.darker(220));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(QPointF(x, y), r, r);
        }
    }
}

void DrawLattice(QPainter& p, QColor ground, QColor deep, QColor line, QColor dot) {
    QRadialGradient g(Field.center(), Field.height() * 0.7);
    g.setColorAt(0, ground);
    g.setColorAt(1, deep);
    p.fillRect(Field, g);
    const qreal step = 7.0;
    p.setPen(QPen(line, 1.1));
    for (qreal k = -Field.height(); k < Field.width() + Field.height(); k += step) {
        p.drawLine(QPointF(Field.left() + k, Field.top()),
                   QPointF(Field.left() + k + Field.height(), Field.bottom()));
        p.drawLine(QPointF(Field.left() + k, Field.top()),
                   QPointF(Field.left() + k - Field.height(), Field.bottom()));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(dot);
    for (qreal y = Field.top(); y <= Field.bottom() + 0.01; y += step / 2)
        for (qreal x =
                 Field.left() + ((static_cast<int>(std::lround((y - Field.top()) / (step / 2))) % 2)
                                     ? step / 2
                                     : 0);
             x <= Field.right() + 0.01; x += step)
            p.drawEllipse(QPointF(x, y), 0.9, 0.9);
}

void DrawBlueBack(QPainter& p) {
    DrawLattice(p, QColor(48, 104, 200), QColor(20, 52, 130), QColor(150, 190, 245),
                QColor(235, 245, 255));
    // A medallion in the middle.
    QPointF c = Field.center();
    p.setPen(QPen(QColor(235, 245, 255), 1.2));
    p.setBrush(QColor(24, 60, 150));
    p.drawEllipse(c, 13, 17);
    p.setPen(QPen(QColor(150, 190, 245), 0.7));
    p.drawEllipse(c, 10.5, 14.5);
    QPainterPath star;
    for (int i = 0; i < 16; ++i) {
        qreal a = i * std::numbers::pi / 8 - std::numbers::pi / 2;
        qreal rr = (i % 2) ? 3.5 : 9.0;
        QPointF pt(c.x() + rr * std::cos(a) * 0.85, c.y() + rr * std::sin(a));
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 245, 255));
    p.drawPath(star);
}

void DrawRedBack(QPainter& p) {
    p.fillRect(Field, QColor(150, 18, 36));
    const qreal sw = 9.0, sh = 11.0;
    for (int row = -1; row * sh / 2 < Field.height() + sh; ++row) {
        qreal cy = Field.top() + row * sh / 2;
        qreal shift = (row & 1) ? sw / 2 : 0;
        for (qreal cx = Field.left() + shift; cx < Field.right() + sw; cx += sw) {
            QPolygonF d;
            d << QPointF(cx, cy - sh / 2 + 0.8) << QPointF(cx + sw / 2 - 0.8, cy)
              << QPointF(cx, cy + sh / 2 - 0.8) << QPointF(cx - sw / 2 + 0.8, cy);
            p.setPen(QPen(QColor(250, 190, 160), 0.6));
            p.setBrush((row & 1) ? QColor(196, 34, 52) : QColor(176, 24, 42));
            p.drawPolygon(d);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(250, 210, 170));
            p.drawEllipse(QPointF(cx, cy), 0.9, 0.9);
        }
    }
}

void DrawMountains(QPainter& p) {
    QLinearGradient sky(Field.topLeft(), QPointF(Field.left(), 62));
    sky.setColorAt(0, QColor(40, 90, 180));
    sky.setColorAt(0.7, QColor(140, 190, 235));
    sky.setColorAt(1, QColor(250, 214, 170));
    p.fillRect(Field, sky);
    p.setPen(Qt::NoPen);
    QRadialGradient glow(QPointF(49, 28), 12);
    glow.setColorAt(0, QColor(255, 250, 210, 230));
    glow.setColorAt(0.45, QColor(255, 240, 170, 200));
    glow.setColorAt(1, QColor(255, 240, 170, 0));
    p.setBrush(glow);
    p.drawEllipse(QPointF(49, 28), 12, 12);
    p.setBrush(QColor(255, 248, 214));
    p.drawEllipse(QPointF(49, 28), 5, 5);

    QPolygonF far;
    far << QPointF(4, 62) << QPointF(4, 48) << QPointF(14, 38) << QPointF(22, 45) << QPointF(33, 33)
        << QPointF(45, 46) << QPointF(55, 40) << QPointF(67, 50) << QPointF(67, 62);
    p.setBrush(QColor(120, 130, 180));
    p.drawPolygon(far);

    QPolygonF near;
    near << QPointF(4, 70) << QPointF(4, 58) << QPointF(20, 36) << QPointF(30, 50)
         << QPointF(40, 42) << QPointF(56, 60) << QPointF(67, 54) << QPointF(67, 70);
    QLinearGradient rock(QPointF(0, 36), QPointF(0, 70));
    rock.setColorAt(0, QColor(92, 100, 130));
    rock.setColorAt(1, QColor(52, 62, 90));
    p.setBrush(rock);
    p.drawPolygon(near);
    QPolygonF snow1;
    snow1 << QPointF(20, 36) << QPointF(24.5, 42.5) << QPointF(22, 41.5) << QPointF(20, 44)
          << QPointF(17.5, 41) << QPointF(15.3, 42.5);
    QPolygonF snow2;
    snow2 << QPointF(40, 42) << QPointF(45, 47.5) << QPointF(42.5, 47) << QPointF(40.5, 49)
          << QPointF(38, 46.5) << QPointF(36, 46);
    p.setBrush(QColor(248, 250, 255));
    p.drawPolygon(snow1);
    p.drawPolygon(snow2);

    QPainterPath hills;
    hills.moveTo(4, 92);
    hills.lineTo(4, 68);
    hills.quadTo(20, 60, 36, 67);
    hills.quadTo(52, 73, 67, 65);
    hills.lineTo(67, 92);
    hills.closeSubpath();
    QLinearGradient grass(QPointF(0, 60), QPointF(0, 92));
    grass.setColorAt(0, QColor(86, 150, 70));
    grass.setColorAt(1, QColor(34, 90, 40));
    p.setBrush(grass);
    p.drawPath(hills);

    QPainterPath lake;
    lake.moveTo(24, 84);
    lake.quadTo(40, 76, 60, 82);
    lake.quadTo(48, 90, 24, 84);
    p.setBrush(QColor(110, 170, 225));
    p.drawPath(lake);
    p.setPen(QPen(QColor(230, 245, 255), 0.5));
    p.drawLine(QPointF(36, 81.5), QPointF(46, 81.5));
    p.drawLine(QPointF(41, 84), QPointF(52, 84));

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 60, 34));
    for (QPointF t :
         {QPointF(10, 74), QPointF(15, 78), QPointF(60, 74), QPointF(55, 88), QPointF(9, 87)}) {
        QPolygonF tree;
        tree << QPointF(t.x(), t.y() - 8) << QPointF(t.x() + 3.2, t.y())
             << QPointF(t.x() - 3.2, t.y());
        p.drawPolygon(tree);
    }
}

void DrawCheckerboard(QPainter& p) {
    const int cols = 9, rows = 12;
    const qreal cw = Field.width() / cols, ch = Field.height() / rows;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            p.fillRect(QRectF(Field.left() + c * cw, Field.top() + r * ch, cw, ch),
                       (r + c) % 2 ? QColor(28, 28, 32) : QColor(190, 28, 44));
    QLinearGradient shine(Field.topLeft(), Field.bottomRight());
    shine.setColorAt(0, QColor(255, 255, 255, 70));
    shine.setColorAt(0.5, QColor(255, 255, 255, 0));
    shine.setColorAt(1, QColor(0, 0, 0, 50));
    p.fillRect(Field, shine);
}

void DrawNote(QPainter& p, QPointF head, bool flag) {
    p.save();
    p.translate(head);
    p.rotate(-22);
    p.drawEllipse(QPointF(0, 0), 2.3, 1.6);
    p.restore();
    p.setPen(QPen(p.brush().color(), 0.8));
    p.drawLine(head + QPointF(2.0, -0.5), head + QPointF(2.0, -11));
    if (flag) {
        QPainterPath f;
        f.moveTo(head + QPointF(2.0, -11));
        f.cubicTo(head + QPointF(3, -7.5), head + QPointF(6.5, -7), head + QPointF(5, -3));
        p.setBrush(Qt::NoBrush);
        p.drawPath(f);
    }
    p.setPen(Qt::NoPen);
}

void DrawMusic(QPainter& p) {
    QLinearGradient ground(Field.topLeft(), Field.bottomRight());
    ground.setColorAt(0, QColor(78, 40, 120));
    ground.setColorAt(1, QColor(40, 18, 70));
    p.fillRect(Field, ground);
    const QColor gold(236, 200, 100);
    const qreal staffTops[] = {14, 44, 74};
    for (int s = 0; s < 3; ++s) {
        qreal top = staffTops[s];
        p.setPen(QPen(QColor(236, 200, 100, 170), 0.5));
        for (int i = 0; i < 5; ++i)
            p.drawLine(QPointF(Field.left() + 2, top + i * 2.6),
                       QPointF(Field.right() - 2, top + i * 2.6));
        p.setPen(Qt::NoPen);
        p.setBrush(gold);
        // A little tune: heads on lines and spaces, a beamed pair, a flagged note.
        const qreal steps[] = {3.5, 1.5, 2.5, 0.5, 2.0, 3.0};
        qreal x = Field.left() + 9 + s * 2;
        for (int i = 0; i < 6; ++i, x += 8.0) {
            QPointF head(x, top + steps[(i + s) % 6] * 2.6 + 1.3);
            DrawNote(p, head, i == 4);
            p.setBrush(gold);
        }
        // Beam over the first pair.
        qreal x0 = Field.left() + 9 + s * 2 + 2.0;
        QPointF a(x0, top + steps[s % 6] * 2.6 + 1.3 - 11);
        QPointF b(x0 + 8.0, top + steps[(1 + s) % 6] * 2.6 + 1.3 - 11);
        QPolygonF beam;
        beam << a << b << b + QPointF(0, 1.6) << a + QPointF(0, 1.6);
        p.drawPolygon(beam);
    }
    // A bar line closing each staff.
    p.setPen(QPen(QColor(236, 200, 100, 200), 0.7));
    for (qreal top : staffTops)
        p.drawLine(QPointF(Field.right() - 5, top), QPointF(Field.right() - 5, top + 10.4));
}

void DrawBackImage(QPainter& p, int back) {
    DrawBlank(p, Qt::white);
    p.save();
    QPainterPath field;
    field.addRoundedRect(Field, 2.5, 2.5);
    p.setClipPath(field);
    switch (back) {
        case 1:
            DrawBalls(p);
            break;
        case 2:
            DrawBlueBack(p);
            break;
        case 3:
            DrawRedBack(p);
            break;
        case 4:
            DrawMountains(p);
            break;
        case 5:
            DrawCheckerboard(p);
            break;
        default:
            DrawMusic(p);
            break;
    }
    p.restore();
    p.setPen(QPen(QColor(0, 0, 0, 90), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(field);
}

// Symbols lie straight on the table, so they are drawn in light and dark at once to show on
// any table colour.
void DrawSymbolImage(QPainter& p, int symbol) {
    QPainterPath place = CardShape(1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 34));
    p.drawPath(place);
    if (symbol == 3) {
        p.save();
        p.setClipPath(place);
        p.setPen(QPen(QColor(255, 255, 255, 46), 1.0));
        for (qreal k = -H; k < W + H; k += 6) {
            p.drawLine(QPointF(k, 0), QPointF(k + H, H));
            p.drawLine(QPointF(k, 0), QPointF(k - H, H));
        }
        p.restore();
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 80), 1.4));
    p.drawPath(CardShape(1.2));
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.0));
    p.drawPath(CardShape(2.4));
    if (symbol == 2) {
        const QPointF c(W / 2, H / 2);
        p.setPen(QPen(QColor(0, 0, 0, 90), 5.0));
        p.drawEllipse(c + QPointF(0.6, 0.8), 17, 17);
        p.setPen(QPen(QColor(255, 255, 255, 190), 4.0));
        p.drawEllipse(c, 17, 17);
    }
}

const PrerenderedImages* prerendered = nullptr;

// The images were drawn with the ranks in a font this system may lack; looked up once, when a
// table first wants one, among the names of the families the menus have loaded by then (asking
// for the family itself would read all its styles).
bool PrerenderedFontHere(const PrerenderedImages& cards) {
    static const bool here = std::string_view(cards.rankFont) == RankFont &&
                             QFontDatabase::families().contains(QString::fromLatin1(cards.rankFont),
                                                                Qt::CaseInsensitive);
    return here;
}

}  // namespace

bool UnpackPrerendered(const PrerenderedImage& image, uint32_t* out, size_t pixels) {
    size_t at = 0, word = 0;
    while (word < image.count) {
        const uint32_t head = image.words[word++];
        const size_t run = head & ~PrerenderedLiteral;
        if (run > pixels - at) return false;
        if (head & PrerenderedLiteral) {
            if (run > image.count - word) return false;
            std::memcpy(out + at, image.words + word, run * sizeof(uint32_t));
            word += run;
        } else {
            if (word >= image.count) return false;
            std::fill_n(out + at, run, image.words[word++]);
        }
        at += run;
    }
    return at == pixels;
}

void CardPainter::UsePrerendered(const PrerenderedImages* cards) {
    prerendered = cards;
}

const PrerenderedImages* CardPainter::PrerenderedSet() {
    return prerendered;
}

const char* CardPainter::RankFontFamily() {
    return RankFont;
}

QImage CardPainter::Prerendered(Drawing draw, int which) const {
    if (!prerendered || dpr_ != 1 || scale_ != 1) return {};
    const PrerenderedImages& cards = *prerendered;
    if (cards.width != static_cast<int>(std::ceil(W)) ||
        cards.height != static_cast<int>(std::ceil(H)) || !PrerenderedFontHere(cards))
        return {};
    const PrerenderedImage* image = nullptr;
    const size_t k = static_cast<size_t>(which - 1);
    if (draw == DrawFaceImage && k < std::size(cards.faces))
        image = &cards.faces[k];
    else if (draw == DrawBackImage && k < std::size(cards.backs))
        image = &cards.backs[k];
    else if (draw == DrawSymbolImage && k < std::size(cards.symbols))
        image = &cards.symbols[k];
    if (!image || !image->words) return {};
    QImage result(cards.width, cards.height, QImage::Format_ARGB32_Premultiplied);
    if (result.isNull() || result.bytesPerLine() != cards.width * 4) return {};
    if (!UnpackPrerendered(*image, reinterpret_cast<uint32_t*>(result.bits()),
                           static_cast<size_t>(cards.width) * static_cast<size_t>(cards.height)))
        return {};
    result.setDevicePixelRatio(1);
    return result;
}

const char* CardPainter::BackName(int back) {
    static const char* const names[] = {"Balls",     "Blue",         "Red",
                                        "Mountains", "Checkerboard", "Music"};
    return back >= 1 && back <= BackCount ? names[back - 1] : "";
}

bool CardPainter::Build(qreal dpr, qreal scale) {
    if (!(dpr > 0) || !std::isfinite(dpr)) dpr = 1;
    if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
    if (built_ && dpr == dpr_ && scale == scale_) return true;
    faces_.fill(QPixmap());
    backs_.fill(QPixmap());
    symbols_.fill(QPixmap());
    dpr_ = dpr;
    scale_ = scale;
    QImage probe(static_cast<int>(std::ceil(W * scale * dpr)),
                 static_cast<int>(std::ceil(H * scale * dpr)), QImage::Format_ARGB32_Premultiplied);
    built_ = !probe.isNull();
    return built_;
}

QImage CardPainter::Render(Drawing draw, int which) const {
    QImage image(static_cast<int>(std::ceil(W * scale_ * dpr_)),
                 static_cast<int>(std::ceil(H * scale_ * dpr_)),
                 QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return image;
    image.setDevicePixelRatio(dpr_);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The drawings are made for 71 x 96; drawn scaled here they stay vectors, so every size is
    // sharp.
    p.scale(scale_, scale_);
    draw(p, which);
    p.end();
    return image;
}

bool CardPainter::Ready() {
    return built_ || Build(1);
}

void CardPainter::Wanted::Face(int card) {
    if (card >= 1 && card <= MaxCards) faces_[static_cast<size_t>((card - 1) % FaceCount)] = true;
}

void CardPainter::Wanted::Back(int back) {
    if (back >= 1 && back <= BackCount) backs_[static_cast<size_t>(back - 1)] = true;
}

void CardPainter::Wanted::Symbol(int symbol) {
    if (symbol >= 1 && symbol <= SymbolCount) symbols_[static_cast<size_t>(symbol - 1)] = true;
}

void CardPainter::Prepare(const Wanted& wanted) {
    if (!Ready()) return;
    struct Job {
        QPixmap* slot;
        Drawing draw;
        int which;
        QImage image;
    };
    std::vector<Job> jobs;
    auto want = [&jobs](auto& images, const auto& asked, Drawing draw) {
        for (size_t i = 0; i < asked.size(); ++i)
            if (asked[i] && images[i].isNull())
                jobs.push_back({&images[i], draw, static_cast<int>(i) + 1, {}});
    };
    want(faces_, wanted.faces_, DrawFaceImage);
    want(backs_, wanted.backs_, DrawBackImage);
    want(symbols_, wanted.symbols_, DrawSymbolImage);
    bool drawing = false;
    for (Job& job : jobs) {
        job.image = Prerendered(job.draw, job.which);
        drawing = drawing || job.image.isNull();
    }
    if (drawing)
        PaintWithWholeFills([this, &jobs] {
            for (Job& job : jobs)
                if (job.image.isNull()) job.image = Render(job.draw, job.which);
        });
    // Pixmaps belong to the window's thread.
    for (Job& job : jobs) *job.slot = QPixmap::fromImage(std::move(job.image));
}

const QPixmap& CardPainter::Face(int card) {
    if (card < 1 || card > MaxCards || !Ready()) return none_;
    const QPixmap& slot = faces_[static_cast<size_t>((card - 1) % FaceCount)];
    if (slot.isNull()) {
        Wanted one;
        one.Face(card);
        Prepare(one);
    }
    return slot;
}

const QPixmap& CardPainter::Back(int back) {
    if (back < 1 || back > BackCount || !Ready()) return none_;
    const QPixmap& slot = backs_[static_cast<size_t>(back - 1)];
    if (slot.isNull()) {
        Wanted one;
        one.Back(back);
        Prepare(one);
    }
    return slot;
}

const QPixmap& CardPainter::Symbol(int symbol) {
    if (symbol < 1 || symbol > SymbolCount || !Ready()) return none_;
    const QPixmap& slot = symbols_[static_cast<size_t>(symbol - 1)];
    if (slot.isNull()) {
        Wanted one;
        one.Symbol(symbol);
        Prepare(one);
    }
    return slot;
}

namespace {

// On a fractional ratio the corner is snapped to a device pixel so the blit stays 1:1.
void Blit(QPainter& painter, QPoint at, const QPixmap& image) {
    if (image.isNull()) return;
    qreal dpr = image.devicePixelRatio();
    if (dpr == std::floor(dpr)) {
        painter.drawPixmap(at, image);
        return;
    }
    painter.drawPixmap(QPointF(std::round(at.x() * dpr) / dpr, std::round(at.y() * dpr) / dpr),
                       image);
}

// An image of the target's size is blitted at its snapped corner; any other size (images of the
// scale before a resize) is stretched into the target until the new images are rendered.
void BlitInto(QPainter& painter, const QRectF& target, const QPixmap& image) {
    if (image.isNull()) return;
    qreal dpr = image.devicePixelRatio();
    QSizeF natural = QSizeF(image.size()) / dpr;
    if (std::abs(natural.width() - target.width()) * dpr < 1.0 &&
        std::abs(natural.height() - target.height()) * dpr < 1.0) {
        painter.drawPixmap(
            QPointF(std::round(target.x() * dpr) / dpr, std::round(target.y() * dpr) / dpr), image);
        return;
    }
    painter.drawPixmap(target, image, QRectF(QPointF(0, 0), QSizeF(image.size())));
}

}  // namespace

void CardPainter::DrawFace(QPainter& painter, const QRectF& target, int card) {
    BlitInto(painter, target, Face(card));
}

void CardPainter::DrawBack(QPainter& painter, const QRectF& target, int back) {
    BlitInto(painter, target, Back(back));
}

void CardPainter::DrawSymbol(QPainter& painter, const QRectF& target, int symbol) {
    BlitInto(painter, target, Symbol(symbol));
}

void CardPainter::DrawFace(QPainter& painter, QPoint at, int card) {
    Blit(painter, at, Face(card));
}

void CardPainter::DrawBack(QPainter& painter, QPoint at, int back) {
    Blit(painter, at, Back(back));
}

void CardPainter::DrawSymbol(QPainter& painter, QPoint at, int symbol) {
    Blit(painter, at, Symbol(symbol));
}

QPainterPath SuitOutline(int suit) {
    switch (suit) {
        case Clubs:
            return ClubPath();
        case Diamonds:
            return DiamondPath();
        case Hearts:
            return HeartPath();
        case Spades:
            return SpadePath();
        default:
            return {};
    }
}

}  // namespace cw
