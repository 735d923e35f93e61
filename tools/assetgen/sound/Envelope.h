#pragma once
// Loudness over time, multiplied into a signal.

#include "sound/Signal.h"

namespace sound {

/// Linear rise over attack, full level, then a linear fall over the last release seconds.
void shapeAttackRelease(Signal& signal, double attack, double release);
/// A quick rise, then an exponential fall that halves every halfLife seconds (a struck sound).
void shapeStrike(Signal& signal, double attack, double halfLife);
/// Attack, decay to the sustain level, sustain, release at the end.
void shapeAdsr(Signal& signal, double attack, double decay, double sustain, double release);

}  // namespace sound
