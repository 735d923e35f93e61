/*
 * Builds short sound gestures by shaping tones, bells and seeded noise with filters and envelopes,
 * then layering them. The thump is itself a blip with a knock of noise mixed in. Noise and random
 * placement come from the caller's seed, so equal arguments repeat the same sound.
 */
#include "sound/EffectKit.h"

#include "sound/Envelope.h"
#include "sound/Filters.h"
#include "sound/Noise.h"

#include <algorithm>
#include <cmath>

namespace sound {

Signal blip(Wave wave, double from, double to, double seconds, double halfLife) {
    Tone shape;
    shape.wave = wave;
    shape.seconds = seconds;
    shape.from = from;
    shape.to = to;
    Signal signal = tone(shape);
    // A positive halfLife gives a struck sound that dies away; zero or less gives a held one that
    // fades over its last 40%.
    if (halfLife > 0) {
        shapeStrike(signal, 0.003, halfLife);
    } else {
        shapeAttackRelease(signal, 0.004, seconds * 0.4);
    }
    return signal;
}

Signal chime(std::initializer_list<double> notes, double step, double ring, double ratio, double index) {
    Signal out;
    double at = 0;
    for (double note : notes) {
        Signal ding = bell(midiFrequency(note), ring, ratio, index, ring / 3);
        Signal octave = bell(midiFrequency(note + 12), ring * 0.6, 2.0, 1.0, ring / 5);
        mixAt(ding, octave, 0, 0.25);
        mixAt(out, ding, at, 0.8);
        at += step;
    }
    return out;
}

Signal whoosh(double seconds, double fromHz, double toHz, std::uint64_t seed) {
    Signal air = whiteNoise(seconds, seed);
    filterSweep(air, Pass::band, fromHz, toHz, 1.2);
    for (size_t i = 0; i < air.size(); ++i) {
        const double t = static_cast<double>(i) / air.size();
        // The squared sine is 0 at the start, 0.5 a quarter of the way in and 1 in the middle, so
        // the noise swells and fades without a click.
        air[i] *= static_cast<float>(std::sin(kPi * t) * std::sin(kPi * t));
    }
    return air;
}

Signal thump(double fromHz, double toHz, double seconds, std::uint64_t seed) {
    Signal body = blip(Wave::sine, fromHz, toHz, seconds, seconds / 4);
    Signal knock = whiteNoise(0.03, seed);
    filter(knock, Pass::low, 1500);
    shapeStrike(knock, 0.001, 0.008);
    mixAt(body, knock, 0, 0.5);
    return body;
}

Signal tick(double frequency, double seconds, std::uint64_t seed) {
    Signal click = whiteNoise(seconds, seed);
    filter(click, Pass::band, frequency, 2.0);
    shapeStrike(click, 0.0005, seconds / 5);
    return click;
}

Signal sparkle(double seconds, int pings, double lowNote, double highNote, std::uint64_t seed) {
    NoiseSource random(seed);
    Signal out = silence(seconds);
    for (int i = 0; i < pings; ++i) {
        // Leaves room for a whole 0.25 s ping before the end, so seconds must be at least 0.25.
        const double at = random.unit() * (seconds - 0.25);
        const double note = lowNote + random.unit() * (highNote - lowNote);
        mixAt(out, bell(midiFrequency(note), 0.25, 5.0, 1.2, 0.05), at, 0.5 + 0.5 * random.unit());
    }
    return out;
}

Signal closeLoop(const Signal& longer, double overlap) {
    // Capping the fade at half the sound keeps the blended head and tail from overlapping.
    const size_t fade = std::min(longer.size() / 2, static_cast<size_t>(samplesFor(overlap)));
    Signal loop(longer.begin(), longer.end() - static_cast<long>(fade));
    for (size_t i = 0; i < fade; ++i) {
        const double t = static_cast<double>(i) / fade;
        // The first sample is the one that followed the loop's last in the longer sound, which
        // hides the seam. Square-root gains add up to constant power for noise: t + (1 - t) = 1.
        loop[i] = static_cast<float>(longer[i] * std::sqrt(t) + longer[loop.size() + i] * std::sqrt(1 - t));
    }
    return loop;
}

}  // namespace sound
