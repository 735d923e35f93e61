// The runner played headless: the sideways set-up, the two jumps and the landing that re-arms them,
// stars and the two obstacles in every order within one frame (one crash, one end, one reward,
// nothing scoring after it), the speed-up, and the pause holding the run and the wheels still.

#include "RunnerFixture.h"

#include "engine/base/Log.h"
#include "game/stage/pomelin.h"

#include <algorithm>
#include <cmath>

using namespace runner_test;
using namespace zezuRules;

namespace {

// Counts the log lines that start with the prefix; rfind with position 0 only matches at the very
// beginning of a line. SetUp empties the log, so the count covers the current test alone.
int logCount(const std::string& prefix) {
    const auto& lines = engine::Log::lines();
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

// The run is laid sideways: x is the height above the road and y runs along it, so the wagon rests
// at x 92 and obstacles reach it by growing in y.
TEST_F(RunnerTest, SetUpLaysTheRunSidewaysWithTheWheelsStill) {
    sceneGame_10* g = open();
    EXPECT_TRUE(g->landscape);
    EXPECT_TRUE(g->instructionShown);
    EXPECT_TRUE(showsLabel(g, "Zezu VAR"));
    EXPECT_TRUE(engine::AudioEngine::getInstance()->wasStarted("sound/musicCarefree.mp3"));
    EXPECT_FLOAT_EQ(g->wagon->getPositionX(), 92);
    EXPECT_FLOAT_EQ(g->wagon->getPositionY(), 704);
    EXPECT_NEAR(g->wagon->getRotation(), 90, 0.01);
    EXPECT_TRUE(g->wagon->getB2Body()->IsFixedRotation());
    EXPECT_EQ(g->roadTiles.size(), 12u);
    EXPECT_FLOAT_EQ(g->roadTiles[0]->getPositionY(), 759);  // through the sideways placement
    EXPECT_FLOAT_EQ(g->pauseButton->getPositionX(), 439.5f);
    // Taken before the start button is pressed, and used twice: the angle must be the same after
    // 30 idle frames and different once the round runs.
    const float wheel = g->wheel1->getRotation();
    frames(30);
    EXPECT_FLOAT_EQ(g->wheel1->getRotation(), wheel) << "the wheels wait for the start";

    // This is the same tap on the start button that start() makes. The jump count of 0 below shows
    // that the starting tap is not also taken as a jump.
    tap({72, 388});
    frames(30);
    EXPECT_TRUE(g->gameRunning);
    EXPECT_NE(g->wheel1->getRotation(), wheel);
    EXPECT_EQ(g->jumpCount, 0);
    EXPECT_NEAR(g->wagon->getPositionX(), 92, 1) << "the wagon rests on the road";
}

TEST_F(RunnerTest, TwoJumpsInTheAirAndALandingReArmsThem) {
    sceneGame_10* g = start();
    // Without this a random group could reach the wagon during the long waits and end the run.
    noGroups(g);
    tapToJump();
    EXPECT_EQ(g->jumpCount, 1);
    // Up is +x here. The speed is read before another frame is stepped, so gravity has not yet
    // reduced it from 19.
    EXPECT_FLOAT_EQ(g->wagon->getB2Body()->GetLinearVelocity().x, 19);
    frames(10);
    const float wheel = g->wheel1->getRotation();
    tapToJump();
    EXPECT_EQ(g->jumpCount, 2);
    frames(5);
    // Had this tap jumped, it would show in three places: the count, a third jump sound, and an x
    // speed pushed back up instead of one below 19.
    tapToJump();  // a third tap in the air does nothing
    EXPECT_EQ(g->jumpCount, 2);
    EXPECT_EQ(soundCount("sound/sfxGorilla.mp3"), 2);
    EXPECT_LT(g->wagon->getB2Body()->GetLinearVelocity().x, 19);
    EXPECT_FLOAT_EQ(g->wheel1->getRotation(), wheel) << "the wheels stand still in the air";

    // 2.5 s is 150 frames, enough for the second jump to come down, which sets the count back to 0
    // and lets the wheels turn again.
    seconds(2.5f);
    EXPECT_EQ(g->jumpCount, 0);
    EXPECT_NEAR(g->wagon->getPositionX(), 92, 1);
    EXPECT_NE(g->wheel1->getRotation(), wheel);
    tapToJump();
    EXPECT_EQ(g->jumpCount, 1);
}

TEST_F(RunnerTest, ATouchTheSystemCancelsNeitherJumpsNorPresses) {
    sceneGame_10* g = start();
    // Began and cancelled are sent by hand because tap() would finish with touchEnded, which is
    // the path that does jump or press.
    director()->getTouchDispatcher()->touchBegan(1, {240, 400});
    director()->getTouchDispatcher()->touchCancelled(1, {240, 400});
    EXPECT_EQ(g->jumpCount, 0);
    director()->getTouchDispatcher()->touchBegan(1, {439.5f, 757.5f});
    EXPECT_EQ(g->selectedButton, g->pauseButton);
    director()->getTouchDispatcher()->touchCancelled(1, {439.5f, 757.5f});
    // The selection must be dropped as well as the press ignored; gameRunning below shows that the
    // pause did not happen.
    EXPECT_EQ(g->selectedButton, nullptr);
    EXPECT_TRUE(g->gameRunning);
}

TEST_F(RunnerTest, WhatTheWagonMeetsInOneFrame) {
    struct Case {
        const char* what;
        std::vector<int> kinds;  // in list order, all touching the wagon this frame
        // Each star is worth one point and one sound, so this number also serves as the expected
        // count of star sounds.
        int score;
        bool crash;
        int hitKind;
    };
    // Order decides the mixed cases. The first obstacle in the list sets hitKind and stops the
    // scoring, so star, poop, star gives 1: the star before the poop counts and the one after it
    // does not.
    const Case cases[] = {
        {"a star", {starGround}, 1, false, 0},
        {"a star out of reach", {starLow}, 0, false, 0},
        {"two stars on one spot", {starGround, starGround}, 2, false, 0},
        {"poop", {poop}, 0, true, poop},
        {"a plane on the road", {planeGround}, 0, true, planeGround},
        {"poop and a plane", {poop, planeGround}, 0, true, poop},
        {"a plane and poop", {planeGround, poop}, 0, true, planeGround},
        {"poop, then a star", {poop, starGround}, 0, true, poop},
        {"a star, then poop", {starGround, poop, starGround}, 1, true, poop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one SetUp, and a crash writes its reward into the record, so these
        // entries and the sound log are put back before each run.
        record()[recordSlot::playerExp] = 0;
        record()[recordSlot::coins] = 100;
        record()[kBest] = 0;
        engine::AudioEngine::resetInstance();
        sceneGame_10* g = start();
        noGroups(g);
        // With a score of 0 the speed is 8, so the thing is put 8 short of kWagonY and the next
        // frame's move brings it level with the wagon.
        for (int kind : c.kinds) place(g, kind, touchingY(g));
        frames(1);
        EXPECT_EQ(g->score, c.score);
        EXPECT_TRUE(showsLabel(g, std::to_string(c.score)));
        EXPECT_EQ(soundCount("sound/sfxCorrect2.mp3"), c.score);
        EXPECT_EQ(g->crashed, c.crash);
        EXPECT_EQ(g->gameRunning, !c.crash);
        EXPECT_EQ(soundCount("sound/sfxOtwHit.mp3"), c.crash ? 1 : 0);
        // The remaining checks concern the end of a run, which a round without a crash does not
        // reach.
        if (!c.crash) continue;
        EXPECT_EQ(g->hitKind, c.hitKind);
        // 1.4 s is 84 frames, short of the 90 that make 1.5 s; the further 0.2 s adds 12 and
        // passes it.
        seconds(1.4f);
        EXPECT_FALSE(g->gameEnded) << "the crash plays for 1.5 s";
        seconds(0.2f);
        ASSERT_TRUE(g->gameEnded);
        EXPECT_TRUE(showsLabel(g, c.hitKind == poop ? "Oops you hit a Poopy" : "Boom, you hit a plane-ish."));
        // Runs well past the end, so that a second payment or a late point would show in the
        // values below.
        seconds(3);
        EXPECT_EQ(record()[kBest], c.score);
        // The cast drops the fraction: a score of 1 earns 0.4, so the coins stay at 100.
        EXPECT_EQ(record()[recordSlot::coins], 100 + static_cast<int>(c.score * 0.4f));
        // Even a score of 0 pays 1 here, although experienceFor(0) is 0. A score of 72 pays
        // exactly experienceFor(72), so the 1 acts as a minimum and not as an extra.
        EXPECT_EQ(record()[recordSlot::playerExp], 1) << "one reward";
        EXPECT_EQ(g->score, c.score);
    }
}

TEST_F(RunnerTest, AJumpClearsPoopAndARunOfStarsPaysItsCoins) {
    record()[kBest] = 30;
    sceneGame_10* g = start();
    noGroups(g);
    g->score = 60;
    // At score 60 the speed is 12, so the poop starts 480 back and draws level with the wagon
    // after 40 frames, while the jump still has it in the air.
    place(g, poop, 704 - 40 * zezuRules::runSpeedFor(60));
    tapToJump();
    seconds(1);
    EXPECT_FALSE(g->crashed);
    seconds(1.5f);
    // The 12 stars lie 2 apart, the last one 22 behind the first, so three frames at speed 12 or
    // more bring them all to the wagon. They lift the score from 60 to 72, past the step to speed
    // 13 at 70.
    for (int i = 0; i < 12; ++i) place(g, starGround, touchingY(g) - i * 2);
    frames(3);
    EXPECT_EQ(g->score, 72);
    EXPECT_EQ(g->runSpeed, 13);
    place(g, poop, touchingY(g));
    frames(1);
    ASSERT_TRUE(g->crashed);
    seconds(2);
    EXPECT_EQ(record()[kBest], 72);
    // 72 * 0.4 is 28.8, cut to 28.
    EXPECT_EQ(record()[recordSlot::coins], 100 + 28);
    // The first tier starts at 70 and the second at 80, so 72 marks only the first.
    EXPECT_EQ(record()[16724], 1);
    EXPECT_EQ(record()[16725], 0);
    EXPECT_EQ(record()[recordSlot::needFun], 100);
    EXPECT_EQ(record()[recordSlot::playerExp], experienceFor(72));
}

TEST_F(RunnerTest, TheRunSpeedsUpWithTheScoreAndFromScore149AGroupComesEveryFrame) {
    sceneGame_10* g = start();
    const struct {
        int score;
        float speed;
    } cases[] = {{0, 8}, {14, 9}, {70, 13}};
    for (const auto& c : cases) {
        g->score = c.score;
        const float y = g->roadTiles[0]->getPositionY();
        frames(1);
        EXPECT_FLOAT_EQ(g->runSpeed, c.speed);
        const float moved = g->roadTiles[0]->getPositionY() - y;
        // A negative move is accepted because a tile that has run off the end is put back at the
        // far side, which makes its y drop.
        EXPECT_TRUE(std::fabs(moved - c.speed) < 0.01f || moved < 0) << "score " << c.score;
    }
    g->obstacleGroupList.clear();
    g->score = 149;
    // A countdown of 1 runs out on the next frame, and score 149 sets it to 1 again, so three
    // frames must log three draws.
    g->groupCountdown = 1;
    const int before = logCount("rdObstacle");
    frames(3);
    EXPECT_EQ(logCount("rdObstacle") - before, 3);
    EXPECT_EQ(g->groupCountdown, 1);
}

TEST_F(RunnerTest, TheFirstGroupComesAfter150Frames) {
    sceneGame_10* g = start();
    // start() has already stepped some frames of the 150. Subtracting them makes the next two
    // steps land exactly on frames 149 and 150.
    const int startFrames = 150 - g->groupCountdown;
    frames(149 - startFrames);
    EXPECT_EQ(logCount("rdObstacle"), 0);
    frames(1);
    EXPECT_EQ(logCount("rdObstacle"), 1);
    EXPECT_FALSE(g->obstacleGroupList.empty());
    for (const auto& node : g->obstacleGroupList) {
        // New things start at -100 or further back and may already have made one move of 8 in this
        // frame; the 0.01 allows for float rounding.
        EXPECT_LE(node->getPositionY(), -100 + 8.01f);
    }
}

TEST_F(RunnerTest, PauseHoldsPlanesAndWheelsAndResumeSpinsTheWheelsOnlyOnTheRoad) {
    sceneGame_10* g = start();
    noGroups(g);
    // At y 0 the plane is about 700 from the wagon, so the few frames run here cannot end in a
    // crash. Its x changes too, because planes bob.
    engine::Sprite* plane = place(g, planeHigh, 0);
    frames(10);
    tap({439.5f, 757.5f});  // the pause button
    ASSERT_NE(g->resumeButton, nullptr);
    const float planeX = plane->getPositionX(), planeY = plane->getPositionY();
    const float wheel = g->wheel1->getRotation();
    frames(30);
    EXPECT_FLOAT_EQ(plane->getPositionX(), planeX);
    EXPECT_FLOAT_EQ(plane->getPositionY(), planeY);
    EXPECT_FLOAT_EQ(g->wheel1->getRotation(), wheel);
    tap({318, 400});  // resume (sideways)
    EXPECT_TRUE(g->gameRunning);
    frames(5);
    EXPECT_NE(g->wheel1->getRotation(), wheel);
    EXPECT_NE(plane->getPositionX(), planeX);

    // Paused in the air with the back key: the wheels wait for the landing.
    tapToJump();
    frames(2);
    // The first press pauses and the second resumes. A resume that started the wheels without
    // checking for the road would turn them in the five frames below.
    backKey();
    backKey();
    const float inAir = g->wheel1->getRotation();
    frames(5);
    EXPECT_FLOAT_EQ(g->wheel1->getRotation(), inAir);
}

TEST_F(RunnerTest, PauseDuringTheCrashHoldsItAndTheRunStillEndsOnce) {
    sceneGame_10* g = start();
    noGroups(g);
    place(g, poop, touchingY(g));
    frames(1);
    ASSERT_TRUE(g->crashed);
    backKey();
    // Twice the length of the crash, so a crash timer that kept running under the pause would have
    // ended the game.
    seconds(3);
    EXPECT_FALSE(g->gameEnded);
    backKey();
    EXPECT_FALSE(g->gameRunning) << "resume gives the crash back, not the run";
    // The road must stay where the crash stopped it, even after the resume and while the crash
    // plays out.
    const float y = g->roadTiles[0]->getPositionY();
    seconds(2);
    EXPECT_TRUE(g->gameEnded);
    EXPECT_FLOAT_EQ(g->roadTiles[0]->getPositionY(), y);
    EXPECT_EQ(record()[recordSlot::playerExp], 1);
    EXPECT_EQ(soundCount("sound/sfxOtwHit.mp3"), 1);
}

}  // namespace
