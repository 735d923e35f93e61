// The countdown, pausing it, and the end of the game when it runs out.

#include "TapFixture.h"

using namespace tap_test;

TEST_F(TapTest, TheClockCountsDownAndPauseStopsIt) {
    started();
    EXPECT_EQ(game->timeLabel->getString(), "10");
    seconds(3.2f);
    EXPECT_EQ(game->timeLeft, 7);
    EXPECT_EQ(game->timeLabel->getString(), "7");
    game->keyBackClicked();
    tapCircleAt(game->circles[0]);  // no taps while paused
    EXPECT_EQ(game->score, 0);
    seconds(5);
    EXPECT_EQ(game->timeLeft, 7);
    game->keyBackClicked();
    seconds(2.1f);
    EXPECT_EQ(game->timeLeft, 5);  // not reset by the pause
}

TEST_F(TapTest, TimeUpEndsTheGameWithItsRewards) {
    struct Case {
        int score, storedBest;
        int best, coins, tiers, exp;
    };
    const Case cases[] = {
        {1500, 0, 1500, 27, 3, 5},  // 1500 x 0.018 = 27 exactly
        {1800, 2000, 2000, 32, 4, 6},
        {-15, 0, 0, 0, 0, 1},  // below zero: no coins and no best
        {3000, 0, 3000, 54, 6, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        for (int k = 16694; k <= 16699; ++k) record()[k] = 0;
        record()[sceneGame_5::kBestScoreEntry] = c.storedBest;
        record()[0] = 1;
        record()[1] = 0;
        record()[3] = 0;
        started();
        game->score = c.score;
        seconds(9.5f);
        EXPECT_FALSE(game->gameEnded);
        seconds(1.0f);
        EXPECT_TRUE(game->gameEnded);
        EXPECT_EQ(game->timeLabel->getString(), "0");
        EXPECT_NE(stage_test::labelWithText(game->stage, "Time's UP !!"), nullptr);
        EXPECT_EQ(record()[sceneGame_5::kBestScoreEntry], c.best);
        EXPECT_EQ(record()[3], c.coins);
        for (int t = 0; t < 6; ++t) {
            EXPECT_EQ(record()[16694 + t], t < c.tiers ? 1 : 0) << t;
        }
        EXPECT_EQ(record()[1], c.exp);
        tapCircleAt(game->circles[0]);  // the end screen takes no taps for play
        EXPECT_EQ(game->score, c.score);
        seconds(2);
        EXPECT_EQ(record()[1], c.exp);  // one end only
    }
}
