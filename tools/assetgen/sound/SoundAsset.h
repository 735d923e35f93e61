#pragma once
// Registers a synthesized sound with the asset generator: the recipe's signal is levelled, its
// edges smoothed and the result encoded as MP3 under the given pack path.

#include "sound/Signal.h"

#include <functional>
#include <string>

namespace sound {

enum class Kind {
    effect,  // a short cue: levelled to a common peak, edges faded
    loop,    // an effect the game plays looping: its samples already join end to start
    music,   // background music: a seamless loop, a little more bit rate
};

void addSound(const std::string& path, Kind kind, std::function<Signal()> recipe);

}  // namespace sound
