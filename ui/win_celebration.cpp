#include "ui/win_celebration.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/table.h"
#include "games/dispatch.h"
#include "ui/card_painter.h"

namespace cw {

namespace {

constexpr int FrameMilliseconds = 16;
// The last card leaves early enough to be seen on its way.
constexpr double LaunchWindow = 2000.0;
constexpr double LaunchStep = 90.0;
constexpr double Gravity = 1800.0;  // table units per second squared
constexpr double Bounce = 0.72;

}  // namespace

WinCelebration::WinCelebration(CardPainter& painter, QObject* parent)
    : QObject(parent), painter_(painter), timer_(this) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(FrameMilliseconds);
    connect(&timer_, &QTimer::timeout, this, [this] { FrameAt(clock_.elapsed()); });
}

void WinCelebration::Start(std::vector<Launch> cards, int tableWidth, int tableHeight) {
    Stop();
    if (cards.empty() || tableWidth <= 0 || tableHeight <= 0) return;
    width_ = tableWidth;
    height_ = tableHeight;
    const double step =
        cards.size() > 1
            ? std::min(LaunchStep, LaunchWindow / static_cast<double>(cards.size() - 1))
            : 0;
    movers_.clear();
    for (size_t k = 0; k < cards.size(); ++k) {
        const Launch& c = cards[k];
        // Each card its own course, the same every time: sideways away from the middle, a
        // little up first.
        double side = c.x + CardWidth / 2 < tableWidth / 2 ? -1 : 1;
        if (k % 3 == 2) side = -side;
        double speed = 140 + (c.card * 37 % 23) * 11;
        double lift = 120 + (c.card * 53 % 17) * 16;
        movers_.push_back({c.card, static_cast<double>(c.x), static_cast<double>(c.y), side * speed,
                           -lift, static_cast<qint64>(std::lround(step * static_cast<double>(k))),
                           false});
    }
    lastFrame_ = 0;
    clock_.start();
    timer_.start();
}

void WinCelebration::Stop() {
    if (!timer_.isActive() && movers_.empty()) return;
    timer_.stop();
    Rect damage;
    for (const Mover& m : movers_)
        if (Visible(m)) damage = damage.United(Area(m));
    movers_.clear();
    if (repaint && !damage.Empty()) repaint(damage);
    emit finished();
}

Rect WinCelebration::Area(const Mover& m) const {
    int left = static_cast<int>(std::floor(m.x));
    int top = static_cast<int>(std::floor(m.y));
    return {left - 1, top - 1, left + CardWidth + 2, top + CardHeight + 2};
}

void WinCelebration::FrameAt(qint64 elapsed) {
    if (elapsed >= LongestMilliseconds) return Stop();
    const qint64 previous = lastFrame_;
    lastFrame_ = elapsed;
    Rect damage;
    bool anyLeft = false;
    for (Mover& m : movers_) {
        if (m.gone) continue;
        anyLeft = true;
        if (elapsed < m.leaves) continue;
        bool wasVisible = previous >= m.leaves;
        if (wasVisible) damage = damage.United(Area(m));
        double dt = static_cast<double>(elapsed - std::max(previous, m.leaves)) / 1000.0;
        dt = std::min(dt, 0.05);
        m.vy += Gravity * dt;
        m.x += m.vx * dt;
        m.y += m.vy * dt;
        if (m.y + CardHeight > height_ && m.vy > 0) {
            m.y = height_ - CardHeight;
            m.vy = -m.vy * Bounce;
        }
        if (m.x + CardWidth < 0 || m.x > width_) {
            m.gone = true;
            continue;
        }
        damage = damage.United(Area(m));
    }
    if (repaint && !damage.Empty()) repaint(damage);
    if (!anyLeft) Stop();
}

void WinCelebration::PaintOverlay(QPainter& painter, const QRect& clip) const {
    for (const Mover& m : movers_) {
        if (!Visible(m)) continue;
        Rect a = Area(m);
        if (!QRect(a.left, a.top, a.right - a.left, a.bottom - a.top).intersects(clip)) continue;
        painter_.DrawFace(
            painter, QPoint(static_cast<int>(std::lround(m.x)), static_cast<int>(std::lround(m.y))),
            m.card);
    }
}

std::vector<WinCelebration::Launch> GatheredLaunches(const Table& t) {
    const Gathering where = GatheringOf(t);
    std::vector<int> piles, left;
    for (int p = 1; p <= t.PileTotal; ++p) {
        if (!HoldsGatheredCards(t, where, p)) continue;
        piles.push_back(p);
        left.push_back(t.PileAt(p).CardCount);
    }
    std::vector<WinCelebration::Launch> cards;
    for (bool any = true; any;) {
        any = false;
        for (size_t k = 0; k < piles.size(); ++k) {
            if (left[k] == 0) continue;
            int card = t.PileAt(piles[k]).Cards[static_cast<size_t>(left[k]--)];
            any = true;
            const CardState& c = t.Lib.Card(card);
            if (c.shown && c.faceUp)
                cards.push_back({card, t.Lib.GetCardX(card), t.Lib.GetCardY(card)});
        }
    }
    return cards;
}

}  // namespace cw
