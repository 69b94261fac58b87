#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <random>

namespace cw {

class GameForm;

// Test-only: plays seeded random presses, drags, Undos and Redos on a table at a steady pace,
// through the same paths as the mouse and the menu, and prints after each one a line
// "step N MS CRC" (a steady clock in milliseconds, the CRC-32 of the position as a saved game
// holds it), and "box TITLE" when a message box opens. A program killed meanwhile can then be
// checked against what it played.
class RandomPlayer : public QObject {
public:
    RandomPlayer(GameForm& form, uint64_t seed, int intervalMs);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Step();
    void Drag(int fromPile, int toPile);
    void Report();

    GameForm& form_;
    std::mt19937_64 random_;
    QTimer timer_;
    long steps_ = 0;
    bool busy_ = false;
};

}  // namespace cw
