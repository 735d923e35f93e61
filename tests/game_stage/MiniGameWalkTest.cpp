// A whole round of a mini-game in the order every game follows, by touches and the back key:
// set-up and instruction, music after the entry, start, play, pause and resume, game over with tiers,
// end screen, best score and coins, experience with a level-up, the achievement popups after it,
// then again (a new scene of the game) and back (a new room scene).

#include "StageFixture.h"
#include "TestMiniGame.h"

using namespace stage_test;

namespace {

engine::Scene* roomScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(BareStage::create());
    return scene;
}

template <class T>
T* runningLayer() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<T*>(scene->getChildren().front());
}

}  // namespace

TEST_F(StageTest, AWholeRoundFromInstructionToAgainAndBack) {
    stageScenes::setRoomScene(&roomScene);
    stageScenes::setGameScene(1, &TestMiniGame::scene);
    TestMiniGame::target = 4;
    TestMiniGame::expOnEnd = 120;
    TestMiniGame::scenesMade = 0;
    record()[0] = 10;
    record()[1] = 90;
    record()[3] = 0;
    record()[recordSlot::bestScore] = 2;

    director()->runWithScene(TestMiniGame::scene());
    frames(1);
    auto* game = runningLayer<TestMiniGame>();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(engine::AudioEngine::getInstance()->wasStarted("sound/musicMontauk.mp3"));
    EXPECT_TRUE(game->instructionShown);
    EXPECT_NE(labelWithText(game->stage, "2 taps"), nullptr);

    tapAt(*game, {240, 600});  // under the instruction screen: not play
    EXPECT_EQ(game->score, 0);
    tapAt(*game, {240, 243});  // start
    EXPECT_TRUE(game->gameRunning);

    tapAt(*game, {240, 600});
    EXPECT_EQ(game->score, 1);
    director()->getKeypadDispatcher()->dispatchBackClicked();
    EXPECT_FALSE(game->gameRunning);
    tapAt(*game, {100, 600});  // off the pause buttons
    EXPECT_EQ(game->score, 1);
    director()->getKeypadDispatcher()->dispatchBackClicked();
    EXPECT_TRUE(game->gameRunning);

    for (int i = 0; i < 3; ++i) tapAt(*game, {240, 600});
    EXPECT_EQ(game->score, 4);
    EXPECT_TRUE(game->gameEnded);
    EXPECT_EQ(record()[recordSlot::bestScore], 4);
    EXPECT_EQ(record()[16664], 1);  // score 2 and up
    EXPECT_EQ(record()[16665], 1);  // score 4 and up
    EXPECT_EQ(record()[16666], 0);
    EXPECT_FALSE(Kavro::isMusicPlaying());

    // The level-up comes at once; the achievements wait behind it.
    EXPECT_TRUE(game->popupShown);
    EXPECT_EQ(record()[0], 11);
    EXPECT_EQ(record()[1], 110);
    const int coinsAfterLevel = record()[3];
    EXPECT_EQ(coinsAfterLevel, 4 + 550);
    seconds(1.2f);
    EXPECT_EQ(record()[16664], 1);

    frames(2);
    tapAt(*game, {240, 252});  // closing it: the first achievement, the level waits behind it
    EXPECT_EQ(record()[16664], 2);
    EXPECT_EQ(record()[3], coinsAfterLevel + qwerty::getAchieveReward(16664));
    EXPECT_EQ(record()[0], 11);
    frames(2);
    tapAt(*game, {240, 252});
    EXPECT_EQ(record()[16665], 2);
    frames(2);
    tapAt(*game, {240, 252});  // the second level-up
    EXPECT_EQ(record()[0], 12);
    frames(2);
    tapAt(*game, {240, 252});
    EXPECT_FALSE(game->popupShown);
    const int coinsAtEnd = record()[3];

    // The buttons of the end screen: again starts a new scene of the game.
    seconds(1.0f);
    tapAt(*game, {240, 249});
    seconds(0.7f);
    auto* again = runningLayer<TestMiniGame>();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, game);
    EXPECT_EQ(TestMiniGame::scenesMade, 2);
    EXPECT_EQ(record()[3], coinsAtEnd);  // nothing paid twice
    EXPECT_EQ(record()[16664], 2);

    // From its pause screen, quit goes to a new room scene.
    tapAt(*again, {240, 243});
    tapAt(*again, {53, 750});
    tapAt(*again, {240, 332});
    seconds(0.7f);
    EXPECT_NE(runningLayer<BareStage>(), nullptr);
    EXPECT_EQ(runningLayer<TestMiniGame>(), nullptr);
    stageScenes::setRoomScene(nullptr);
    stageScenes::setGameScene(1, nullptr);
}

TEST_F(StageTest, WithoutARegisteredSceneTheButtonsStayPut) {
    stageScenes::setRoomScene(nullptr);
    BareStage* s = runBare();
    s->endGame("end");
    seconds(1.1f);
    tapAt(*s, {126, 672});
    EXPECT_TRUE(s->dispatchFlowButton(s->backButton));
    EXPECT_FALSE(s->dispatchFlowButton(nullptr));
    seconds(1);
    EXPECT_EQ(runningLayer<BareStage>(), s);
    EXPECT_EQ(stageScenes::newGameScene(0), nullptr);
    EXPECT_EQ(stageScenes::newGameScene(13), nullptr);
    EXPECT_EQ(stageScenes::gameForBestScore(16976), 12);
    EXPECT_EQ(stageScenes::gameForBestScore(16977), 0);
}
