#pragma once
// Seeded noise: the same seed always gives the same samples.

#include "sound/Signal.h"

#include <cstdint>

namespace sound {

class NoiseSource {
public:
    explicit NoiseSource(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    /// Uniform in [-1, 1).
    float next();
    /// Uniform in [0, 1).
    double unit();

private:
    std::uint64_t state_;
};

/// White noise of the given length.
Signal whiteNoise(double seconds, std::uint64_t seed);

}  // namespace sound
