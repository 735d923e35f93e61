// The race scene: the run's start, the speed from the tilt (never reversing the road), steering by
// held fingers (counted once each on every path), the distance, and the crash with one end.

#include "RaceFixture.h"

#include "engine/label/LabelBMFont.h"

using namespace race_test;

namespace {

int countTagged(const sceneGame_6::NodeList& list, int tag) {
    int n = 0;
    for (const auto& node : list) n += node->getTag() == tag;
    return n;
}

}  // namespace

TEST_F(RaceTest, TheInstructionScreenWaitsAndTheFirstFrameOfARunBringsTrafficIn) {
    EXPECT_TRUE(game->instructionShown);
    EXPECT_EQ(game->scoreSuffix, " Km");
    EXPECT_EQ(game->scrollList.size(), 3u);
    EXPECT_FALSE(game->speedLabel->isVisible());
    start();
    EXPECT_TRUE(game->gameRunning);
    EXPECT_TRUE(game->speedLabel->isVisible());
    ASSERT_NE(game->playerCar.get(), nullptr);
    while (game->frameCount < 1) frames(1);
    EXPECT_EQ(countTagged(game->scrollList, sceneGame_6::kTagBike), 1);
    // Each car is in both lists: scrollList moves it, obstacleList is what collisions look at.
    // Equal counts show that neither list has a car the other lacks.
    EXPECT_EQ(static_cast<int>(game->obstacleList.size()), countTagged(game->scrollList, sceneGame_6::kTagCar));
    EXPECT_GE(game->carCountdown, 390);
    EXPECT_GE(game->bikeCountdown, 790);
    for (const auto& car : game->obstacleList) {
        // Lane n is centred on x = 16 + 56n, so lane 3 is 184. The comparison with the int cast
        // below fails for a car standing between lanes.
        const float lane = (car->getPositionX() - 16) / 56;
        EXPECT_GE(lane, 1);
        EXPECT_LE(lane, 7);
        EXPECT_EQ(lane, static_cast<int>(lane));
    }
}

TEST_F(RaceTest, TheTiltAtTheStartIsNeutralAndTiltingFarBackStopsTheRoad) {
    // The reading has to arrive before the start, since the run takes the latest one as its
    // neutral position.
    tilt(0.3);
    start();
    EXPECT_FLOAT_EQ(game->speed, 80);
    tilt(0.3);
    EXPECT_FLOAT_EQ(game->speed, 80);
    tilt(0.8);
    // 0.8 is half a g beyond the neutral 0.3, or 4.905 m/s2, which adds 78.48 to the base speed.
    EXPECT_NEAR(game->speed, 80 + 0.4905f * 160, 0.01f);
    // The reading is two g back from the neutral 0.3, not from level.
    tilt(0.3 - 2);
    EXPECT_NEAR(game->speed, 32.912f, 0.01f);  // about 41 %

    // Far back: the car stands, the road stands, the distance stays.
    tilt(-5);
    EXPECT_FLOAT_EQ(game->speed, 0);
    frames(2);
    engine::Node* road = game->scrollList.front();
    const float y = road->getPositionY();
    const int distance = game->distance;
    // At the base speed two seconds would move the road 960 points and add distance twice, so
    // standing still is plain to see.
    seconds(2);
    EXPECT_FLOAT_EQ(road->getPositionY(), y);
    EXPECT_EQ(game->distance, distance);
    frames(3);
    EXPECT_NE(stage_test::labelWithText(game->stage, "0 km/h"), nullptr);
}

TEST_F(RaceTest, DistanceComesEverySecondFromTheSpeed) {
    start();
    while (game->frameCount < 60) frames(1);
    // Distance is added on frame 60, one second into the run: 80 x 1.8 is 144, and the score
    // follows it.
    EXPECT_EQ(game->distance, 144);
    EXPECT_EQ(game->score, 144);
    EXPECT_EQ(stage_test::labelWithText(game->stage, "144") != nullptr, true);
    frames(3);
    EXPECT_NE(stage_test::labelWithText(game->stage, "80 km/h"), nullptr);
}

