/*
 * Keeps the climb's fixed tables and the small functions that read them. Nothing here holds state
 * between calls: the scene stores the current pose number, passes it to poseAfter and keeps the
 * returned pose's next for the following press. Colour numbers start at 1 while the table starts
 * at 0, so colour does the shift.
 */
#include "game/games/ze_da_zudizad/ClimbRules.h"

#include <cstdio>

namespace climbRules {

namespace {

// clang-format off
constexpr Colour kColours[kColourCount] = {
    // tint             button                              x
    {{129, 198, 21},  "game_asset/9_butt-Green.png",  61.5f},
    {{63, 211, 255},  "game_asset/9_butt-Blue.png",   180.5f},
    {{247, 227, 0},   "game_asset/9_butt-Yellow.png", 299.5f},
    {{220, 3, 0},     "game_asset/9_butt-Red.png",    418.5f},
};
// clang-format on

constexpr const char* kHead1 = "game_asset/9_gorilla-head1.png";
constexpr const char* kHead2 = "game_asset/9_gorilla-head2.png";
constexpr const char* kHead3 = "game_asset/9_gorilla-head3.png";
constexpr const char* kLeftHand1 = "game_asset/9_gorilla-lefthand1.png";
constexpr const char* kLeftHand2 = "game_asset/9_gorilla-lefthand2.png";
constexpr const char* kRightHand1 = "game_asset/9_gorilla-righthand1.png";
constexpr const char* kRightHand2 = "game_asset/9_gorilla-righthand2.png";
constexpr const char* kLeftLeg1 = "game_asset/9_gorilla-left-leg1.png";
constexpr const char* kLeftLeg2 = "game_asset/9_gorilla-left-leg2.png";
constexpr const char* kRightLeg1 = "game_asset/9_gorilla-right-leg1.png";
constexpr const char* kRightLeg2 = "game_asset/9_gorilla-right-leg2.png";

// clang-format off
//                               next head    left hand    left leg    right hand    right leg   climbs
constexpr Pose kFirstReach   = {1,   kHead3, kLeftHand2, kLeftLeg2, nullptr,     nullptr,    false};
constexpr Pose kPullUp       = {20,  kHead2, kLeftHand1, kLeftLeg1, kRightHand2, kRightLeg2, true};
constexpr Pose kRightReach   = {20,  kHead2, kLeftHand1, kLeftLeg1, kRightHand2, kRightLeg2, false};
constexpr Pose kLeftReach    = {19,  kHead3, kLeftHand2, kLeftLeg2, kRightHand1, kRightLeg1, false};
// Only the pictures are used: the scene's fall neither stores next nor looks at climbs. All five
// pictures must be set, as fall loads them without a null test.
constexpr Pose kLettingGo    = {0,   kHead1, kLeftHand2, kLeftLeg1, kRightHand2, kRightLeg1, false};
// clang-format on

constexpr int kTierAbove[6] = {49, 59, 69, 79, 94, 114};

}  // namespace

const Colour& colour(int c) { return kColours[c >= 1 && c <= kColourCount ? c - 1 : 0]; }

// Index 0 stands at 160, index 1 at 338, index 2 at 160 again.
float rockX(int indexInList) { return indexInList % 2 != 0 ? 338 : 160; }

// Right answers lead from 0 to 1, then 20, 19, 20, 19 and so on. Only the step out of pose 1
// climbs, so the gorilla rises once in a game.
const Pose& poseAfter(int pose) {
    switch (pose) {
    case 1: return kPullUp;
    case 19: return kRightReach;
    case 20: return kLeftReach;
    default: return kFirstReach;
    }
}

const Pose& fallingPose() { return kLettingGo; }

std::string timerText(int secondsLeft) {
    if (secondsLeft < 0) secondsLeft = 0;
    char text[32];
    std::snprintf(text, sizeof text, secondsLeft > 9 ? "00 : %d" : "00 : 0%d", secondsLeft);
    return text;
}

// The comparison is strict: 59 passes only the first limit and earns one tier, 60 earns two.
int tiersFor(int score) {
    int tiers = 0;
    for (int above : kTierAbove)
        if (score > above) ++tiers;
    return tiers;
}

// The division is done in float, so 50 gives 3.75 and returns 3; integer division would give 0 for
// scores below 80.
int expFor(int score) { return static_cast<int>(static_cast<float>(score) / 80.0f * 6.0f); }

}  // namespace climbRules
