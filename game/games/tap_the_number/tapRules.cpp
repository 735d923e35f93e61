/*
 * Computes the size and time of a wave and the rewards of a score from the arguments alone,
 * without state.
 */
#include "game/games/tap_the_number/tapRules.h"

#include <algorithm>

namespace tapRules {

namespace {

constexpr int kLeastScorePerTier[] = {400, 800, 1200, 1800, 2300, 3000};
constexpr int kWavesPerSpeedUp = 5;
// trunc(score / 1800 x 6) is trunc(score / 300), exactly, in whole numbers.
constexpr int kScorePerExperience = 300;

}  // namespace

// Grows by one circle every second wave: wave 1 has 2, wave 5 has 4, and the cap of 10 is reached
// at wave 16.
int circlesInWave(int wave) { return std::min(kMostCircles, wave / 2 + 2); }

// Starting from 10 s, the eighth cut, after dealing wave 40, reaches the floor of 2 s.
int waveTimeAfterDealing(int wave, int waveTime) {
    if (wave % kWavesPerSpeedUp != 0) return waveTime;
    return std::max(kShortestWaveTime, waveTime - 1);
}

int tiersForScore(int score) {
    int tiers = 0;
    for (int least : kLeastScorePerTier)
        if (score >= least) ++tiers;
    return tiers;
}

int experienceForScore(int score) { return score / kScorePerExperience; }

}  // namespace tapRules
