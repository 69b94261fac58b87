#include "session/game_clock.h"

#include <chrono>
#include <cstdio>

namespace cw {

GameClock::GameClock()
    : Now([] {
          using namespace std::chrono;
          return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
      }) {}

void GameClock::Reset() {
    banked_ = 0;
    known_ = true;
    running_ = true;
    since_ = Now();
}

void GameClock::Restore(std::optional<long long> seconds) {
    known_ = seconds.has_value() && *seconds >= 0;
    banked_ = known_ ? *seconds * 1000 : 0;
    running_ = true;
    since_ = Now();
}

void GameClock::SetRunning(bool running) {
    if (running == running_) return;
    long long now = Now();
    if (running_) banked_ += now - since_;
    since_ = now;
    running_ = running;
}

std::optional<long long> GameClock::Seconds() const {
    if (!known_) return std::nullopt;
    long long ms = banked_ + (running_ ? Now() - since_ : 0);
    return ms / 1000;
}

std::string ClockText(long long seconds) {
    if (seconds < 0) seconds = 0;
    char text[32];
    long long h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    if (h > 0)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", h, m, s);
    else
        std::snprintf(text, sizeof text, "%lld:%02lld", m, s);
    return text;
}

}  // namespace cw
