#pragma once
// Pitched sound sources: basic waves with pitch glides and vibrato, an FM bell and a plucked string.

#include "sound/Signal.h"

#include <cstdint>

namespace sound {

enum class Wave { sine, triangle, square, saw, pulse };

struct Tone {
    Wave wave = Wave::sine;
    double seconds = 0.1;
    double from = 440;     // Hz at the start ...
    double to = 0;         // ... gliding exponentially to this (0 = no glide)
    double glideTime = 0;  // seconds the glide takes (0 = the whole tone)
    double vibratoHz = 0;
    double vibratoDepth = 0;  // semitones
    double pulseWidth = 0.25;
};

/// A raw tone at full level (no envelope); band-limited so high notes do not alias.
Signal tone(const Tone& shape);

/// A bell or glass tone: frequency modulation whose brightness fades with the ring.
Signal bell(double frequency, double seconds, double ratio = 3.5, double index = 2.5, double halfLife = 0.25);

/// A plucked string (Karplus-Strong) from seeded noise; damping near 1 rings longer.
Signal pluck(double frequency, double seconds, std::uint64_t seed, double damping = 0.996);

/// Equal-tempered frequency of a MIDI note number (69 = A4 = 440 Hz).
double midiFrequency(double note);

}  // namespace sound
