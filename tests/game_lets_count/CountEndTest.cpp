// The end: the first bubble at the bottom, the tiers, the experience, and only one end.

#include "CountFixture.h"

using namespace count_test;

// Two bubbles land in one frame and a third lands after the end, yet the result may be booked only
// once. The landing callbacks are called directly, so the test does not depend on fall times.
TEST_F(CountTest, TheFirstMissedBubbleEndsTheGameOnce) {
    started();
    record()[0] = 5;
    record()[1] = 0;
    record()[3] = 0;
    equation* first = bubble(3);
    equation* second = bubble(4);
    equation* third = bubble(5);
    game->score = 2500;

    first->callAfterFall();
    second->callAfterFall();  // in the same frame
    EXPECT_TRUE(logged("call After fall"));
    EXPECT_FALSE(game->gameRunning);
    EXPECT_FALSE(game->keypad->isEnabled());
    EXPECT_TRUE(first->solved);
    EXPECT_TRUE(second->solved);
    EXPECT_FALSE(third->solved);

    game->keyBackClicked();  // no pause on the way to the end: nothing starts falling again
    EXPECT_FALSE(game->gameRunning);
    EXPECT_EQ(game->resumeButton.get(), nullptr);

    frames(40);
    EXPECT_FALSE(game->gameEnded);  // 0.9 s after the miss
    frames(20);
    EXPECT_TRUE(game->gameEnded);
    EXPECT_EQ(record()[sceneGame_3::kBestScoreEntry], 2500);
    // 2500 / 5500 x 6 is 2.73, cut to 2. Booking the second bubble as well would give 4.
    EXPECT_EQ(record()[1], 2);  // trunc(2500 / 5500 x 6) once
    EXPECT_NE(stage_test::labelWithText(game->stage, "Oops, you missed a calculation!"), nullptr);
    EXPECT_EQ(record()[3], 15);  // 2500 x 0.006

    // This bubble was still unsolved when the game ended; its late landing must not add experience
    // again.
    third->callAfterFall();
    seconds(1.5f);
    EXPECT_EQ(record()[1], 2);
}

TEST_F(CountTest, ABubbleReachesTheBottomAtTheEndOfItsFall) {
    started();
    frames(1);
    ASSERT_EQ(game->equations.size(), 1u);
    equation* e = game->equations[0];
    seconds(6);
    EXPECT_GT(e->getPositionY(), equation::kBottomY);
    EXPECT_LT(e->getPositionY(), equation::kStartY);
    // The two waits add up to 12.1 s, just over the first bubble's fall of about 12 s, while the
    // first 6 s leave it half way down.
    seconds(6.1f);
    EXPECT_FALSE(game->gameRunning);
    seconds(1);
    EXPECT_TRUE(game->gameEnded);
}

// Tiers add up: a score of 4000 sets the first three slots and leaves the others at 0. Experience
// is the score / 5500 x 6 cut to a whole number, so 5499 gives 5 and 5500 gives 6, but a score of
// 0 still earns 1.
TEST_F(CountTest, TheTiersFollowTheFinalScore) {
    struct Case {
        int score;
        int tiers;
        int exp;
    };
    const Case cases[] = {{0, 0, 1},    {1999, 0, 2}, {2000, 1, 2}, {3000, 2, 3},  {4000, 3, 4},
                          {5499, 3, 5}, {5500, 4, 6}, {7000, 5, 7}, {10000, 6, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        // The tier slots are cleared in each round so that a tier reached by an earlier case
        // cannot pass for this one's.
        for (int k = 16682; k <= 16687; ++k) record()[k] = 0;
        record()[0] = 1;
        record()[1] = 0;
        started();
        game->score = c.score;
        game->timerEnd();
        for (int t = 0; t < 6; ++t) {
            EXPECT_EQ(record()[16682 + t], t < c.tiers ? 1 : 0) << t;
        }
        EXPECT_EQ(record()[1], c.exp);
    }
}
