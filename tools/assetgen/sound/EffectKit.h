#pragma once
// Ready-made gestures the sound effects are built from: blips, chimes, whooshes, thumps, sparkles.

#include "sound/Oscillators.h"
#include "sound/Signal.h"

#include <cstdint>
#include <initializer_list>

namespace sound {

/// A short enveloped tone, optionally gliding to another pitch.
Signal blip(Wave wave, double from, double to, double seconds, double halfLife = 0);
/// Bell notes (MIDI numbers) one after another, spaced by step seconds, each ringing for ring seconds.
Signal chime(std::initializer_list<double> notes, double step, double ring, double ratio = 3.5, double index = 2.0);
/// Band-passed noise whose centre glides, loudest in the middle: air rushing past.
Signal whoosh(double seconds, double fromHz, double toHz, std::uint64_t seed);
/// A low body blow: a falling sine with a little noise on top.
Signal thump(double fromHz, double toHz, double seconds, std::uint64_t seed);
/// A short noise tick, filtered around the frequency.
Signal tick(double frequency, double seconds, std::uint64_t seed);
/// Scattered high bell pings over the length.
Signal sparkle(double seconds, int pings, double lowNote, double highNote, std::uint64_t seed);
/// Makes a loop of a sound that runs overlap seconds longer than the loop: its tail is cross-faded
/// into its head, so the end flows into the start (for looping water and scrubbing).
Signal closeLoop(const Signal& longer, double overlap);

}  // namespace sound
