/*
 * Renders single notes and drum hits by choosing a raw source for the instrument, colouring it
 * with a filter, shaping its loudness and scaling it by velocity. Filtering comes before the
 * envelope, so the filter cannot smear the attack or ring past the fade. The fixed scale factors
 * balance the instruments against each other, and velocity is applied last as a plain linear gain.
 * Seeds go only to the sources built on noise or plucked strings; the other kinds ignore them.
 */
#include "sound/Instruments.h"

#include "sound/EffectKit.h"
#include "sound/Envelope.h"
#include "sound/Filters.h"
#include "sound/Noise.h"
#include "sound/Oscillators.h"

#include <algorithm>
#include <cmath>

namespace sound::instruments {

Signal lead(Lead kind, double frequency, double seconds, double velocity, std::uint64_t seed) {
    Signal out;
    switch (kind) {
    case Lead::chiptune: {
        // The extra 0.05 s equals the release given to shapeAdsr below, so the fade starts exactly
        // when the written note ends. The whistle (0.08 s) and buzzy (0.05 s) cases pair the same
        // two numbers; change them together.
        Tone t{Wave::pulse, seconds + 0.05, frequency};
        t.pulseWidth = 0.25;
        t.vibratoHz = 5.5;
        // Short notes stay steady, since a 5.5 Hz vibrato needs about 0.18 s for a single swing.
        t.vibratoDepth = seconds > 0.3 ? 0.12 : 0.0;
        out = tone(t);
        filter(out, Pass::low, 5000);
        shapeAdsr(out, 0.005, 0.08, 0.6, 0.05);
        scale(out, 0.5);
        break;
    }
    case Lead::whistle: {
        Tone t{Wave::sine, seconds + 0.08, frequency * 2};
        t.vibratoHz = 5.5;
        t.vibratoDepth = 0.25;
        out = tone(t);
        Signal breath = whiteNoise(seconds + 0.08, seed);
        // The noise is filtered narrowly around the whistle's own pitch, an octave above the
        // written note, so the breath blends with the tone.
        filter(breath, Pass::band, frequency * 2, 6.0);
        mixAt(out, breath, 0, 0.3);
        shapeAdsr(out, 0.03, 0.1, 0.8, 0.08);
        break;
    }
    case Lead::bell:
        out = bell(frequency * 2, seconds + 0.8, 3.5, 1.8, 0.3);
        mixAt(out, bell(frequency * 4, seconds + 0.3, 2.0, 0.5, 0.1), 0, 0.2);
        break;
    case Lead::marimba: {
        out = bell(frequency, seconds + 0.5, 4.0, 0.9, 0.18);
        Signal partial = blip(Wave::sine, frequency * 4, 0, 0.2, 0.03);
        mixAt(out, partial, 0, 0.25);
        break;
    }
    case Lead::pluck:
        out = pluck(frequency, seconds + 0.6, seed, 0.994);
        filter(out, Pass::low, 5000);
        shapeStrike(out, 0.002, 0.35);
        break;
    case Lead::buzzy: {
        Tone t{Wave::saw, seconds + 0.05, frequency};
        t.vibratoHz = 7;
        t.vibratoDepth = 0.2;
        out = tone(t);
        // The second saw is 0.6% sharp, about ten cents. At 440 Hz the two beat some 2.6 times a
        // second, which thickens the tone.
        Tone second{Wave::saw, seconds + 0.05, frequency * 1.006};
        mixAt(out, tone(second), 0, 0.6);
        filter(out, Pass::low, 2600, 1.2);
        shapeAdsr(out, 0.01, 0.1, 0.65, 0.05);
        scale(out, 0.35);
        break;
    }
    case Lead::reed: {
        // Woody and a little comic: a narrow pulse through a low resonance, short and detached.
        Tone t{Wave::pulse, seconds * 0.8 + 0.04, frequency};
        t.pulseWidth = 0.15;
        out = tone(t);
        filter(out, Pass::low, 1400, 2.0);
        shapeAdsr(out, 0.015, 0.06, 0.7, 0.04);
        scale(out, 0.7);
        break;
    }
    }
    scale(out, velocity);
    return out;
}

Signal bass(Bass kind, double frequency, double seconds, double velocity, std::uint64_t seed) {
    Signal out;
    switch (kind) {
    case Bass::round: {
        Tone t{Wave::triangle, seconds, frequency};
        out = tone(t);
        Tone sub{Wave::sine, seconds, frequency};
        mixAt(out, tone(sub), 0, 0.6);
        // The tone is no longer than the note, so unlike most leads the release falls inside the
        // written length.
        shapeAdsr(out, 0.005, 0.15, 0.6, 0.04);
        break;
    }
    case Bass::plucked:
        out = pluck(frequency, seconds + 0.2, seed, 0.992);
        filter(out, Pass::low, 900);
        shapeStrike(out, 0.003, 0.25);
        scale(out, 1.4);
        break;
    case Bass::pulse: {
        Tone t{Wave::pulse, seconds, frequency};
        t.pulseWidth = 0.4;
        out = tone(t);
        filter(out, Pass::low, 700, 1.0);
        shapeAdsr(out, 0.004, 0.1, 0.5, 0.03);
        scale(out, 0.7);
        break;
    }
    }
    scale(out, velocity);
    return out;
}

Signal pad(double frequency, double seconds, double velocity) {
    // Two saws detuned by 0.3% either way keep the average pitch true: at 440 Hz they sound at
    // about 438.7 and 441.3 Hz.
    Tone a{Wave::saw, seconds + 0.2, frequency * 0.997};
    Tone b{Wave::saw, seconds + 0.2, frequency * 1.003};
    Signal out = tone(a);
    mixAt(out, tone(b), 0, 1.0);
    filter(out, Pass::low, 1200);
    // The tone runs 0.2 s past the note but fades over 0.3 s, so the fade begins 0.1 s before the
    // note ends and overlaps the next chord.
    shapeAttackRelease(out, 0.12, 0.3);
    scale(out, 0.18 * velocity);
    return out;
}

Signal stab(double frequency, double seconds, double velocity, bool pluckString, std::uint64_t seed) {
    Signal out;
    if (pluckString) {
        out = pluck(frequency, seconds + 0.4, seed, 0.993);
        filter(out, Pass::low, 3500);
        shapeStrike(out, 0.002, 0.25);
        scale(out, 0.7);
    } else {
        Tone t{Wave::square, seconds, frequency};
        out = tone(t);
        filter(out, Pass::low, 1800);
        // A half-life of 80 ms makes the stab short however long the note is; seconds only sets
        // where it is cut.
        shapeStrike(out, 0.004, 0.08);
        scale(out, 0.25);
    }
    scale(out, velocity);
    return out;
}

Signal drum(Kit kind, double velocity, std::uint64_t seed) {
    Signal out;
    switch (kind) {
    case Kit::kick: {
        // The fall from 140 to 45 Hz gives the kick its punch, and the tick added below supplies
        // the beater's click.
        Tone t{Wave::sine, 0.3, 140, 45, 0.12};
        out = tone(t);
        shapeStrike(out, 0.002, 0.08);
        mixAt(out, tick(2000, 0.01, seed), 0, 0.2);
        break;
    }
    case Kit::snare: {
        out = whiteNoise(0.18, seed);
        filter(out, Pass::high, 1500);
        shapeStrike(out, 0.001, 0.04);
        Signal body = blip(Wave::triangle, 220, 160, 0.08, 0.03);
        mixAt(out, body, 0, 0.6);
        scale(out, 0.5);
        break;
    }
    case Kit::hat:
        out = whiteNoise(0.05, seed);
        filter(out, Pass::high, 7000);
        shapeStrike(out, 0.0005, 0.012);
        scale(out, 0.25);
        break;
    case Kit::clap: {
        // The 0.2 s of silence holds all three bursts: the last starts at 0.02 s and ends at 0.14
        // s.
        out = silence(0.2);
        for (int i = 0; i < 3; ++i) {
            // A different seed for each burst gives each its own noise.
            Signal burst = whiteNoise(0.12, seed + static_cast<std::uint64_t>(i));
            filter(burst, Pass::band, 1400, 1.2);
            // The half-life grows from 0.02 to 0.04 and 0.06 s, so the first bursts are sharp and
            // the last leaves the tail.
            shapeStrike(burst, 0.001, 0.02 + 0.02 * i);
            mixAt(out, burst, i * 0.01);
        }
        scale(out, 0.5);
        break;
    }
    case Kit::shaker:
        out = whiteNoise(0.07, seed);
        filter(out, Pass::band, 6000, 1.5);
        shapeAttackRelease(out, 0.02, 0.04);
        scale(out, 0.2);
        break;
    }
    scale(out, velocity);
    return out;
}

}  // namespace sound::instruments
