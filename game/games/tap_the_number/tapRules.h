#pragma once
// The rules of Tap The Number as plain functions of the wave and the score, apart from the scene.

namespace tapRules {

/// Seconds a wave starts with at first, and the least it ever gets.
constexpr int kFirstWaveTime = 10;
constexpr int kShortestWaveTime = 2;
/// The most circles a wave deals.
constexpr int kMostCircles = 10;
/// Points for the right circle, and the cost of a wrong one.
constexpr int kRightTap = 10;
constexpr int kWrongTap = 5;

/// Circles dealt in wave (1, 2, ...): wave div 2 + 2, at most 10.
int circlesInWave(int wave);

/// The start time of the waves after dealing wave: one second less after every fifth wave, never
/// below kShortestWaveTime.
int waveTimeAfterDealing(int wave, int waveTime);

/// How many of the six tiers (400, 800, 1200, 1800, 2300, 3000 points and up) a final score reaches.
int tiersForScore(int score);

/// Experience for a final score: trunc(score / 1800 x 6).
int experienceForScore(int score);

}  // namespace tapRules
