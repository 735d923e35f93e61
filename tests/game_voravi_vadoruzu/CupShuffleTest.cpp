// The shuffle's data: every step is a rearrangement of the cups (no two cups end on one slot), the
// moves land where the table of steps says, the waits cover the moves, and the move time has a floor.

#include "game/games/voravi_vadoruzu/CupShuffle.h"

#include <gtest/gtest.h>

#include <string>

using namespace cupShuffle;

namespace {

/// The cups A, B, C standing at slots 0, 1, 2 before the step; the letters at slots 0..2 after it.
std::string after(const ShuffleStep& step, int cups) {
    std::string result(cups, '?');
    const std::string before = std::string("ABC").substr(0, cups);
    for (int slot = 0; slot < cups; ++slot) result[slot] = before[slot];  // a cup that does not move
    for (int i = 0; i < step.count; ++i) result[step.moves[i].to] = '-';
    for (int i = 0; i < step.count; ++i) {
        const CupMove& m = step.moves[i];
        EXPECT_EQ(result[m.to], '-') << "two cups go to slot " << m.to;
        result[m.to] = before[m.from];
    }
    return result;
}

}  // namespace

TEST(CupShuffle, ThreeCupStepsRearrangeTheCupsAsTheirRowSays) {
    struct Case {
        int r;
        const char* after;
        bool arc;
    };
    const Case cases[] = {
        {0, "BAC", false}, {1, "ACB", false}, {2, "CAB", true},  {3, "CAB", true},  {4, "BCA", true},
        {5, "BCA", true},  {6, "BAC", true},  {7, "BAC", true},  {8, "ACB", true},  {9, "ACB", true},
        {10, "CBA", true}, {11, "CBA", true}, {12, "CAB", true}, {13, "CAB", true}, {14, "BCA", true},
        {15, "BCA", true}, {16, "BCA", true}, {17, "BCA", true}, {18, "CAB", true}, {19, "CAB", true},
        {20, "CAB", true}, {21, "CAB", true}, {22, "BCA", true}, {23, "BCA", true},
    };
    for (const Case& c : cases) {
        const ShuffleStep& step = threeCupStep(c.r);
        EXPECT_EQ(after(step, 3), c.after) << "step " << c.r;
        EXPECT_EQ(step.arc(), c.arc) << "step " << c.r;
        for (int i = 0; i < step.count; ++i) {
            EXPECT_NE(step.moves[i].from, step.moves[i].to) << "step " << c.r;
        }
    }
    EXPECT_EQ(&threeCupStep(24), &threeCupStep(0));
    EXPECT_EQ(&threeCupStep(-1), &threeCupStep(0));
}

TEST(CupShuffle, TwoCupStepsSwapTheCups) {
    const bool arcs[kTwoCupSteps] = {false, true, true};
    for (int r = 0; r < kTwoCupSteps; ++r) {
        EXPECT_EQ(after(twoCupStep(r), 2), "BA") << "step " << r;
        EXPECT_EQ(twoCupStep(r).arc(), arcs[r]) << "step " << r;
    }
    // The two arcs of a swap go round each other on opposite sides.
    EXPECT_EQ(twoCupStep(1).moves[0].side, +1);
    EXPECT_EQ(twoCupStep(1).moves[1].side, -1);
    EXPECT_EQ(twoCupStep(2).moves[0].side, -1);
    EXPECT_EQ(twoCupStep(2).moves[1].side, +1);
}

TEST(CupShuffle, MovesGetFasterPerLevelAndStopAtNoTime) {
    struct Case {
        int level;
        float moveTime;
        float straightWait;
        float arcWait;
    };
    const Case cases[] = {
        {1, 0.195f, 0.41f, 0.605f}, {6, 0.17f, 0.36f, 0.53f}, {39, 0.005f, 0.03f, 0.035f},
        {40, 0, 0.02f, 0.02f},      {41, 0, 0.02f, 0.02f},  // the formula gives -0.005: no move takes less than no time
        {100, 0, 0.02f, 0.02f},
    };
    for (const Case& c : cases) {
        const float t = moveTimeFor(c.level);
        EXPECT_NEAR(t, c.moveTime, 1e-6f) << "level " << c.level;
        EXPECT_GE(t, 0.0f);
        EXPECT_NEAR(stepWait(t, false), c.straightWait, 1e-6f) << "level " << c.level;
        EXPECT_NEAR(stepWait(t, true), c.arcWait, 1e-6f) << "level " << c.level;
    }
}

TEST(CupShuffle, SlotsStandInOneRow) {
    struct Case {
        int cups, slot;
        float y;
    };
    const Case cases[] = {{2, 0, 520}, {2, 1, 292}, {2, 2, 292}, {3, 0, 572.5f}, {3, 1, 400}, {3, 2, 227.5f}};
    for (const Case& c : cases) {
        EXPECT_EQ(slotPoint(c.cups, c.slot).x, kCupX);
        EXPECT_EQ(slotPoint(c.cups, c.slot).y, c.y) << c.cups << " cups, slot " << c.slot;
    }
}
