#pragma once
// A mono sound as floating-point samples at the pack's sample rate, and the ways to put sounds
// together: mixing at a time, gain, fades, normalising.

#include <cstddef>
#include <vector>

namespace sound {

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;

using Signal = std::vector<float>;

inline int samplesFor(double seconds) { return static_cast<int>(seconds * kSampleRate + 0.5); }
inline double secondsOf(const Signal& signal) { return static_cast<double>(signal.size()) / kSampleRate; }

/// Adds source into target starting at the time, growing the target as needed.
void mixAt(Signal& target, const Signal& source, double atSeconds, double gain = 1.0);
/// Adds source into a loop of the target's length: what runs past the end continues at the start.
void mixWrapped(Signal& loop, const Signal& source, double atSeconds, double gain = 1.0);
void scale(Signal& signal, double gain);
/// Scales so that the loudest sample reaches the peak (silence stays silent).
void normalize(Signal& signal, double peak = 0.89);
/// Linear fade-in and fade-out of the given lengths, so a clip starts and ends without a click.
void fadeEdges(Signal& signal, double inSeconds, double outSeconds);
/// A soft limiter: keeps loud mixes from clipping hard.
void softClip(Signal& signal);
Signal silence(double seconds);

}  // namespace sound