TEST_F(RaceTest, AHeldFingerSteersToItsHalfAndLiftingItStops) {
    startClearRoad();
    const float x = game->playerCar->getPositionX();
    down(1, {400, 300});
    // x 400 lies in the right half of the 480 wide window, and 2 means right.
    EXPECT_EQ(game->steer, 2);
    EXPECT_EQ(soundCount("sound/sfxBrake.mp3"), 1);
    frames(10);
    EXPECT_GT(game->playerCar->getPositionX(), x);
    EXPECT_GT(game->playerCar->getRotation(), 0);
    up(1, {400, 300});
    EXPECT_EQ(game->steer, 0);
    // The sideways speed drops to 0 with the last finger instead of fading, as steerStep would
    // keep it when steer is 0. Otherwise the car would go on drifting.
    EXPECT_EQ(game->sideSpeed, 0);
    EXPECT_EQ(game->heldTouches, 0);
    const float stopped = game->playerCar->getPositionX();
    frames(10);
    EXPECT_FLOAT_EQ(game->playerCar->getPositionX(), stopped);
    // Ten steered frames build up about 5 degrees of lean at half a degree each, and ten more
    // frames take it away again.
    EXPECT_FLOAT_EQ(game->playerCar->getRotation(), 0);
}

TEST_F(RaceTest, LiftingOneOfTwoFingersFlipsTheSideLiftingTheLastStops) {
    startClearRoad();
    down(1, {100, 300});
    down(2, {400, 300});
    EXPECT_EQ(game->heldTouches, 2);
    // The later finger decides the side, though the first one is still down on the left.
    EXPECT_EQ(game->steer, 2);
    up(2, {400, 300});
    // Lifting the right finger hands the steering to the side of the finger that stays down.
    EXPECT_EQ(game->steer, 1);
    EXPECT_EQ(game->heldTouches, 1);
    up(1, {100, 300});
    EXPECT_EQ(game->steer, 0);
    EXPECT_EQ(game->heldTouches, 0);
}

TEST_F(RaceTest, AFingerLiftedOnAButtonOrUnderThePauseIsLetGoToo) {
    startClearRoad();
    // Down on the road, lifted on the pause button: counted, and let go with the pause.
    down(1, {100, 300});
    EXPECT_EQ(game->steer, 1);
    up(1, {53, 750});
    EXPECT_EQ(game->heldTouches, 0);
    EXPECT_EQ(game->steer, 0);
    // showPause works as a switch: this call, after the pause from the button, sets the run going
    // again.
    game->showPause();  // resume
    ASSERT_TRUE(game->gameRunning);

    // Held into the pause (the back key), lifted under it.
    down(1, {400, 300});
    // The back key pauses here, and its second press below resumes. The finger goes up in between,
    // while the run stands still, and must still be counted off.
    director()->getKeypadDispatcher()->dispatchBackClicked();
    up(1, {400, 300});
    director()->getKeypadDispatcher()->dispatchBackClicked();
    EXPECT_EQ(game->heldTouches, 0);
    EXPECT_EQ(game->steer, 0);

    // So one finger steers and stops again, with no phantom second finger.
    down(1, {100, 300});
    up(1, {100, 300});
    // Had heldTouches stayed at 1 from an earlier finger, this lift would have counted as one of
    // two and flipped the side instead of stopping.
    EXPECT_EQ(game->steer, 0);
    const float x = game->playerCar->getPositionX();
    frames(10);
    EXPECT_FLOAT_EQ(game->playerCar->getPositionX(), x);
}

TEST_F(RaceTest, TwoCarsHitInOneFrameMakeOneCrashOneEndAndOneReward) {
    record()[0] = 2;
    record()[1] = 0;
    record()[3] = 10;
    startClearRoad();
    // Both are set because the score otherwise follows the distance only at the next full second.
    game->distance = 15000;
    game->score = 15000;
    const engine::Vec2 player = game->playerCar->getPosition();
    game->addObstacle(0, 3);
    game->addObstacle(0, 3);
    // The two newest cars are moved onto the player after being added, so both boxes overlap the
    // player's within the same frame.
    game->obstacleList[game->obstacleList.size() - 2]->setPosition(player.x - 5, player.y + 20);
    game->obstacleList.back()->setPosition(player.x + 5, player.y + 10);
    frames(1);
    EXPECT_TRUE(game->crashed);
    EXPECT_EQ(soundCount("sound/sfxHit.mp3"), 1);
    // The first car hit changes its tag and the second does not, which shows that the check stops
    // after one hit.
    EXPECT_EQ(countTagged(game->obstacleList, sceneGame_6::kTagHitCar), 1);
    EXPECT_TRUE(game->gameRunning);  // a second of the crash first

    seconds(1.1f);
    EXPECT_TRUE(game->gameEnded);
    EXPECT_NE(stage_test::labelWithText(game->stage, "You hit another car!"), nullptr);
    // The crash stops the distance from growing, so exactly 15000 is recorded, though more than a
    // second has gone by.
    EXPECT_EQ(record()[kBest], 15000);
    EXPECT_EQ(record()[3], 10 + 19);  // 15000 x 0.00128
    EXPECT_EQ(record()[1], 3);        // int(15000 / 25000 x 6)
    EXPECT_EQ(record()[16700], 1);
    EXPECT_EQ(record()[16701], 1);
    EXPECT_EQ(record()[16702], 0);
    seconds(2);
    // A second pass through the end of the run would have raised the reward to 6.
    EXPECT_EQ(record()[1], 3);
}

