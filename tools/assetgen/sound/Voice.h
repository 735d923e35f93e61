#pragma once
// A little voice: a buzzing source shaped by vowel formants, for the pet's giggles and the animals.

#include "sound/Signal.h"

#include <cstdint>

namespace sound {

enum class Vowel { a, e, i, o, u };

struct Syllable {
    double seconds = 0.2;
    double pitchFrom = 400;  // Hz
    double pitchTo = 0;      // 0 = steady
    Vowel from = Vowel::a;
    Vowel to = Vowel::a;        // the mouth moves from one vowel to the other
    double formantScale = 1.0;  // above 1: a smaller throat (a baby), below: a bigger one
    double breath = 0.1;        // share of noise in the source
    double vibratoHz = 0, vibratoDepth = 0;
    double attack = 0.02, release = 0.06;
    std::uint64_t seed = 1;
};

Signal voice(const Syllable& syllable);

}  // namespace sound
