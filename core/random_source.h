#pragma once

#include <cstdint>
#include <random>

namespace cw {

// Uniform values in [0, 1). Reseeding from the clock is a no-op for a fixed-seed source, so
// tests replay the same deals.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed, bool followsClock = false)
        : engine_(seed), followsClock_(followsClock) {}
    static RandomSource FromClock();

    double Next() {
        ++draws_;
        return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
    }
    // How many values were taken; a search tells chance moves from fixed ones by it.
    uint64_t Draws() const { return draws_; }
    void SeedFromClock();
    void Seed(uint64_t seed) { engine_.seed(seed); }

private:
    std::mt19937_64 engine_;
    bool followsClock_;
    uint64_t draws_ = 0;
};

}  // namespace cw
