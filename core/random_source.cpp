#include "core/random_source.h"

#include <chrono>

namespace cw {

namespace {
uint64_t ClockSeed() {
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}
}  // namespace

std::optional<uint32_t> ParseDealNumber(std::string_view text) {
    if (text.empty() || text.size() > 10) return std::nullopt;
    uint64_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<uint64_t>(c - '0');
    }
    if (n == NoDealNumber || n > LastDealNumber) return std::nullopt;
    return static_cast<uint32_t>(n);
}

RandomSource RandomSource::FromClock() {
    return RandomSource(ClockSeed(), true);
}

// A Weyl sequence through a 64-bit mixing function: every seed, 0 included, starts a
// full-period stream, and the high half of the mixed word is used.
uint32_t RandomSource::NextBits() {
    ++draws_;
    state_ += 0x9E3779B97F4A7C15u;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    z ^= z >> 31;
    return static_cast<uint32_t>(z >> 32);
}

void RandomSource::SeedFromClock() {
    if (followsClock_) state_ = ClockSeed();
}

uint32_t RandomSource::PickDealNumber() {
    SeedFromClock();
    uint32_t n = NextBits();
    while (n == NoDealNumber) n = NextBits();
    return n;
}

}  // namespace cw
