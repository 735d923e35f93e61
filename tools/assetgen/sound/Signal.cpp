/*
 * Mixes and levels sample buffers in place. mixAt and mixWrapped both add a scaled source at a
 * time rounded to the nearest sample; the first grows its target, while the second keeps the
 * loop's length and wraps. The others work on one buffer, and normalize measures the peak before
 * it leaves the gain to scale.
 */
#include "sound/Signal.h"

#include <algorithm>
#include <cmath>

namespace sound {

void mixAt(Signal& target, const Signal& source, double atSeconds, double gain) {
    // A negative time starts the source at 0; its beginning is not cut off.
    const long start = std::max(0L, static_cast<long>(std::lround(atSeconds * kSampleRate)));
    if (target.size() < start + source.size()) target.resize(start + source.size(), 0.f);
    for (size_t i = 0; i < source.size(); ++i) target[start + i] += static_cast<float>(source[i] * gain);
}

void mixWrapped(Signal& loop, const Signal& source, double atSeconds, double gain) {
    if (loop.empty()) return;
    const long length = static_cast<long>(loop.size());
    long at = static_cast<long>(std::lround(atSeconds * kSampleRate)) % length;
    // The remainder keeps its sign in C++: -10 in a loop of 100 becomes 90.
    if (at < 0) at += length;
    for (size_t i = 0; i < source.size(); ++i) {
        loop[static_cast<size_t>((at + static_cast<long>(i)) % length)] += static_cast<float>(source[i] * gain);
    }
}

void scale(Signal& signal, double gain) {
    for (float& sample : signal) sample = static_cast<float>(sample * gain);
}

void normalize(Signal& signal, double peak) {
    float loudest = 0.f;
    for (float sample : signal) loudest = std::max(loudest, std::fabs(sample));
    // The threshold avoids dividing by zero on silence and blowing up near-silence.
    if (loudest > 1e-6f) scale(signal, peak / loudest);
}

void fadeEdges(Signal& signal, double inSeconds, double outSeconds) {
    const size_t fadeIn = std::min(signal.size(), static_cast<size_t>(samplesFor(inSeconds)));
    const size_t fadeOut = std::min(signal.size(), static_cast<size_t>(samplesFor(outSeconds)));
    // With a fade of 100 samples, sample 0 is multiplied by 0 and sample 50 by 0.5. A zero-length
    // fade skips the loop, and so the division.
    for (size_t i = 0; i < fadeIn; ++i) signal[i] *= static_cast<float>(i) / fadeIn;
    for (size_t i = 0; i < fadeOut; ++i) signal[signal.size() - 1 - i] *= static_cast<float>(i) / fadeOut;
}

void softClip(Signal& signal) {
    // Quiet samples hardly change while loud ones approach 1: 0.5 becomes 0.46 and 2 becomes 0.96.
    for (float& sample : signal) sample = static_cast<float>(std::tanh(sample));
}

Signal silence(double seconds) { return Signal(static_cast<size_t>(samplesFor(seconds)), 0.f); }

}  // namespace sound
