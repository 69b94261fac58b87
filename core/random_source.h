#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace cw {

// Deal numbers run from 1 to the largest 32-bit value; 0 means the number is not known.
constexpr uint32_t NoDealNumber = 0;
constexpr uint32_t LastDealNumber = 0xFFFFFFFFu;

// A deal number written in decimal digits only (no sign, no blanks); nullopt when the text is
// not one or lies outside 1..LastDealNumber.
std::optional<uint32_t> ParseDealNumber(std::string_view text);

// Uniform values in [0, 1) from our own generator, so that one seed gives the same sequence
// with every compiler and standard library. Reseeding from the clock is a no-op for a
// fixed-seed source, so tests replay the same deals.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed, bool followsClock = false)
        : state_(seed), followsClock_(followsClock) {}
    static RandomSource FromClock();

    // A multiple of 2^-32: random x n + 1 is then exact in a double for any n below 2^21, so
    // no rounding mode or fused multiply-add can move a card.
    double Next() { return static_cast<double>(NextBits()) * (1.0 / 4294967296.0); }
    uint32_t NextBits();
    // How many values were taken; a search tells chance moves from fixed ones by it.
    uint64_t Draws() const { return draws_; }
    void SeedFromClock();
    bool FollowsClock() const { return followsClock_; }
    void Seed(uint64_t seed) { state_ = seed; }
    // A deal number 1..LastDealNumber drawn from the source after a reseed from the clock.
    uint32_t PickDealNumber();

private:
    uint64_t state_;
    bool followsClock_;
    uint64_t draws_ = 0;
};

// The seed of La Belle Lucie's mixing for a redeal: it never equals a deal's own seed, which
// stays below 2^32.
constexpr uint64_t RedealSeed(uint32_t dealNumber, int redealsDone) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(redealsDone)) << 32) | dealNumber;
}

}  // namespace cw
