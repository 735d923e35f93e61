#pragma once
// Second-order filters that shape a signal's colour, fixed or sweeping from one frequency to another.

#include "sound/Signal.h"

namespace sound {

enum class Pass { low, high, band };

/// Filters the signal in place; q = 0.707 is a flat response, higher rings at the frequency.
void filter(Signal& signal, Pass pass, double frequency, double q = 0.707);
/// The same with the frequency gliding exponentially from one value to the other over the signal.
void filterSweep(Signal& signal, Pass pass, double fromHz, double toHz, double q = 0.707);

}  // namespace sound
