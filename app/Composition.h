#pragma once
// The composition root: every link between the game's parts that is not a plain call is made here,
// once, at start-up, before the first scene runs. The scenes the stage changes to (the room and
// each mini-game), how the host's callbacks reach the room, how the random numbers are seeded for
// repeatable runs, where a file dropped onto the window goes and where photos are saved (the host's
// photo folder: the desktop host must be installed first).

#include "LaunchOptions.h"

/// Installs everything above. A second call installs the same links again.
void composeGame(const LaunchOptions& options);
