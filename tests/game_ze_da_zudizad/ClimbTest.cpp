// Ze Da Zudizad played through touches: the set-up, ready and go, the first two presses that only
// move the gorilla, the world scrolling from the third, the ground leaving and the clouds starting,
// a wrong colour's fall and end, the minute running out, and the tiers and rewards of the end.

#include "ZeDaFixture.h"

#include "engine/label/LabelBMFont.h"
#include "game/stage/pomelin.h"

using namespace zeda_test;

// The rocks start at y 394 and stand 63 apart, so the seven reach from 394 to 772 and the third is
// at 520, the height the scrolling test relies on.
TEST_F(ZeDaTest, SetUpStandsSevenColouredRocksOnAlternateSides) {
    sceneGame_8* g = runGame();
    EXPECT_TRUE(g->instructionShown);
    EXPECT_FALSE(g->landscape);
    ASSERT_EQ(g->rockList.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        engine::Sprite* rock = g->rockList[i].get();
        EXPECT_EQ(rock->getPosition(), engine::Vec2(climbRules::rockX(static_cast<int>(i)), 394 + 63 * i)) << i;
        const int c = sceneGame_8::rockColour(rock);
        // colour(0) returns the green entry, so a rock without a valid colour has to be stopped
        // here, before its tint is compared.
        ASSERT_GE(c, 1);
        const engine::Color3B tint = climbRules::colour(c).tint;
        EXPECT_TRUE(rock->getColor().r == tint.r && rock->getColor().g == tint.g && rock->getColor().b == tint.b);
    }
    // The label opens with its own text: timerText(60) would give "00 : 60".
    EXPECT_EQ(g->timerLabel->getString(), "01 : 00");
    EXPECT_EQ(g->treeList.size(), 1u);
    EXPECT_NE(g->groundPiece, nullptr);
    EXPECT_FLOAT_EQ(g->petFigure->getScale(), 0.35f);
}

// The waits add up from the start tap: ready is up at 0.25 s, go at 0.95 s, play runs at 1.65 s,
// and both pictures are gone by 2.15 s. The 1.65 s is also what startAndGo waits.
TEST_F(ZeDaTest, ReadyAndGoComeBeforePlayAndPressesWaitForThem) {
    sceneGame_8* g = runGame();
    start(*g);
    EXPECT_FALSE(g->gameRunning);
    EXPECT_FALSE(g->instructionShown);
    seconds(0.25f);
    EXPECT_NE(stage_test::spriteWithImage(g->gameScreen, "game_asset/9_ready.png"), nullptr);
    pressRight(*g);
    // The right colour was pressed, so an unchanged nextRock shows that the press was ignored and
    // not judged wrong.
    EXPECT_EQ(g->nextRock, 0);
    seconds(0.7f);
    EXPECT_NE(stage_test::spriteWithImage(g->gameScreen, "game_asset/9_go.png"), nullptr);
    EXPECT_FALSE(g->gameRunning);
    seconds(0.7f);
    EXPECT_TRUE(g->gameRunning);
    seconds(0.5f);
    EXPECT_EQ(stage_test::spriteWithImage(g->gameScreen, "game_asset/9_ready.png"), nullptr);
    EXPECT_EQ(stage_test::spriteWithImage(g->gameScreen, "game_asset/9_go.png"), nullptr);
    pressRight(*g);
    EXPECT_EQ(g->score, 1);
}

// The first press changes only the pose, the second lifts the body by 63, and from the third the
// body stays put while the rocks move down 63 and the ground 90. Each scrolling press also adds
// one rock to the list.
TEST_F(ZeDaTest, TheWorldScrollsFromTheThirdRightPress) {
    sceneGame_8* g = runGame();
    startAndGo(*g);
    const float bodyY = g->gorillaBody->getPosition().y;
    climbBy(*g, 1);
    EXPECT_EQ(g->climbPose, 1);
    EXPECT_EQ(g->gorillaBody->getPosition().y, bodyY);
    EXPECT_EQ(g->rockList[2]->getPosition().y, 520);
    climbBy(*g, 1);
    EXPECT_EQ(g->climbPose, 20);
    EXPECT_EQ(g->gorillaBody->getPosition().y, bodyY + 63);  // pulled up once
    EXPECT_EQ(g->rockList[2]->getPosition().y, 520);
    EXPECT_EQ(g->groundPiece->getPosition().y, 247);
    EXPECT_EQ(g->rockList.size(), 7u);
    climbBy(*g, 1);
    EXPECT_EQ(g->climbPose, 19);
    EXPECT_EQ(g->gorillaBody->getPosition().y, bodyY + 63);
    EXPECT_EQ(g->rockList[2]->getPosition().y, 520 - 63);
    EXPECT_EQ(g->groundPiece->getPosition().y, 247 - 90);
    ASSERT_EQ(g->rockList.size(), 8u);
    // Place 7 would be at 394 + 7 * 63 = 835 in the starting column. It is added in the same press
    // that scrolls, so it ends one step lower, at 772, where the top rock stood before.
    EXPECT_EQ(g->rockList[7]->getPosition(), engine::Vec2(338, 835 - 63));  // the eighth rock: odd place
    EXPECT_EQ(g->score, 3);
    // The next rock always waits one step above the gorilla's hands.
    climbBy(*g, 4);
    // After seven presses nextRock is 7 and five of them have scrolled: 835 - 5 * 63 = 520.
    EXPECT_EQ(g->rockList[g->nextRock]->getPosition().y, 520);
    EXPECT_EQ(g->rockList[0]->getColor().r, 110);  // answered rocks are greyed
    EXPECT_EQ(soundCount("sound/sfxGorilla.mp3"), 7);
}

