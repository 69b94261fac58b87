#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <array>
#include <functional>
#include <vector>

#include "core/cardlib.h"
#include "ui/scene_painter.h"

namespace cw {

// Where each card is shown while the library already keeps it where it lies: a card the
// library moved travels from where it was shown to its new place. The library changes at once;
// only the painting lags behind. Table units throughout.
class CardAnimator : public QObject, public SceneLayer {
    Q_OBJECT

public:
    // A move of many cards is staggered so that it lands within this time in all.
    static constexpr int CascadeMilliseconds = 1500;
    static constexpr int DealMilliseconds = 500;
    // A pile turned over or redealt, or a row dealt, lands within this time in all.
    static constexpr int TurnMilliseconds = 400;
    static constexpr int ShortestFlight = 120;
    static constexpr int LongestFlight = 250;

    explicit CardAnimator(QObject* parent = nullptr);

    void SetLibrary(const CardLibrary* library);
    // Off, every change is shown at once.
    void SetEnabled(bool on);
    bool Enabled() const { return enabled_; }

    // Take in what the library changed since the last call.
    // Cards held under the pointer are shown where they lie at once.
    void ShowAtOnce();
    // Every card that lies elsewhere than it was shown travels there, in paint order, landing
    // within `total`; a card that turned over on the way keeps to TurnMilliseconds.
    void Glide(int total = CascadeMilliseconds);
    // A new deal: every shown card comes from (x, y).
    void DealFrom(int x, int y);

    // Everything in flight lands at once.
    void FinishAll();
    // What was set on its way before `moment` (in Now's milliseconds) lands at once; what set
    // off since keeps flying.
    void FinishStartedBefore(qint64 moment);
    // What is in flight lands within `milliseconds`, still moving.
    void Hurry(int milliseconds);
    bool Busy() const { return !flights_.empty(); }
    // When the last card in flight is due to land, in Now's milliseconds; 0 when none flies.
    qint64 LandsBy() const;

    bool ShownAt(int card, int& x, int& y) const override;
    bool HiddenNow(int card) const override;
    bool Turning(int card, bool& faceUp, double& width) const override;

    // Shows the flights as they are `now` milliseconds after the animator was made; the
    // frame timer calls it with the clock.
    void FrameAt(qint64 now);
    qint64 Now() const { return clock_.elapsed(); }
    // When each of the latest frames was shown, in the same milliseconds.
    const std::vector<qint64>& FrameTimes() const { return frameTimes_; }

    // Asked to repaint an area of the table.
    std::function<void(const Rect&)> repaint;

signals:
    // The last card in flight has landed.
    void landed();

private:
    struct Flight {
        int card = 0;
        double fromX = 0, fromY = 0;
        int toX = 0, toY = 0;
        qint64 start = 0;
        int duration = 0;
        // A dealt card is not seen before it leaves the stock.
        bool unseenBeforeStart = false;
        // The card turns over on its way, from the face it was shown with.
        bool turns = false;
        bool fromFaceUp = false;
        // When the flight was set off, for landing what an input found in flight.
        qint64 setOff = 0;
        // How far the card has come, eased, 0 to 1.
        double progress = 0;
    };
    struct Seen {
        bool shown = false;
        bool faceUp = false;
        int x = 0, y = 0;
    };

    enum class Mode { AtOnce, Glide, Deal };
    void TakeChanges(Mode mode, int originX, int originY, int total = CascadeMilliseconds);
    void Schedule(std::vector<Flight>& batch, int duration, int total);
    void Start(std::vector<Flight>& batch);
    void Land(Rect& damage, qint64 before);
    void Damage(const Rect& r);
    void StopIfIdle();

    const CardLibrary* library_ = nullptr;
    bool enabled_ = true;
    std::array<Seen, MaxCards> seen_{};
    // Where a card in flight is shown now; valid while flying_ is set.
    std::array<double, MaxCards> shownX_{};
    std::array<double, MaxCards> shownY_{};
    std::array<bool, MaxCards> flying_{};
    std::array<bool, MaxCards> hidden_{};
    std::vector<Flight> flights_;
    QTimer timer_;
    QElapsedTimer clock_;
    std::vector<qint64> frameTimes_;
};

}  // namespace cw
