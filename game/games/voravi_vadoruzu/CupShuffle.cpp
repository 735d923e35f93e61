/*
 * Holds the possible steps of a cup shuffle as constant tables and works out where the slots lie
 * and how long the moves take. A step is a set of moves from slot to slot, picked by a number from
 * the table for two or three cups. The time of a move comes from the level, and stepWait turns it
 * into the pause for a step, longer if the step has an arc.
 */
#include "game/games/voravi_vadoruzu/CupShuffle.h"

#include <algorithm>

namespace cupShuffle {

namespace {

// Two cups use slots 0 and 1; the third entry repeats the second, so a clamped slot 2 still gives
// a valid point.
constexpr float kSlotTwoY[3] = {520, 292, 292};
constexpr float kSlotThreeY[3] = {572.5f, 400, 227.5f};

constexpr CupMove straight(int from, int to) { return {from, to, 0}; }
constexpr CupMove arcPlus(int from, int to) { return {from, to, +1}; }
constexpr CupMove arcMinus(int from, int to) { return {from, to, -1}; }
// Fills the unused third place of a step with two moves; count keeps it from being read as a real
// move.
constexpr CupMove none() { return {0, 0, 0}; }

// clang-format off
constexpr ShuffleStep kTwoCups[kTwoCupSteps] = {
    {{straight(0, 1), straight(1, 0), none()}, 2},
    {{arcPlus(0, 1),  arcMinus(1, 0), none()}, 2},
    {{arcMinus(0, 1), arcPlus(1, 0),  none()}, 2},
};

// Within a step each slot taking part is left once and entered once, so no two cups end in the
// same place; a new row must keep this. From step 2 on, the rows come in pairs that differ just in
// the side of their arcs.
constexpr ShuffleStep kThreeCups[kThreeCupSteps] = {
    /*  0 */ {{straight(1, 0), straight(0, 1), none()},         2},
    /*  1 */ {{straight(1, 2), straight(2, 1), none()},         2},
    /*  2 */ {{arcPlus(0, 1),  arcPlus(1, 2),  arcMinus(2, 0)}, 3},
    /*  3 */ {{arcMinus(0, 1), arcMinus(1, 2), arcPlus(2, 0)},  3},
    /*  4 */ {{arcPlus(0, 2),  arcMinus(1, 0), arcMinus(2, 1)}, 3},
    /*  5 */ {{arcMinus(0, 2), arcPlus(1, 0),  arcPlus(2, 1)},  3},
    /*  6 */ {{arcMinus(0, 1), arcPlus(1, 0),  none()},         2},
    /*  7 */ {{arcPlus(0, 1),  arcMinus(1, 0), none()},         2},
    /*  8 */ {{arcPlus(1, 2),  arcMinus(2, 1), none()},         2},
    /*  9 */ {{arcMinus(1, 2), arcPlus(2, 1),  none()},         2},
    /* 10 */ {{arcPlus(0, 2),  arcMinus(2, 0), none()},         2},
    /* 11 */ {{arcMinus(0, 2), arcPlus(2, 0),  none()},         2},
    /* 12 */ {{arcPlus(2, 0),  straight(0, 1), straight(1, 2)}, 3},
    /* 13 */ {{arcMinus(2, 0), straight(0, 1), straight(1, 2)}, 3},
    /* 14 */ {{arcMinus(0, 2), straight(1, 0), straight(2, 1)}, 3},
    /* 15 */ {{arcPlus(0, 2),  straight(1, 0), straight(2, 1)}, 3},
    /* 16 */ {{arcMinus(0, 2), arcPlus(1, 0),  straight(2, 1)}, 3},
    /* 17 */ {{arcPlus(0, 2),  arcMinus(1, 0), straight(2, 1)}, 3},
    /* 18 */ {{arcMinus(2, 0), arcPlus(1, 2),  straight(0, 1)}, 3},
    /* 19 */ {{arcPlus(2, 0),  arcMinus(1, 2), straight(0, 1)}, 3},
    /* 20 */ {{arcPlus(1, 2),  arcPlus(0, 1),  straight(2, 0)}, 3},
    /* 21 */ {{arcMinus(1, 2), arcMinus(0, 1), straight(2, 0)}, 3},
    /* 22 */ {{arcPlus(1, 0),  arcPlus(2, 1),  straight(0, 2)}, 3},
    /* 23 */ {{arcMinus(1, 0), arcMinus(2, 1), straight(0, 2)}, 3},
};
// clang-format on

}  // namespace

engine::Vec2 slotPoint(int cupCount, int slot) {
    // A slot outside 0..2 is moved to the nearest end: 5 becomes 2.
    const int i = std::clamp(slot, 0, 2);
    return {kCupX, cupCount >= 3 ? kSlotThreeY[i] : kSlotTwoY[i]};
}

// One curved move is enough to make the whole step count as an arc.
bool ShuffleStep::arc() const {
    for (int i = 0; i < count; ++i)
        if (moves[i].side != 0) return true;
    return false;
}

// A number outside the table gives step 0, so the reference is valid for any argument.
const ShuffleStep& twoCupStep(int r) { return kTwoCups[r >= 0 && r < kTwoCupSteps ? r : 0]; }

const ShuffleStep& threeCupStep(int r) { return kThreeCups[r >= 0 && r < kThreeCupSteps ? r : 0]; }

float moveTimeFor(int level) {
    // Past level 40 the formula goes below zero; a move can take no less than no time.
    const double t = 0.2 - 0.005 * static_cast<double>(level);
    return static_cast<float>(std::max(0.0, t));
}

float stepWait(float moveTime, bool arc) {
    // With moves of 0.15 s a straight step waits 0.32 s and one with an arc 0.47 s. The added 0.02
    // s keeps the wait above zero even when the moves take no time.
    return static_cast<float>((arc ? 3.0 : 2.0) * static_cast<double>(moveTime) + 0.02);
}

}  // namespace cupShuffle
