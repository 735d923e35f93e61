/*
 * Generates raw pitched sound sample by sample. tone() runs a phase from 0 to 1 and reads the wave
 * shape from it, with blep() rounding off the jumps; bell() shifts the phase of one sine by
 * another; pluck() sends a noise burst round a delay line one period long. The results depend only
 * on the arguments, since the noise comes from a seed.
 */
#include "sound/Oscillators.h"

#include "sound/Noise.h"

#include <algorithm>
#include <cmath>

namespace sound {
namespace {

// Smooths the jump of a naive wave at its discontinuity (polyBLEP).
double blep(double phase, double step) {
    // The sample just after the jump: t runs from 0 to 1 and the correction from -1 to 0.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    // The sample just before the jump: t runs from -1 to 0 and the correction from 0 to 1. With a
    // step of 0.01, only phases below 0.01 or above 0.99 are changed.
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

// Twelve semitones double the frequency, so note 81 gives 880 Hz; fractional notes fall in
// between.
double midiFrequency(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

Signal tone(const Tone& shape) {
    Signal signal(static_cast<size_t>(samplesFor(shape.seconds)));
    const double glideTime = shape.glideTime > 0 ? shape.glideTime : shape.seconds;
    // Working in logarithms makes the glide even in pitch: 400 to 800 Hz passes about 566 Hz
    // halfway. With a glide, from must be above 0.
    const double ratio = shape.to > 0 ? std::log(shape.to / shape.from) : 0.0;
    double phase = 0.0, triangle = 0.0;
    for (size_t i = 0; i < signal.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double frequency = ratio != 0.0 ? shape.from * std::exp(ratio * std::min(1.0, t / glideTime)) : shape.from;
        if (shape.vibratoDepth > 0) {
            frequency *= std::pow(2.0, shape.vibratoDepth * std::sin(2 * kPi * shape.vibratoHz * t) / 12.0);
        }
        // The cap at half the sample rate keeps the two blep() ranges from overlapping and lets
        // one subtraction below wrap the phase.
        const double step = std::min(0.5, frequency / kSampleRate);
        double value = 0.0;
        switch (shape.wave) {
        case Wave::sine: value = std::sin(2 * kPi * phase); break;
        case Wave::saw: value = 2.0 * phase - 1.0 - blep(phase, step); break;
        case Wave::square:
        case Wave::triangle: {
            value = phase < 0.5 ? 1.0 : -1.0;
            value += blep(phase, step);
            // The falling edge comes half a cycle later, so the phase is shifted by 0.5 and the
            // correction is subtracted.
            value -= blep(std::fmod(phase + 0.5, 1.0), step);
            if (shape.wave == Wave::triangle) {
                // A leaky integral of the square is a band-limited triangle.
                triangle = step * 4.0 * value + (1.0 - step * 0.05) * triangle;
                value = triangle;
            }
            break;
        }
        case Wave::pulse: {
            const double width = std::clamp(shape.pulseWidth, 0.05, 0.95);
            value = phase < width ? 1.0 : -1.0;
            value += blep(phase, step);
            // Shifts the phase so that the falling edge lands on 0: with a width of 0.25, phase
            // 0.25 becomes 1.0 and wraps to 0.
            value -= blep(std::fmod(phase + 1.0 - width, 1.0), step);
            break;
        }
        }
        signal[i] = static_cast<float>(value);
        // Adding up steps, instead of multiplying time by frequency, keeps the wave continuous
        // while the pitch moves.
        phase += step;
        if (phase >= 1.0) phase -= 1.0;
    }
    return signal;
}

Signal bell(double frequency, double seconds, double ratio, double index, double halfLife) {
    Signal signal(static_cast<size_t>(samplesFor(seconds)));
    // Makes level exactly 0.5 after halfLife seconds; halfLife must be above 0.
    const double fall = std::log(2.0) / halfLife;
    for (size_t i = 0; i < signal.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double level = std::exp(-t * fall);
        // The level scales the modulation as well as the volume: an index of 2.5 is down to 1.25
        // after one half-life, so the overtones fade faster than the note.
        const double modulator = index * level * std::sin(2 * kPi * frequency * ratio * t);
        const double attack = std::min(1.0, t / 0.002);
        signal[i] = static_cast<float>(attack * level * std::sin(2 * kPi * frequency * t + modulator));
    }
    return signal;
}

Signal pluck(double frequency, double seconds, std::uint64_t seed, double damping) {
    Signal signal(static_cast<size_t>(samplesFor(seconds)));
    // The period is a whole number of samples, at least 2: 440 Hz needs about 100.2 and gets 100.
    const size_t period = std::max<size_t>(2, static_cast<size_t>(std::lround(kSampleRate / frequency)));
    std::vector<float> line(period);
    NoiseSource noise(seed);
    for (float& sample : line) sample = noise.next();
    float previous = 0.f;
    for (size_t i = 0; i < signal.size(); ++i) {
        const size_t at = i % period;
        const float current = line[at];
        signal[i] = current;
        // Averaging neighbours dulls the high partials on every trip round the line. previous
        // holds the value read, not the filtered one written back.
        line[at] = static_cast<float>(damping * 0.5 * (current + previous));
        previous = current;
    }
    return signal;
}

}  // namespace sound
