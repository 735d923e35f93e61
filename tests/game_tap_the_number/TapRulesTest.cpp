// The wave sizes, the shrinking clock, the tiers and the experience.

#include "game/games/tap_the_number/tapRules.h"

#include <gtest/gtest.h>

using namespace tapRules;

// Checks the game's number rules as plain functions, with tables of wave or score against result
// and no stage. Wave size is half the wave number, rounded down, plus 2, held at 10: wave 15 gives
// 9 and wave 16 gives 10.
TEST(TapRules, WavesGrowByOneCircleEveryOtherWaveUpToTen) {
    const int cases[][2] = {{1, 2}, {2, 3}, {3, 3}, {4, 4}, {6, 5}, {15, 9}, {16, 10}, {17, 10}, {100, 10}};
    for (const auto& c : cases) {
        EXPECT_EQ(circlesInWave(c[0]), c[1]) << c[0];
    }
}

TEST(TapRules, TheClockLosesASecondEveryFifthWaveDownToTwo) {
    const int cases[][2] = {{1, 10}, {5, 10}, {6, 9}, {10, 9}, {11, 8}, {36, 3}, {40, 3}, {41, 2}, {60, 2}};
    for (const auto& c : cases) {
        int waveTime = kFirstWaveTime;
        int startTime = 0;
        for (int wave = 1; wave <= c[0]; ++wave) {
            // Dealing a wave already sets the time for the following one, so the value is kept
            // before the call: wave 5 still starts with 10, wave 6 with 9.
            startTime = waveTime;  // what the wave starts with
            waveTime = waveTimeAfterDealing(wave, waveTime);
        }
        EXPECT_EQ(startTime, c[1]) << "wave " << c[0];
    }
}

TEST(TapRules, TheFinalScoreGivesTiersAndExperience) {
    struct Case {
        int score, tiers, exp;
    };
    // Experience is one point per full 300, so 1199 gives 3 and 1200 gives 4; the tier steps are
    // uneven.
    const Case cases[] = {{-40, 0, 0},  {0, 0, 0},    {299, 0, 0},  {300, 0, 1},  {399, 0, 1},
                          {400, 1, 1},  {800, 2, 2},  {1199, 2, 3}, {1200, 3, 4}, {1800, 4, 6},
                          {2300, 5, 7}, {2999, 5, 9}, {3000, 6, 10}};
    for (const Case& c : cases) {
        EXPECT_EQ(tiersForScore(c.score), c.tiers) << c.score;
        EXPECT_EQ(experienceForScore(c.score), c.exp) << c.score;
    }
}
