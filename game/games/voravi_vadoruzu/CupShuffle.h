#pragma once
// The rules of the cup shuffle as data: where the cup slots are, which moves one shuffle step makes,
// how long a move takes at a level and how long a step waits for its moves.
//
// Slots are numbered 0, 1, 2 along the row; with two cups slot 2 is the same point as slot 1. Points
// are in gameScreen coordinates of the sideways layout: every cup stands at x 110.5 and a larger x
// lifts it off its item.

#include "engine/base/Geometry.h"

#include <array>

namespace cupShuffle {

/// x of every resting cup; an item lies at kItemX under its cup.
constexpr float kCupX = 110.5f;
constexpr float kItemX = 70.5f;
/// How far a lifted cup stands off its item.
constexpr float kLift = 100;
/// The last level whose moves still take time; from here on they are immediate.
constexpr int kInstantLevel = 40;

/// The resting point of slot 0..2 with cupCount (2 or 3) cups in play.
engine::Vec2 slotPoint(int cupCount, int slot);

/// One cup's move in a shuffle step. A straight move slides the cup to the new slot; an arc goes
/// round the others on the side given (+1 or -1) by the step's side offset.
struct CupMove {
    int from;
    int to;
    int side;  // 0 straight, +1 or -1 an arc on that side
};

/// The moves of one step, all starting together from the slots before the step.
struct ShuffleStep {
    std::array<CupMove, 3> moves;
    int count;
    bool arc() const;
};

/// Steps with two cups, r = 0..2; other r give the first.
const ShuffleStep& twoCupStep(int r);
/// Steps with three cups, r = 0..23; other r give the first.
const ShuffleStep& threeCupStep(int r);
constexpr int kTwoCupSteps = 3;
constexpr int kThreeCupSteps = 24;

/// One leg of a move at the level: 0.2 - 0.005 x level seconds, never below 0.
float moveTimeFor(int level);
/// The wait after a step: two legs (straight moves only) or three (an arc), plus 0.02 s.
float stepWait(float moveTime, bool arc);

}  // namespace cupShuffle
