/*
 * Makes a syllable by subtractive synthesis. A sawtooth from tone() is blended with seeded noise,
 * then three band filters, each gliding from one vowel's formant to the other's, run over copies
 * of it. Their weighted sum gets the attack and release at the end.
 */
#include "sound/Voice.h"

#include "sound/Envelope.h"
#include "sound/Filters.h"
#include "sound/Noise.h"
#include "sound/Oscillators.h"

#include <array>
#include <cmath>

namespace sound {
namespace {

std::array<double, 3> formants(Vowel vowel) {
    switch (vowel) {
    case Vowel::a: return {850, 1600, 2900};
    case Vowel::e: return {600, 2300, 3000};
    case Vowel::i: return {350, 2700, 3300};
    case Vowel::o: return {500, 900, 2800};
    case Vowel::u: return {350, 800, 2500};
    }
    // Reached only by a value outside the enum; it sounds like a.
    return {850, 1600, 2900};
}

}  // namespace

Signal voice(const Syllable& syllable) {
    Tone source;
    source.wave = Wave::saw;
    source.seconds = syllable.seconds;
    source.from = syllable.pitchFrom;
    source.to = syllable.pitchTo;
    source.vibratoHz = syllable.vibratoHz;
    source.vibratoDepth = syllable.vibratoDepth;
    Signal buzz = tone(source);
    NoiseSource noise(syllable.seed);
    for (float& sample : buzz) {
        // A crossfade: a breath of 0.1 gives 0.9 of the buzz plus 0.1 of noise.
        sample = static_cast<float>(sample * (1.0 - syllable.breath) + noise.next() * syllable.breath);
    }

    const auto start = formants(syllable.from), end = formants(syllable.to);
    static constexpr double gains[3] = {1.0, 0.55, 0.25};
    Signal out(buzz.size(), 0.f);
    for (int band = 0; band < 3; ++band) {
        // Each band starts from the unfiltered source. Filtering one copy three times over would
        // leave almost nothing, as each band removes the others.
        Signal part = buzz;
        filterSweep(part, Pass::band, start[band] * syllable.formantScale, end[band] * syllable.formantScale, 5.0);
        for (size_t i = 0; i < out.size(); ++i) out[i] += static_cast<float>(part[i] * gains[band]);
    }
    shapeAttackRelease(out, syllable.attack, syllable.release);
    return out;
}

}  // namespace sound
