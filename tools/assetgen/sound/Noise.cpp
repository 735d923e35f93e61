/*
 * Turns a 64-bit state into repeatable noise: unit() advances the state and yields a fraction,
 * next() stretches it to both signs, and whiteNoise() fills a signal from a fresh source.
 */
#include "sound/Noise.h"

namespace sound {

double NoiseSource::unit() {
    // xorshift64*: small, fast and the same on every machine.
    state_ ^= state_ >> 12;
    // A zero state would stay zero through these shifts; the + 1 in the constructor keeps seed 0
    // away from it.
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    // Keeps the top 53 bits, which a double holds exactly, and divides by 2^53, so the result
    // stays below 1.
    return static_cast<double>((state_ * 0x2545F4914F6CDD1Dull) >> 11) / 9007199254740992.0;
}

float NoiseSource::next() { return static_cast<float>(unit() * 2.0 - 1.0); }

Signal whiteNoise(double seconds, std::uint64_t seed) {
    NoiseSource source(seed);
    Signal signal(static_cast<size_t>(samplesFor(seconds)));
    for (float& sample : signal) sample = source.next();
    return signal;
}

}  // namespace sound
