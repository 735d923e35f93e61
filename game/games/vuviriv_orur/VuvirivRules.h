#pragma once
// The rules of the pot-jumping game that are plain functions of the height and the draws: which
// platforms a new row holds, what a trap platform does at each angle, where a row's line lies under
// a platform, which height tiers a run reached and the experience it earns.

#include <vector>

namespace vuvirivRules {

/// Platform kinds; a platform's tag is kKindTagBase + kind, and kPressedTagOffset more while its
/// pressed picture shows.
enum PlatformKind { normalSpring = 1, rotatingTrap = 2, superSpring = 3 };
constexpr int kKindTagBase = 600;
constexpr int kPressedTagOffset = 100;

/// How far above its row line a platform's centre sits, and how much lower a trap sits.
constexpr float kRowOffset = 21.5f;
constexpr float kTrapDrop = 6.5f;
/// How much higher a platform stands while its pressed (stretched) picture shows.
constexpr float kPressedLift = 17;
/// Rows stand this far apart.
constexpr float kRowSpacing = 180;
/// Metres the height grows with every scroll.
constexpr int kMetresPerRow = 10;

struct RowPlatform {
    float x;
    int kind;
};

/// The number of row layouts (0 .. kLayoutCount - 1).
constexpr int kLayoutCount = 11;

/// The kinds of a new row at this height, drawn in order: entries 1..4 each become a trap with
/// chance (score / 5 + 1) / 101, then entry 0 a super spring with chance 4 / 101.
void drawRowKinds(int score, int kinds[5]);
/// The platforms of a row of the layout with the kinds given; an unknown layout gives none.
std::vector<RowPlatform> rowLayout(int layout, const int kinds[5]);
/// How many of the kinds the layout shuffles before it places them (2, or 3 for the last layout).
int shuffledKinds(int layout);
/// A whole new row at this height: layout, kinds and shuffle drawn as the game draws them.
std::vector<RowPlatform> drawRow(int score);

/// What a trap does to a pot falling onto it at its angle in degrees.
enum class TrapFace { hurts, bounces, letsThrough };
TrapFace trapFace(int angle);

/// The row line a platform stands on, from its centre's y and its tag (traps sit lower, a
/// pressed picture higher).
float rowLineOf(float platformY, int tag);

/// The achievement flags the height reached earns, lowest first.
std::vector<int> reachedTiers(int score);
/// The experience a run of this height earns.
int experienceFor(int score);

}  // namespace vuvirivRules
