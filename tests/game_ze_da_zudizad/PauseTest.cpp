// A pause holds the climb in every phase, whichever way it is entered and left: ready and go wait,
// the countdown stops, a fall stays in the air; after every resume the phase that was paused goes
// on, colour presses count again in play and stay ignored during ready, go and the fall.

#include "ZeDaFixture.h"

using namespace zeda_test;

TEST_F(ZeDaTest, EveryWayOfResumingGivesPlayBack) {
    struct Case {
        Way pause, resume;
        const char* name;
    };
    const Case cases[] = {
        {Way::button, Way::button, "button, button"},
        {Way::button, Way::backKey, "button, back key"},
        {Way::backKey, Way::button, "back key, button"},
        {Way::backKey, Way::backKey, "back key, back key"},
    };
    for (const Case& c : cases) {
        SetUp();
        sceneGame_8* g = runGame();
        startAndGo(*g);
        climbBy(*g, 1);
        pressRight(*g);  // a pull-up under way
        frames(3);
        pauseBy(*g, c.pause);
        ASSERT_NE(g->resumeButton, nullptr) << c.name;
        const float bodyY = g->gorillaBody->getPosition().y;
        const int seconds0 = g->secondsLeft;
        pressRight(*g);  // under the pause screen
        seconds(3);
        EXPECT_EQ(g->score, 2) << c.name;
        EXPECT_EQ(g->secondsLeft, seconds0) << c.name;
        EXPECT_EQ(g->gorillaBody->getPosition().y, bodyY) << c.name;

        resumeBy(*g, c.resume);
        EXPECT_EQ(g->resumeButton, nullptr) << c.name;
        EXPECT_TRUE(g->gameRunning) << c.name;
        seconds(0.3f);
        EXPECT_GT(g->gorillaBody->getPosition().y, bodyY) << c.name;
        pressRight(*g);
        EXPECT_EQ(g->score, 3) << c.name;
        seconds(1.05f);
        EXPECT_LT(g->secondsLeft, seconds0) << c.name;
        TearDown();
    }
}

TEST_F(ZeDaTest, APauseDuringReadyAndGoHoldsTheStart) {
    sceneGame_8* g = runGame();
    start(*g);
    seconds(0.5f);
    pauseBy(*g, Way::backKey);
    seconds(3);
    resumeBy(*g, Way::backKey);
    EXPECT_FALSE(g->gameRunning);  // resuming gives back ready and go, not play
    pressRight(*g);
    EXPECT_EQ(g->nextRock, 0);
    seconds(1.2f);
    EXPECT_TRUE(g->gameRunning);
    pressRight(*g);
    EXPECT_EQ(g->score, 1);
}

TEST_F(ZeDaTest, APauseDuringTheFallKeepsColourPressesIgnored) {
    sceneGame_8* g = runGame();
    startAndGo(*g);
    climbBy(*g, 2);
    pressWrong(*g);
    seconds(0.5f);
    const float bodyY = g->gorillaBody->getPosition().y;
    pauseBy(*g, Way::button);
    seconds(3);
    EXPECT_EQ(g->gorillaBody->getPosition().y, bodyY);
    EXPECT_FALSE(g->gameEnded);
    resumeBy(*g, Way::backKey);
    EXPECT_FALSE(g->gameRunning);
    pressRight(*g);
    EXPECT_EQ(g->score, 2);
    seconds(1.8f);
    EXPECT_TRUE(g->gameEnded);
    EXPECT_EQ(record()[kBest], 2);
}
