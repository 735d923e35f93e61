#pragma once
// Writes and plays a cheerful looping tune from a handful of choices: a major key, a tempo, two
// chord progressions, the instruments and a groove. The melody is made of seeded motifs over the
// chords, so every seed gives a different tune. The tune is 16 bars (verse, bridge, return) and is
// rendered as a seamless loop: whatever rings past the last bar is heard under the first.

#include "sound/Instruments.h"
#include "sound/Signal.h"

#include <array>
#include <cstdint>

namespace sound {

enum class Accompaniment { pad, stabs, strum, arpeggio };
enum class Groove { straight, driving, light, halfTime };

struct MusicStyle {
    int bpm = 120;
    int tonic = 72;              // MIDI note of the melody's home note
    std::array<int, 4> verse{};  // chords as scale degrees, 0 = I ... 5 = vi
    std::array<int, 4> bridge{};
    instruments::Lead lead = instruments::Lead::chiptune;
    instruments::Bass bass = instruments::Bass::round;
    Accompaniment accompaniment = Accompaniment::pad;
    Groove groove = Groove::straight;
    bool swing = false;
    std::uint64_t seed = 1;
};

inline constexpr int kBarsPerLoop = 16;

/// Seconds of one loop of the style's tune.
double loopSeconds(const MusicStyle& style);

Signal composeLoop(const MusicStyle& style);

}  // namespace sound