TEST_F(RaceTest, AfterTheCrashTheTrafficDrivesAwayAndNothingScores) {
    startClearRoad();
    game->addObstacle(0, 3);
    game->obstacleList.back()->setPosition(game->playerCar->getPosition());
    game->addObstacle(0, 6);
    engine::Node* other = game->obstacleList.back();
    // x 352 is lane 6, and y 600 is far above the band in which cars can be hit, so this car can't
    // take part in the crash.
    other->setPosition(352, 600);
    frames(1);
    ASSERT_TRUE(game->crashed);
    const int distance = game->distance;
    const float y = other->getPositionY();
    // Kept under the second that passes between the crash and the end of the run. These 54 frames
    // also cross frame 60, where distance would have been added without the crash.
    seconds(0.9f);
    EXPECT_GT(other->getPositionY(), y);
    EXPECT_EQ(game->distance, distance);
}

TEST_F(RaceTest, PauseHoldsTheRun) {
    startClearRoad();
    game->showPause();
    const int frameCount = game->frameCount;
    const float y = game->scrollList.front()->getPositionY();
    tilt(0.9);
    seconds(2);
    EXPECT_EQ(game->frameCount, frameCount);
    EXPECT_FLOAT_EQ(game->scrollList.front()->getPositionY(), y);
    // The tilt given during the pause is ignored and not saved up.
    EXPECT_FLOAT_EQ(game->speed, 80);
    game->showPause();
    frames(1);
    // Resuming moves the count on by one frame; the two paused seconds are not made up.
    EXPECT_EQ(game->frameCount, frameCount + 1);
}

TEST_F(RaceTest, RoadPiecesAndLinesFollowOnAndLeaveTheLists) {
    start();
    seconds(8);
    int roads = 0;
    for (const auto& node : game->scrollList)
        if (auto* sprite = dynamic_cast<engine::Sprite*>(node.get());
            sprite && sprite->imagePath() == "game_asset/7_bg.jpg")
            ++roads;
    // 8 s at 8 points a frame is 3840 points of road: pieces come and go, a few at a time.
    EXPECT_GE(roads, 2);
    EXPECT_LE(roads, 3);
    EXPECT_EQ(countTagged(game->scrollList, sceneGame_6::kTagNextRoad), 1);
    EXPECT_EQ(countTagged(game->scrollList, sceneGame_6::kTagNextLine), 1);
    // A loose limit: if nodes that scrolled off the bottom stayed in the list, it would keep
    // growing with the length of the run.
    EXPECT_LT(game->scrollList.size(), 30u);
}

TEST_F(RaceTest, TrafficLeftFarAheadByAStandingCarIsDropped) {
    startClearRoad();
    tilt(-5);  // standing still: the cars pull away up the road
    ASSERT_FLOAT_EQ(game->speed, 0);
    // Copied by value, so the cars can still be examined after the scene has emptied its own list.
    const auto cars = game->obstacleList;
    ASSERT_FALSE(cars.empty());
    // From y 880 at 4 points a frame, past 1680 in well under 5 s, then gone 0.5 s later.
    seconds(5);
    // 800 points at 4 a frame take 200 frames, about 3.3 s, so with the half second after that the
    // cars are gone before 4 s. The ones moved to x -500 still scroll and are dropped by the same
    // rule.
    EXPECT_TRUE(game->obstacleList.empty());
    EXPECT_EQ(countTagged(game->scrollList, sceneGame_6::kTagCar), 0);
    EXPECT_EQ(countTagged(game->scrollList, sceneGame_6::kTagBike), 0);
    for (const auto& car : cars) {
        // Leaving the lists is not enough: a car must also be taken out of the scene, or it would
        // still be a child there.
        EXPECT_EQ(car->getParent(), nullptr);
    }
}
