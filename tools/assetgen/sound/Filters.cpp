/*
 * Runs a signal in place through one second-order recursive filter, with a fixed or a gliding
 * frequency. Each output depends on the two previous inputs and outputs, so samples must go
 * through in order; a fresh filter per call starts from silence.
 */
#include "sound/Filters.h"

#include <algorithm>
#include <cmath>

namespace sound {
namespace {

struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    void set(Pass pass, double frequency, double q) {
        // The clamp keeps the frequency above zero and below half the sample rate.
        const double w = 2 * kPi * std::clamp(frequency, 10.0, kSampleRate * 0.45) / kSampleRate;
        const double alpha = std::sin(w) / (2 * q), c = std::cos(w);
        double n0, n1, n2;
        switch (pass) {
        case Pass::low:
            n0 = (1 - c) / 2;
            n1 = 1 - c;
            n2 = (1 - c) / 2;
            break;
        case Pass::high:
            n0 = (1 + c) / 2;
            n1 = -(1 + c);
            n2 = (1 + c) / 2;
            break;
        default:
            n0 = alpha;
            n1 = 0;
            n2 = -alpha;
            break;
        }
        const double d0 = 1 + alpha;
        b0 = n0 / d0;
        b1 = n1 / d0;
        b2 = n2 / d0;
        a1 = -2 * c / d0;
        a2 = (1 - alpha) / d0;
    }
    float run(float x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return static_cast<float>(y);
    }
};

}  // namespace

void filter(Signal& signal, Pass pass, double frequency, double q) {
    Biquad biquad;
    biquad.set(pass, frequency, q);
    for (float& sample : signal) sample = biquad.run(sample);
}

void filterSweep(Signal& signal, Pass pass, double fromHz, double toHz, double q) {
    Biquad biquad;
    const double ratio = std::log(toHz / fromHz);
    const size_t block = 32;
    for (size_t i = 0; i < signal.size(); ++i) {
        // Coefficients are renewed every 32 samples to save work, while the history carries over.
        // The glide is geometric: halfway from 900 to 3500 Hz it is near 1775 Hz. Both ends must
        // be positive for the logarithm.
        if (i % block == 0) {
            const double progress = signal.size() > 1 ? static_cast<double>(i) / (signal.size() - 1) : 0.0;
            biquad.set(pass, fromHz * std::exp(ratio * progress), q);
        }
        signal[i] = biquad.run(signal[i]);
    }
}

}  // namespace sound
