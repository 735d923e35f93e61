#pragma once
// The instruments of the background music: each renders one note (frequency in Hz, length in
// seconds, velocity 0..1) as a signal that may ring on past the note's length.

#include "sound/Signal.h"

#include <cstdint>

namespace sound::instruments {

enum class Lead { chiptune, whistle, bell, marimba, pluck, buzzy, reed };
enum class Bass { round, plucked, pulse };
enum class Kit { kick, snare, hat, clap, shaker };

Signal lead(Lead kind, double frequency, double seconds, double velocity, std::uint64_t seed);
Signal bass(Bass kind, double frequency, double seconds, double velocity, std::uint64_t seed);
/// A soft held chord tone (one voice of a pad).
Signal pad(double frequency, double seconds, double velocity);
/// A short chord hit; with pluck set, a strummed string instead of a keyboard stab.
Signal stab(double frequency, double seconds, double velocity, bool pluck, std::uint64_t seed);
Signal drum(Kit kind, double velocity, std::uint64_t seed);

}  // namespace sound::instruments
