#pragma once

#include <functional>
#include <optional>
#include <string>

namespace cw {

// The time played since the deal, in whole seconds. It runs only while it is told to (not while
// the game is over or the window is minimised), and may be unknown: a restored game whose stored
// time does not belong to its saved-game file has no time to show.
class GameClock {
public:
    // Milliseconds of a steady clock; tests replace it.
    std::function<long long()> Now;

    GameClock();

    // A new deal: zero seconds, running.
    void Reset();
    // A restored game: its stored seconds, or an unknown time.
    void Restore(std::optional<long long> seconds);
    void SetRunning(bool running);
    bool Running() const { return running_; }
    std::optional<long long> Seconds() const;

private:
    long long banked_ = 0;  // milliseconds before the current run
    long long since_ = 0;
    bool running_ = false;
    bool known_ = true;
};

// "m:ss", or "h:mm:ss" from an hour on.
std::string ClockText(long long seconds);

}  // namespace cw
