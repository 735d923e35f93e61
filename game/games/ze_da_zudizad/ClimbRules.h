#pragma once
// The rules of the climb as data: the four colours with their tints and buttons, where rocks stand,
// the gorilla's climbing poses, the countdown's text and the rewards by score.

#include "engine/base/Geometry.h"

#include <string>

namespace climbRules {

/// Colours 1 green, 2 blue, 3 yellow, 4 red.
constexpr int kColourCount = 4;
/// A rock of colour c carries the tag kRockTagBase + c.
constexpr int kRockTagBase = 200;

struct Colour {
    engine::Color3B tint;
    const char* button;
    float buttonX;
};
/// Colour 1..4; any other number gives green.
const Colour& colour(int c);

/// Rocks alternate sides by their place in the list of rocks (answered ones included).
float rockX(int indexInList);
/// The first rocks stand one climbing step apart from here.
constexpr float kFirstRockY = 394;
/// One climbing step, and the height new rocks come in at.
constexpr float kStep = 63;
constexpr float kNewRockY = 835;

/// The gorilla's pose after a right colour: its pictures, and whether it climbs one step.
struct Pose {
    int next;
    const char* head;
    const char* leftHand;
    const char* leftLeg;
    const char* rightHand;  // nullptr: unchanged
    const char* rightLeg;   // nullptr: unchanged
    bool climbs;
};
/// From pose 0 (at the foot of the tree), 1, 19 or 20; any other pose behaves as 0.
const Pose& poseAfter(int pose);
/// The pictures when the gorilla lets go on a wrong colour.
const Pose& fallingPose();

/// "00 : %d" from ten seconds up, "00 : 0%d" below; never below "00 : 00".
std::string timerText(int secondsLeft);

/// How many tier flags the score earns (above 49, 59, 69, 79, 94, 114).
int tiersFor(int score);
/// The experience of a game: score / 80 x 6, truncated.
int expFor(int score);

}  // namespace climbRules
