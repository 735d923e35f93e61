// The bubbles: what they show, how the ranges and the pace grow, when they come.

#include "CountFixture.h"

#include <set>

using namespace count_test;

TEST_F(CountTest, BubblesShowTheirSumAndOnlyAddAndSubtractAtFirst) {
    started();
    game->gameRunning = false;  // only the bubbles made here
    // With 400 bubbles the ranges grow to their limits and all four operations turn up, which the
    // set below relies on.
    for (int n = 1; n <= 400; ++n) {
        game->createRandomEquation();
        const equation& e = *game->equations.back();
        SCOPED_TRACE(n);
        switch (e.operation) {
        case 1: EXPECT_EQ(e.answer, e.topValue + e.bottomValue); break;
        case 2:
            EXPECT_EQ(e.answer, e.topValue - e.bottomValue);
            EXPECT_GE(e.answer, 0);
            break;
        case 3: EXPECT_EQ(e.answer, e.topValue * e.bottomValue); break;
        case 4:
            // The divisor is asserted so that a zero stops the test. Division bubbles must come
            // out even, so the top is checked as divisor times answer.
            ASSERT_GT(e.bottomValue, 0);
            EXPECT_EQ(e.topValue, e.bottomValue * e.answer);
            break;
        default: ADD_FAILURE() << "operation " << e.operation;
        }
        if (n <= 12) {
            EXPECT_LE(e.operation, 2);
        }
        EXPECT_LE(game->mulRange.high, 12);
        EXPECT_LE(game->addRange.low, game->addRange.high - 1);
        EXPECT_EQ(e.topLabel->getString(), std::to_string(e.topValue));
    }
    std::set<int> ops;
    for (const auto& e : game->equations) ops.insert(e->operation);
    EXPECT_EQ(ops, (std::set<int>{1, 2, 3, 4}));
}

// The interval loses one frame on every second bubble, so 100 bubbles give 120 - 50 = 70, and it
// is allowed to go below zero. The fall loses 0.01 s per bubble: 12 - 1 = 11 s after 100, down to
// the floor of 1 s.
TEST_F(CountTest, ThePaceGrowsWithEveryBubble) {
    struct Case {
        int bubbles;
        int spawnInterval;
        float fallTime;
        float opHigh;
    };
    const Case cases[] = {
        {1, 120, 11.99f, 2}, {2, 119, 11.98f, 2},   {11, 115, 11.89f, 2},  {12, 114, 11.88f, 4},
        {100, 70, 11.0f, 4}, {1100, -430, 1.0f, 4}, {1500, -630, 1.0f, 4},  // the fall never gets shorter than 1 s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bubbles);
        open();
        for (int n = 0; n < c.bubbles; ++n) game->createRandomEquation();
        EXPECT_EQ(game->created, c.bubbles);
        EXPECT_EQ(game->spawnInterval, c.spawnInterval);
        // On an even bubble the countdown is one more than the new interval: after the second
        // bubble it is 120 while the interval is already 119.
        EXPECT_EQ(game->spawnCountdown, c.spawnInterval + (c.bubbles % 2 == 0 ? 1 : 0));
        EXPECT_NEAR(game->fallTime, c.fallTime, 0.005f);
        EXPECT_EQ(game->opRange.high, c.opHigh);
    }
}

TEST_F(CountTest, TheFirstBubbleComesOnTheFirstFrameOfPlayTheNextAfterTheInterval) {
    open();
    frames(30);
    EXPECT_TRUE(game->equations.empty());  // none under the instruction screen
    tapAt(*game, {240, 243});
    frames(1);
    ASSERT_EQ(game->equations.size(), 1u);
    const float x = game->equations[0]->getPositionX();
    EXPECT_GE(x, 66);
    EXPECT_LE(x, 424);
    // Frame 1 brought the first bubble; after 120 frames there is still one, and frame 121 brings
    // the second, which is the starting interval of 120.
    frames(119);
    EXPECT_EQ(game->equations.size(), 1u);
    frames(1);
    EXPECT_EQ(game->equations.size(), 2u);
    EXPECT_EQ(game->equations[0]->getZOrder(), 11);
}
