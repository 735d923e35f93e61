/*
 * Computes a gain for each sample from its time in seconds and multiplies it into the signal in
 * place. The signal's own length decides where the ending fade begins, so envelopes belong after
 * the signal has its final length. Applying two of them multiplies their gains.
 */
#include "sound/Envelope.h"

#include <algorithm>
#include <cmath>

namespace sound {

void shapeAttackRelease(Signal& signal, double attack, double release) {
    const double length = secondsOf(signal);
    for (size_t i = 0; i < signal.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double level = 1.0;
        if (attack > 0 && t < attack) level = t / attack;
        // Where a short signal makes rise and fall overlap, the lower of the two levels wins.
        if (release > 0 && t > length - release) level = std::min(level, (length - t) / release);
        signal[i] *= static_cast<float>(std::max(0.0, level));
    }
}

void shapeStrike(Signal& signal, double attack, double halfLife) {
    // The floor keeps a zero half-life from dividing by zero.
    const double fall = std::log(2.0) / std::max(1e-4, halfLife);
    const double length = secondsOf(signal);
    for (size_t i = 0; i < signal.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double level = t < attack ? t / attack : std::exp(-(t - attack) * fall);
        const double tail = length - t;
        if (tail < 0.005) level *= tail / 0.005;  // no click at the cut
        signal[i] *= static_cast<float>(level);
    }
}

void shapeAdsr(Signal& signal, double attack, double decay, double sustain, double release) {
    const double length = secondsOf(signal);
    for (size_t i = 0; i < signal.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double level;
        if (t < attack) {
            level = t / attack;
        } else if (t < attack + decay) {
            level = 1.0 - (1.0 - sustain) * (t - attack) / decay;
        } else {
            level = sustain;
        }
        // The release multiplies the current level, so it also works when it starts during the
        // attack or decay.
        if (release > 0 && t > length - release) level *= std::max(0.0, (length - t) / release);
        signal[i] *= static_cast<float>(level);
    }
}

}  // namespace sound
