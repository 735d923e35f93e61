/*
 * Seeds lrand48 from the clock; the hook runs last, so its own seed wins.
 */
#include "game/stage/StageRandom.h"

#include <cstdlib>
#include <ctime>

namespace stageRandom {

namespace {
SeedHook afterSeed = nullptr;
}

void seedWithClock() {
    srand48(static_cast<long>(std::time(nullptr)));
    if (afterSeed) afterSeed();
}

void setAfterSeedHook(SeedHook hook) { afterSeed = hook; }

}  // namespace stageRandom
