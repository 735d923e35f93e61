// The room over time and across the app's life: the needs catch up with the host clock every minute
// and when the app comes back to the foreground; the back key saves and quits.

#include "RoomFixture.h"

#include "engine/nodes/Scene.h"
#include "game/app/GameApp.h"

namespace room_test {
namespace {

using Lifecycle = RoomTest;

TEST_F(Lifecycle, TheMinuteRefreshCatchesUpWithTheHostClock) {
    record()[recordSlot::needFood] = record()[recordSlot::needEnergy] = record()[recordSlot::needHealth] =
        record()[recordSlot::needFun] = 100;
    ASSERT_NE(openRoom(), nullptr);
    const float coverBefore = room->topBar().getBarCover(0)->textureRect().size.height;
    hostMinute += 600;
    seconds(60.5f);  // the refresh runs every 60 s, then waits 1 s
    EXPECT_EQ(record()[recordSlot::needFood], 100) << "nothing before the delay";
    seconds(1.0f);
    EXPECT_LT(record()[recordSlot::needFood], 100);
    EXPECT_EQ(record()[recordSlot::lastSeenMinute], hostMinute);
    EXPECT_GT(room->topBar().getBarCover(0)->textureRect().size.height, coverBefore) << "the food bar shows the drop";
}

TEST_F(Lifecycle, ComingBackToTheRoomAppliesTheTimeAwayOneSecondLater) {
    GameApp app;
    record()[recordSlot::needFood] = 100;
    ASSERT_NE(openRoom(), nullptr);
    app.enterBackground();
    EXPECT_FALSE(director()->isAnimating());
    hostMinute += 600;
    app.enterForeground();
    EXPECT_TRUE(director()->isAnimating());
    EXPECT_EQ(record()[recordSlot::needFood], 100);
    seconds(1.1f);
    EXPECT_LT(record()[recordSlot::needFood], 100);
}

TEST_F(Lifecycle, ComingBackToAnotherSceneLeavesTheRecordAlone) {
    GameApp app;
    record()[recordSlot::needFood] = 100;
    director()->runWithScene(engine::Scene::create());
    frames(1);
    app.enterBackground();
    hostMinute += 600;
    app.enterForeground();
    seconds(2);
    EXPECT_EQ(record()[recordSlot::needFood], 100);
}

TEST_F(Lifecycle, TheLaunchRunsTheRoomAtSixtyFrames) {
    GameApp app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    frames(1);
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60.0);
    engine::Scene* scene = director()->getRunningScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(dynamic_cast<HelloWorld*>(scene->getChildByTag(1)), nullptr);
}

TEST_F(Lifecycle, TheBackKeySavesAndQuits) {
    ASSERT_NE(openRoom(), nullptr);
    record()[recordSlot::coins] = 4321;  // changed but not saved
    backKey();
    EXPECT_TRUE(director()->isEnded());
    record()[recordSlot::coins] = 0;
    qwerty::sharedQwerty()->loadData();
    EXPECT_EQ(record()[recordSlot::coins], 4321);
}

}  // namespace
}  // namespace room_test