TEST_F(ZeDaTest, TheGroundLeavesOnceBelowItsLineAndTheCloudsStartOnce) {
    sceneGame_8* g = runGame();
    startAndGo(*g);
    // Ground: 247, then 90 lower from the third press on: 157, 67, -23, -113, -203.
    climbBy(*g, 7);
    ASSERT_NE(g->groundPiece, nullptr);
    EXPECT_EQ(g->groundPiece->getPosition().y, -203);
    EXPECT_EQ(g->gameScreen->getChildByTag(sceneGame_8::kCloudHighTag), nullptr);
    // The eighth press would take the ground to -293. It is removed instead, its pointer is
    // cleared, and both clouds appear in the same press.
    climbBy(*g, 1);
    EXPECT_EQ(g->groundPiece, nullptr);
    engine::Node* high = g->gameScreen->getChildByTag(sceneGame_8::kCloudHighTag);
    engine::Node* low = g->gameScreen->getChildByTag(sceneGame_8::kCloudLowTag);
    ASSERT_NE(high, nullptr);
    ASSERT_NE(low, nullptr);
    EXPECT_EQ(stage_test::spriteWithImage(g->gameScreen, "game_asset/9_main2-bg.png"), nullptr);
    // Further presses with the ground already gone must not add a second pair of clouds.
    climbBy(*g, 3);
    int clouds = 0;
    for (engine::Node* child : g->gameScreen->getChildren())
        if (child->getTag() == sceneGame_8::kCloudHighTag || child->getTag() == sceneGame_8::kCloudLowTag) ++clouds;
    EXPECT_EQ(clouds, 2);
    // A cloud drifts across and comes round again from the left.
    seconds(15.5f);
    EXPECT_TRUE(logged("call cloud 900"));
    EXPECT_LT(high->getPosition().x, 814.5f - 130);
}

// Rocks that leave the scene stay in rockList, because nextRock and the alternating sides both
// count places from the start of the list. The list keeps them alive, so they can still be asked
// for their parent and actions.
TEST_F(ZeDaTest, RocksThatScrolledAwayLeaveTheSceneAndGetNoMoreMoves) {
    sceneGame_8* g = runGame();
    startAndGo(*g);
    climbBy(*g, 20);
    int gone = 0;
    for (const auto& rock : g->rockList) {
        if (rock->getParent()) continue;
        ++gone;
        EXPECT_EQ(rock->numberOfRunningActions(), 0u);
    }
    EXPECT_GT(gone, 0);
    // Of the 20 presses the first two do not scroll, so 18 rocks are added to the first seven.
    EXPECT_EQ(g->rockList.size(), 7u + 18u);
    // The trunk keeps growing above and leaving below.
    EXPECT_LE(g->treeList.size(), 3u);
    EXPECT_GT(g->newestTree->getPosition().y, 550);
}

// The wrong press stops play at once, but the game ends only later: the body has dropped its full
// 500 after 1.6 s, and the end screen and rewards have come by 2.3 s.
TEST_F(ZeDaTest, AWrongColourDropsTheGorillaAndEndsTheGameAfterTheFall) {
    sceneGame_8* g = runGame();
    startAndGo(*g);
    climbBy(*g, 5);
    const float bodyY = g->gorillaBody->getPosition().y;
    pressWrong(*g);
    EXPECT_FALSE(g->gameRunning);
    EXPECT_EQ(soundCount("sound/sfxGorillaWrong.mp3"), 1);
    EXPECT_NE(g->petFigure->head->getChildByTag(pomelin::kFaceOverlayTag), nullptr);
    EXPECT_EQ(g->gorillaHead->imagePath(), "game_asset/9_gorilla-head1.png");
    pressRight(*g);  // ignored while falling
    EXPECT_EQ(g->score, 5);
    seconds(1.6f);
    EXPECT_FLOAT_EQ(g->gorillaBody->getPosition().y, bodyY - 500);
    EXPECT_FALSE(g->gameEnded);
    seconds(0.7f);
    EXPECT_TRUE(g->gameEnded);
    EXPECT_NE(stage_test::labelWithText(g->stage, sceneGame_8::kWrongText), nullptr);
    EXPECT_EQ(soundCount("sound/sfxJumpingBabyDuri.mp3"), 1);
    EXPECT_EQ(record()[kBest], 5);
    // The fixture starts this slot at 100, and the two coins are added to it.
    EXPECT_EQ(record()[3], 102);  // 5 x 0.4
    EXPECT_EQ(record()[1], 1);    // 5 / 80 x 6 = 0, and at least one point
    // The countdown stopped with the fall and ends nothing later.
    seconds(61);
    EXPECT_EQ(record()[1], 1);
    EXPECT_EQ(record()[3], 102);
}

