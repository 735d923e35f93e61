// Pausing holds the shuffle still however the pause is entered and left: the pause button or the back
// key to pause, the resume button or the back key to resume. After every resume the cups move on,
// the round reaches its pick and picks work.

#include "VoraviFixture.h"

using namespace voravi_test;

TEST_F(VoraviTest, EveryWayOfResumingSetsTheShuffleGoingAgain) {
    struct Case {
        Way pause;
        Way resume;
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
        sceneGame_7* g = runGame();
        g->level = 3;
        g->score = 3;
        g->shufflesLeft = 3;
        start(*g);
        seconds(3.1f);  // the first step is under way
        ASSERT_GT(g->eggCup->numberOfRunningActions() + g->pacifierCup->numberOfRunningActions(), 0u) << c.name;

        pauseBy(*g, c.pause);
        ASSERT_NE(g->resumeButton, nullptr) << c.name;
        const engine::Vec2 egg = g->eggCup->getPosition();
        const engine::Vec2 pacifier = g->pacifierCup->getPosition();
        seconds(5);
        EXPECT_EQ(g->eggCup->getPosition(), egg) << c.name;
        EXPECT_EQ(g->pacifierCup->getPosition(), pacifier) << c.name;
        EXPECT_FALSE(g->canPick) << c.name;

        resumeBy(*g, c.resume);
        EXPECT_EQ(g->resumeButton, nullptr) << c.name;
        EXPECT_FALSE(g->overlayMode) << c.name;
        ASSERT_TRUE(untilPick(*g)) << c.name;
        tapCup(*g, g->pacifierCup.get());
        EXPECT_EQ(g->score, 4) << c.name;
        TearDown();
    }
}

TEST_F(VoraviTest, APauseDuringThePickHoldsThePickUntilResumed) {
    sceneGame_7* g = runGame();
    start(*g);
    ASSERT_TRUE(untilPick(*g));
    pauseBy(*g, Way::backKey);
    tapCup(*g, g->pacifierCup.get());  // under the pause screen
    EXPECT_EQ(g->score, 1);
    resumeBy(*g, Way::backKey);
    EXPECT_TRUE(g->canPick);
    tapCup(*g, g->pacifierCup.get());
    EXPECT_EQ(g->score, 2);
}

TEST_F(VoraviTest, APauseDuringTheRevealHoldsTheEndUntilResumed) {
    sceneGame_7* g = runGame();
    start(*g);
    ASSERT_TRUE(untilPick(*g));
    tapCup(*g, wrongCup(*g));
    pauseBy(*g, Way::button);
    seconds(2);
    EXPECT_FALSE(g->gameEnded);
    resumeBy(*g, Way::button);
    seconds(0.75f);
    EXPECT_TRUE(g->gameEnded);
    EXPECT_EQ(record()[kBest], 1);
}
