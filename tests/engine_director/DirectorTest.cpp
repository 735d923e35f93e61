/*
 * Checks the director without a renderer: its frame and time counters, its fallback window size
 * and the handover from a pending to a running scene. Since the tests share one director, each
 * starts and ends with a reset.
 */
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
class DirectorTest : public ::testing::Test {
protected:
    void SetUp() override { director->reset(); }
    void TearDown() override { director->reset(); }
    Director* director = Director::getInstance();
};
}  // namespace

TEST_F(DirectorTest, TheClockCountsFramesAndTimeAndResetRestartsIt) {
    director->mainLoop(0.5f);
    director->stepFrame();
    director->mainLoop(-1);  // a clock going backwards counts as no time
    // The three calls add 0.5 s, 1/60 s and nothing; the negative step still counts as a frame.
    EXPECT_EQ(director->getTotalFrames(), 3u);
    EXPECT_NEAR(director->getTotalTime(), 0.5 + 1.0 / 60, 1e-6);
    director->end();
    EXPECT_TRUE(director->isEnded());
    director->reset();
    EXPECT_EQ(director->getTotalFrames(), 0u);
    EXPECT_EQ(director->getTotalTime(), 0);
    EXPECT_FALSE(director->isEnded());
}

TEST_F(DirectorTest, WithoutARendererTheWindowSizeIsTheSettableOne) {
    const Size before = director->getWinSize();
    EXPECT_EQ(before, (Size{480, 860}));
    director->setWinSize({320, 480});
    EXPECT_EQ(director->getWinSize(), (Size{320, 480}));
    // The y axis flips against the window height: 480 - 0 = 480, while x stays 10.
    EXPECT_EQ(director->convertToGL({10, 0}), (Vec2{10, 480}));
    director->setWinSize(before);
}

TEST_F(DirectorTest, APendingSceneCanBeSwitchedToAtOnceAndANullSceneIsIgnored) {
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    director->replaceScene(nullptr);
    EXPECT_EQ(director->getNextScene(), scene);
    director->applyPendingScene();
    EXPECT_EQ(director->getRunningScene(), scene);
    EXPECT_TRUE(scene->isRunning());
    // The switch happened outside the main loop, so no frame was counted for it.
    EXPECT_EQ(director->getTotalFrames(), 0u);
}
