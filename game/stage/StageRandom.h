#pragma once
// The game's random numbers come from lrand48. Every stage scene seeds it with the wall-clock
// seconds when it is constructed; a driver that needs repeatable runs installs a hook that seeds it
// again right after.

namespace stageRandom {

using SeedHook = void (*)();

/// srand48(time(nullptr)), then the hook when one is set.
void seedWithClock();
/// nullptr removes the hook.
void setAfterSeedHook(SeedHook hook);

}  // namespace stageRandom
