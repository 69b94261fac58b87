#include "ui/card_animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cw {

namespace {

// Cards of one move start this far apart at most, so that a short cascade still reads as one.
constexpr double CascadeStep = 30.0;
constexpr double DealStep = 12.0;
constexpr int DealFlight = 180;
constexpr int FrameMilliseconds = 16;
// Enough frames for the longest cascade several times over.
constexpr size_t FramesKept = 1024;

double Ease(double t) {
    return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
}

// The area a card covers at a position between pixels.
Rect CardRect(double x, double y) {
    int left = static_cast<int>(std::floor(x));
    int top = static_cast<int>(std::floor(y));
    return {left - 1, top - 1, left + CardWidth + 2, top + CardHeight + 2};
}

int GlideDuration(double dx, double dy) {
    double ms = CardAnimator::ShortestFlight + std::hypot(dx, dy) * 0.2;
    return static_cast<int>(std::clamp(ms, static_cast<double>(CardAnimator::ShortestFlight),
                                       static_cast<double>(CardAnimator::LongestFlight)));
}

}  // namespace

CardAnimator::CardAnimator(QObject* parent) : QObject(parent), timer_(this) {
    clock_.start();
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(FrameMilliseconds);
    connect(&timer_, &QTimer::timeout, this, [this] { FrameAt(Now()); });
}

void CardAnimator::SetLibrary(const CardLibrary* library) {
    library_ = library;
    FinishAll();
    ShowAtOnce();
}

void CardAnimator::SetEnabled(bool on) {
    enabled_ = on;
    if (!on) FinishAll();
}

void CardAnimator::ShowAtOnce() {
    TakeChanges(Mode::AtOnce, 0, 0);
}

void CardAnimator::Glide(int total) {
    TakeChanges(Mode::Glide, 0, 0, total);
}

void CardAnimator::DealFrom(int x, int y) {
    TakeChanges(Mode::Deal, x, y);
}

void CardAnimator::Damage(const Rect& r) {
    if (repaint && !r.Empty()) repaint(r);
}

void CardAnimator::TakeChanges(Mode mode, int originX, int originY, int total) {
    if (!library_) return;
    Rect damage;
    auto drop = [&](int card) {
        size_t i = static_cast<size_t>(card - 1);
        if (!flying_[i]) return;
        damage = damage.United(CardRect(shownX_[i], shownY_[i]));
        flying_[i] = false;
        hidden_[i] = false;
        std::erase_if(flights_, [card](const Flight& f) { return f.card == card; });
    };
    for (int card = 1; card <= MaxCards; ++card) {
        if (library_->Card(card).shown) continue;
        drop(card);
        seen_[static_cast<size_t>(card - 1)].shown = false;
    }
    const bool animate = enabled_ && mode != Mode::AtOnce;
    std::vector<Flight> batch;
    bool anyTurns = false;
    const auto& order = library_->PaintOrder();
    for (int k = 0; k < library_->ShownCount(); ++k) {
        int card = order[static_cast<size_t>(k)];
        size_t i = static_cast<size_t>(card - 1);
        const CardState& c = library_->Card(card);
        Seen& seen = seen_[i];
        bool known = mode == Mode::Deal || flying_[i] || seen.shown;
        double fromX = mode == Mode::Deal ? originX : flying_[i] ? shownX_[i] : seen.x;
        double fromY = mode == Mode::Deal ? originY : flying_[i] ? shownY_[i] : seen.y;
        const bool wasFaceUp = seen.faceUp;
        const bool turns = mode == Mode::Glide && seen.shown && wasFaceUp != c.faceUp;
        seen = {true, c.faceUp, c.x, c.y};
        if (flying_[i] && mode != Mode::Deal) {
            auto f = std::find_if(flights_.begin(), flights_.end(),
                                  [card](const Flight& g) { return g.card == card; });
            if (f != flights_.end() && f->toX == c.x && f->toY == c.y && !turns) continue;
        }
        drop(card);
        if (!animate || !known || (fromX == c.x && fromY == c.y)) continue;
        Flight flight{card, fromX, fromY, c.x, c.y, 0, 0, mode == Mode::Deal};
        flight.turns = turns;
        flight.fromFaceUp = wasFaceUp;
        batch.push_back(flight);
        anyTurns = anyTurns || turns;
    }
    Damage(damage);
    if (batch.empty()) return StopIfIdle();
    if (mode == Mode::Deal)
        Schedule(batch, DealFlight, DealMilliseconds);
    else
        Schedule(batch, 0, anyTurns ? std::min(total, TurnMilliseconds) : total);
    Start(batch);
}

// Staggers a batch in its order so that the last card lands within `total`; duration 0 gives
// each card a time by its distance.
void CardAnimator::Schedule(std::vector<Flight>& batch, int duration, int total) {
    const qint64 now = Now();
    const size_t n = batch.size();
    const int longest = duration > 0 ? duration : LongestFlight;
    double step = duration > 0 ? DealStep : CascadeStep;
    if (n > 1)
        step = std::min(step, static_cast<double>(total - longest) / static_cast<double>(n - 1));
    for (size_t k = 0; k < n; ++k) {
        Flight& f = batch[k];
        f.setOff = now;
        f.start = now + static_cast<qint64>(std::lround(step * static_cast<double>(k)));
        f.duration = duration > 0 ? duration : GlideDuration(f.toX - f.fromX, f.toY - f.fromY);
    }
}

