#pragma once
// Encodes a signal as an MP3 file with libmp3lame: mono, constant bit rate, with a LAME info frame
// that tells decoders the encoder delay and padding, so a looping track plays without a gap.

#include "sound/Signal.h"

#include <cstdint>
#include <vector>

namespace sound {

/// Empty on failure. The same samples and bit rate always give the same bytes.
std::vector<std::uint8_t> encodeMp3(const Signal& signal, int kbps);

}  // namespace sound
