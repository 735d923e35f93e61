#pragma once
// The rules of the wagon runner that are plain functions of the score and the draws: what each
// obstacle kind is and where it runs, which kinds and slots a group holds, how fast the run goes,
// when the next group comes, the score tiers and the experience.

#include <vector>

namespace zezuRules {

/// Obstacle kinds: 0 poop, 1..3 paper planes at three heights, 4..6 stars at three heights.
enum ObstacleKind { poop = 0, planeLow = 1, planeGround = 2, planeHigh = 3, starGround = 4, starLow = 5, starHigh = 6 };
constexpr int kKindCount = 7;
constexpr int kKindTagBase = 600;
/// A collected star's tag grows by this, out of reach of the hit test.
constexpr int kCollectedTagOffset = 400;
/// Tags above this are no longer tested.
constexpr int kLastLiveTag = 700;

struct KindInfo {
    const char* image;
    float x;        // through the stage's sideways placement
    float spacing;  // between the slots of a group
    bool star;
    bool bobs;
};
/// The kind's picture and place; kind outside 0..6 gives the poop's.
const KindInfo& kindInfo(int kind);
inline bool isStarTag(int tag) { return tag >= kKindTagBase + starGround && tag <= kKindTagBase + starHigh; }
inline bool isObstacleTag(int tag) { return tag >= kKindTagBase + poop && tag <= kKindTagBase + planeHigh; }

struct Placement {
    int kind;
    int slot;
    bool operator==(const Placement&) const = default;
};
/// The group the draws g (0..12), e and f (0..120) make; g outside 0..12 gives none.
std::vector<Placement> groupFor(int g, int e, int f);

/// Points per frame the run moves at this score: 8, and one more every 14 stars.
float runSpeedFor(int score);
/// Frames to the next group after one is added.
int nextGroupCountdown(int score);

/// The achievement flags the score earns, lowest first.
std::vector<int> reachedTiers(int score);
/// The experience a run of this score earns.
int experienceFor(int score);

}  // namespace zezuRules
