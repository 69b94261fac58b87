#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

#include "core/cardlib.h"
#include "ui/scene_painter.h"

namespace cw {

class CardPainter;
class Table;

// The won table's cards leave their piles one after another, fall, bounce and roll off the
// table, over the final position, which stays beneath. Copies move; the scene does not change.
class WinCelebration : public QObject, public SceneLayer {
    Q_OBJECT

public:
    static constexpr int LongestMilliseconds = 3000;

    struct Launch {
        int card = 0;
        int x = 0, y = 0;
    };

    explicit WinCelebration(CardPainter& painter, QObject* parent = nullptr);

    // The cards leave in this order from their places, within a table of this size.
    void Start(std::vector<Launch> cards, int tableWidth, int tableHeight);
    void Stop();
    bool Running() const { return timer_.isActive(); }

    void PaintOverlay(QPainter& painter, const QRect& clip) const override;
    // Moves the cards on to `elapsed` milliseconds after the start.
    void FrameAt(qint64 elapsed);

    std::function<void(const Rect&)> repaint;

signals:
    void finished();

private:
    struct Mover {
        int card = 0;
        double x = 0, y = 0, vx = 0, vy = 0;
        qint64 leaves = 0;
        bool gone = false;
    };
    Rect Area(const Mover& m) const;
    bool Visible(const Mover& m) const { return !m.gone && lastFrame_ >= m.leaves; }

    CardPainter& painter_;
    std::vector<Mover> movers_;
    int width_ = 0, height_ = 0;
    qint64 lastFrame_ = 0;
    QTimer timer_;
    QElapsedTimer clock_;
};

// The cards of a won table where its game gathered them, from the top of each such pile, one
// pile after another in turn; only cards shown face up go.
std::vector<WinCelebration::Launch> GatheredLaunches(const Table& t);

}  // namespace cw