void CardAnimator::Start(std::vector<Flight>& batch) {
    Rect damage;
    const qint64 now = Now();
    for (const Flight& f : batch) {
        size_t i = static_cast<size_t>(f.card - 1);
        flying_[i] = true;
        hidden_[i] = f.unseenBeforeStart && f.start > now;
        shownX_[i] = f.fromX;
        shownY_[i] = f.fromY;
        damage = damage.United(CardRect(f.fromX, f.fromY));
        flights_.push_back(f);
    }
    Damage(damage);
    if (!timer_.isActive()) timer_.start();
}

void CardAnimator::FrameAt(qint64 now) {
    Rect damage;
    for (Flight& f : flights_) {
        size_t i = static_cast<size_t>(f.card - 1);
        damage = damage.United(CardRect(shownX_[i], shownY_[i]));
        double t = f.duration > 0 ? static_cast<double>(now - f.start) / f.duration : 1.0;
        hidden_[i] = f.unseenBeforeStart && t < 0;
        if (t >= 1.0) {
            flying_[i] = false;
            damage = damage.United(CardRect(f.toX, f.toY));
            continue;
        }
        double e = Ease(std::max(t, 0.0));
        f.progress = e;
        shownX_[i] = f.fromX + (f.toX - f.fromX) * e;
        shownY_[i] = f.fromY + (f.toY - f.fromY) * e;
        damage = damage.United(CardRect(shownX_[i], shownY_[i]));
    }
    std::erase_if(flights_,
                  [this](const Flight& f) { return !flying_[static_cast<size_t>(f.card - 1)]; });
    if (frameTimes_.size() >= FramesKept)
        frameTimes_.erase(frameTimes_.begin(), frameTimes_.begin() + FramesKept / 2);
    frameTimes_.push_back(now);
    Damage(damage);
    StopIfIdle();
}

void CardAnimator::Land(Rect& damage, qint64 before) {
    for (const Flight& f : flights_) {
        if (f.setOff >= before) continue;
        size_t i = static_cast<size_t>(f.card - 1);
        damage = damage.United(CardRect(shownX_[i], shownY_[i])).United(CardRect(f.toX, f.toY));
        flying_[i] = false;
        hidden_[i] = false;
    }
    std::erase_if(flights_, [before](const Flight& f) { return f.setOff < before; });
}

void CardAnimator::FinishAll() {
    FinishStartedBefore(std::numeric_limits<qint64>::max());
}

void CardAnimator::FinishStartedBefore(qint64 moment) {
    if (flights_.empty()) return StopIfIdle();
    Rect damage;
    Land(damage, moment);
    Damage(damage);
    StopIfIdle();
}

void CardAnimator::Hurry(int milliseconds) {
    if (flights_.empty()) return;
    std::stable_sort(flights_.begin(), flights_.end(),
                     [](const Flight& a, const Flight& b) { return a.start < b.start; });
    const qint64 now = Now();
    const int duration = std::min(milliseconds, ShortestFlight);
    const size_t n = flights_.size();
    double step =
        n > 1 ? static_cast<double>(milliseconds - duration) / static_cast<double>(n - 1) : 0;
    for (size_t k = 0; k < n; ++k) {
        Flight& f = flights_[k];
        size_t i = static_cast<size_t>(f.card - 1);
        qint64 start = now + static_cast<qint64>(std::lround(step * static_cast<double>(k)));
        // A card already on time keeps its course.
        if (f.start + f.duration <= start + duration) continue;
        f.fromX = shownX_[i];
        f.fromY = shownY_[i];
        f.start = start;
        f.duration = duration;
    }
}

qint64 CardAnimator::LandsBy() const {
    qint64 last = 0;
    for (const Flight& f : flights_) last = std::max(last, f.start + f.duration);
    return last;
}

bool CardAnimator::HiddenNow(int card) const {
    return card >= 1 && card <= MaxCards && hidden_[static_cast<size_t>(card - 1)];
}

bool CardAnimator::Turning(int card, bool& faceUp, double& width) const {
    if (card < 1 || card > MaxCards || !flying_[static_cast<size_t>(card - 1)]) return false;
    auto f = std::find_if(flights_.begin(), flights_.end(),
                          [card](const Flight& g) { return g.card == card; });
    if (f == flights_.end() || !f->turns) return false;
    // Edge on at half way, where the card shows its other side from then on.
    constexpr double Pi = 3.14159265358979323846;
    faceUp = f->progress < 0.5 ? f->fromFaceUp : !f->fromFaceUp;
    width = std::max(0.08, std::abs(std::cos(Pi * f->progress)));
    return true;
}

bool CardAnimator::ShownAt(int card, int& x, int& y) const {
    if (card < 1 || card > MaxCards) return false;
    size_t i = static_cast<size_t>(card - 1);
    if (!flying_[i]) return false;
    x = static_cast<int>(std::lround(shownX_[i]));
    y = static_cast<int>(std::lround(shownY_[i]));
    return true;
}

void CardAnimator::StopIfIdle() {
    if (!flights_.empty()) return;
    bool wasRunning = timer_.isActive();
    timer_.stop();
    if (wasRunning) emit landed();
}

}  // namespace cw