TEST_F(ZeDaTest, TheMinuteRunsOutWithTheCountdownOnScreen) {
    sceneGame_8* g = runGame();
    startAndGo(*g);
    climbBy(*g, 3);
    std::string at10, at9;
    // The limit of 62 seconds at 60 frames each leaves a little room past the minute, and keeps
    // the test from hanging if the end never comes.
    for (int i = 0; i < 60 * 62 && !g->gameEnded; ++i) {
        frames(1);
        // The text is read again on each frame of that second, so the last one shown is what gets
        // compared.
        if (g->secondsLeft == 10) at10 = g->timerLabel->getString();
        if (g->secondsLeft == 9) at9 = g->timerLabel->getString();
    }
    EXPECT_EQ(at10, "00 : 10");
    EXPECT_EQ(at9, "00 : 09");
    ASSERT_TRUE(g->gameEnded);
    EXPECT_EQ(g->secondsLeft, 0);
    EXPECT_EQ(g->timerLabel->getString(), "00 : 00");
    EXPECT_NE(stage_test::labelWithText(g->stage, sceneGame_8::kTimeText), nullptr);
    EXPECT_EQ(soundCount("sound/sfxWrongPacifier.mp3"), 1);
    EXPECT_EQ(record()[kBest], 3);
    // 3 x 0.4 = 1.2 is rounded down to one coin on top of the starting 100.
    EXPECT_EQ(record()[3], 101);
    EXPECT_EQ(record()[1], 1);
    pressRight(*g);
    EXPECT_EQ(g->score, 3);
}

// The fall lasts longer than the time left on the clock, so a countdown that kept running would
// reach zero in mid-air and end the game a second time, with the other text and sound.
TEST_F(ZeDaTest, AWrongColourInTheLastSecondEndsTheGameOnce) {
    sceneGame_8* g = runGame();
    startAndGo(*g);
    climbBy(*g, 2);
    while (g->secondsLeft > 1) frames(1);
    // Half a second into the last second, so the wrong press comes before the count reaches 0.
    frames(30);
    pressWrong(*g);
    seconds(3);
    ASSERT_TRUE(g->gameEnded);
    EXPECT_NE(stage_test::labelWithText(g->stage, sceneGame_8::kWrongText), nullptr);
    EXPECT_EQ(g->secondsLeft, 1);
    EXPECT_EQ(soundCount("sound/sfxWrongPacifier.mp3"), 0);
    EXPECT_EQ(record()[1], 1);
    EXPECT_EQ(record()[3], 100);  // 2 x 0.4 = 0.8
}

TEST_F(ZeDaTest, TiersAndExperienceAreGrantedAtTheEnd) {
    struct Case {
        int score, tiers, exp, coins;
    };
    const Case cases[] = {{49, 0, 3, 19}, {50, 1, 3, 20}, {60, 2, 4, 24}, {95, 5, 7, 38}, {115, 6, 8, 46}};
    for (const Case& c : cases) {
        // Each case needs a fresh record and stage, so the fixture's SetUp and TearDown are called
        // by hand inside the ones the framework runs. Both therefore have to bear being called
        // twice in a row.
        SetUp();
        sceneGame_8* g = runGame();
        startAndGo(*g);
        // The score is set one short and the last point is earned by a real press, which spares
        // climbing up to 115 rocks.
        g->score = c.score - 1;
        pressRight(*g);
        pressWrong(*g);
        seconds(2.3f);
        ASSERT_TRUE(g->gameEnded);
        // The tiers fill consecutive slots from 16712: a score of 60 sets 16712 and 16713 and
        // leaves the other four at zero.
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(record()[16712 + k] != 0, k < c.tiers) << "score " << c.score << " tier " << k;
        EXPECT_EQ(record()[kBest], c.score);
        EXPECT_EQ(record()[1], c.exp) << "score " << c.score;
        // Coins are score x 0.4 rounded down: 49 gives 19.6, so 19, and 95 gives 38.
        EXPECT_EQ(record()[3], 100 + c.coins) << "score " << c.score;
        TearDown();
    }
}
