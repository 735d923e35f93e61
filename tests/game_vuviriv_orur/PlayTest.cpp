// The jumper played headless: set-up, the push, what each platform does to a pot falling onto it,
// the scroll and the super flight with their height, the wrap-around, both ways to lose (each
// ending the run once, with one reward), and the pause holding everything still.

#include "JumperFixture.h"
#include "game/record/RecordSlots.h"

#include "engine/audio/AudioEngine.h"
#include "engine/label/LabelBMFont.h"
#include "game/stage/pomelin.h"

#include <cmath>

using namespace jumper_test;
using namespace vuvirivRules;

namespace {

// Searches the whole tree below the node, which must not be null. An invisible label doesn't
// match, but its children are still searched.
bool showsLabel(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::LabelBMFont*>(node);
        label && label->isVisible() && label->getString() == text)
        return true;
    for (engine::Node* child : node->getChildren())
        if (showsLabel(child, text)) return true;
    return false;
}

// Tests start a round, clear the random rows with clearPlatforms, build the few platforms they
// need with platformAt and let the pot fall with dropOnto, so the outcome depends on the platforms
// under test.
class PlayTest : public JumperTest {
protected:
    void SetUp() override {
        JumperTest::SetUp();
        record()[recordSlot::playerLevel] = 1;
        record()[recordSlot::playerExp] = 0;
        record()[recordSlot::coins] = 100;
        record()[recordSlot::needFun] = 20;
    }

    /// Removes every platform, so a test sets up only the ones it needs.
    static void clearPlatforms(sceneGame_9* g) {
        // Loops over a copy, because destroyPlatform changes the game's own list; the copied
        // references also keep each platform alive through its call.
        const auto platforms = g->platformList;
        for (const auto& p : platforms) g->destroyPlatform(p.get());
    }
    /// A platform of the kind on the row line at x; traps are held at the angle given.
    static kavroPhysic* platformAt(sceneGame_9* g, int kind, float x, float line, int angle = 0) {
        // addPlatform takes the row line, not the platform's centre; lastPlatform is then the one
        // just added.
        g->addPlatform({x, line}, kind);
        kavroPhysic* p = g->lastPlatform.get();
        // A trap turns by itself, so it is stopped and given a long wait. The angle goes into both
        // the field and the node's rotation, to keep the rule and the picture in step.
        if (kind == rotatingTrap) {
            p->loopStopped = true;
            p->waitTicks = 1000;
            p->angle = angle;
            p->setRotation(static_cast<float>(angle));
        }
        return p;
    }
    /// Drops the pot onto the platform from just above it; true when it bounced off. Stops at a
    /// thorn hit or at the start of a super flight.
    static bool dropOnto(sceneGame_9* g, kavroPhysic* p) {
        // The pot's bottom starts 8 points above the platform's top: 33.5 is half the pot's
        // height. At 5 m/s and 32 points a metre it falls about 2.7 points a frame, so it lands
        // within a few of the 20 frames.
        placePot(g, p->getPositionX(), p->getPositionY() + p->getContentSize().height / 2 + 33.5f + 8, {0, -5});
        for (int i = 0; i < 20 && g->gameRunning && !g->superFlight; ++i) {
            frames(1);
            // The pot is let go downwards, so an upward speed above 10 can only come from a
            // bounce.
            if (potBody(g)->GetLinearVelocity().y > 10) return true;
        }
        return false;
    }
};

TEST_F(PlayTest, SetUpPutsTheGroundRowFiveRowsAndThePotUnderTheInstruction) {
    sceneGame_9* g = open();
    EXPECT_TRUE(g->instructionShown);
    EXPECT_FALSE(g->gameRunning);
    EXPECT_TRUE(showsLabel(g, "Vuviriv Orur"));
    EXPECT_TRUE(showsLabel(g, "0 m"));
    EXPECT_TRUE(engine::AudioEngine::getInstance()->wasStarted("sound/musicHappyBee.mp3"));
    EXPECT_FLOAT_EQ(potX(g), 240);
    EXPECT_FLOAT_EQ(potY(g), 125.5f);
    EXPECT_TRUE(potBody(g)->IsFixedRotation());

    int ground = 0;
    std::vector<float> lines;
    for (const auto& p : g->platformList) {
        const float line = rowLineOf(p->getPositionY(), p->getTag());
        if (std::fabs(line - 7) < 0.01f) {
            ++ground;
            EXPECT_EQ(p->getTag(), 601);
        } else if (std::find(lines.begin(), lines.end(), line) == lines.end()) {
            lines.push_back(line);
        }
    }
    EXPECT_EQ(ground, 5);
    std::sort(lines.begin(), lines.end());
    // Rows stand 180 apart above the ground: 7 + 180 = 187, up to 7 + 5 x 180 = 907.
    EXPECT_EQ(lines, (std::vector<float>{187, 367, 547, 727, 907}));
    EXPECT_EQ(g->platformTable.size(), g->platformList.size());

    // Nothing moves the pot before start: the world stands still.
    frames(30);
    EXPECT_FLOAT_EQ(potY(g), 125.5f);
}

TEST_F(PlayTest, AFingerOnEitherHalfPushesThatWayWhilePlaying) {
    sceneGame_9* g = open();
    touchDown({100, 400});
    EXPECT_EQ(g->moveDir, 0);  // under the instruction
    touchUp({100, 400});
    tap({240, 243});
    frames(1);
    // The screen is 480 wide, so the halves meet at 240: 239 still pushes left, 240 already right.
    const struct {
        float x;
        int dir;
    } cases[] = {{100, 2}, {239, 2}, {240, 1}, {470, 1}};
    for (const auto& c : cases) {
        touchDown({c.x, 400});
        EXPECT_EQ(g->moveDir, c.dir) << "x " << c.x;
        touchUp({c.x, 400});
        EXPECT_EQ(g->moveDir, 0);
    }
    const float x0 = potX(g);
    touchDown({400, 400});
    frames(20);
    EXPECT_GT(potX(g), x0 + 5);
    touchUp({400, 400});
}

TEST_F(PlayTest, ATouchTheSystemCancelsStopsThePush) {
    sceneGame_9* g = start();
    touchDown({400, 400});
    ASSERT_EQ(g->moveDir, 1);
    director()->getTouchDispatcher()->touchCancelled(1, {400, 400});
    EXPECT_EQ(g->moveDir, 0);
    // Nothing slows the pot sideways, so an unchanged speed over ten frames shows that no push
    // goes on.
    const float vx = potBody(g)->GetLinearVelocity().x;
    frames(10);
    EXPECT_FLOAT_EQ(potBody(g)->GetLinearVelocity().x, vx);

    touchDown({44.5f, 755.5f});  // on the pause button, then taken away
    // Touching down selects the button without pausing yet; the cancel must drop the selection and
    // leave the round running.
    EXPECT_EQ(g->selectedButton, g->pauseButton);
    director()->getTouchDispatcher()->touchCancelled(1, {44.5f, 755.5f});
    EXPECT_EQ(g->selectedButton, nullptr);
    EXPECT_TRUE(g->gameRunning);
}

TEST_F(PlayTest, WhatEachPlatformDoesToAFallingPot) {
    struct Case {
        const char* what;
        int kind;
        float line;
        int angle;
        bool bounces;
        bool scrolls;
        int score;
        bool flight;
        bool lost;
    };
    const Case cases[] = {
        {"a low spring", normalSpring, 100, 0, true, false, 0, false, false},
        {"a spring in the first band", normalSpring, 200, 0, true, false, 10, false, false},
        {"a high spring", normalSpring, 400, 0, true, true, 0, false, false},
        {"a trap turned over", rotatingTrap, 200, 180, true, false, 0, false, false},
        {"a high trap turned over", rotatingTrap, 400, 180, true, true, 0, false, false},
        {"a turning trap", rotatingTrap, 200, 90, false, false, 0, false, false},
        {"a trap thorns up", rotatingTrap, 200, 0, false, false, 0, false, true},
        {"a trap turned full round", rotatingTrap, 200, 360, false, false, 0, false, true},
        {"a super spring", superSpring, 100, 0, false, true, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sceneGame_9* g = start();
        clearPlatforms(g);
        kavroPhysic* p = platformAt(g, c.kind, 240, c.line, c.angle);
        EXPECT_EQ(dropOnto(g, p), c.bounces);
        EXPECT_EQ(g->scrolling, c.scrolls);
        EXPECT_EQ(g->superFlight, c.flight);
        EXPECT_EQ(g->score, c.score);
        EXPECT_EQ(g->runLost, c.lost);
        EXPECT_EQ(g->gameRunning, !c.lost);
        if (c.bounces) {
            frames(2);
            // The landing swaps the tag for a short time: a normal spring goes from 601 to 701 and
            // back.
            EXPECT_EQ(p->getTag(), 700 + c.kind) << "the pressed picture shows";
            frames(12);
            EXPECT_EQ(p->getTag(), 600 + c.kind);
        }
    }
}

TEST_F(PlayTest, TheFirstBandGivesItsTenMetresOnce) {
    sceneGame_9* g = start();
    clearPlatforms(g);
    kavroPhysic* low = platformAt(g, normalSpring, 100, 200);
    kavroPhysic* other = platformAt(g, normalSpring, 340, 250);
    ASSERT_TRUE(dropOnto(g, low));
    EXPECT_EQ(g->score, 10);
    EXPECT_TRUE(showsLabel(g, "10 m"));
    frames(20);
    ASSERT_TRUE(dropOnto(g, other));
    EXPECT_EQ(g->score, 10);
}

TEST_F(PlayTest, AScrollMovesEverythingDownAndAddsARowOneSpacingAboveTheLast) {
    sceneGame_9* g = start();
    clearPlatforms(g);
    kavroPhysic* high = platformAt(g, normalSpring, 240, 400);
    kavroPhysic* top = platformAt(g, rotatingTrap, 100, 760, 90);  // the last row ends with a trap
    // A trap's centre is not its row line, so the spacing is measured between lines. The scroll
    // takes this line from 760 to 595, and the new row goes to 595 + 180 = 775.
    const float topLine = rowLineOf(top->getPositionY(), top->getTag());
    ASSERT_TRUE(dropOnto(g, high));
    ASSERT_TRUE(g->scrolling);
    const std::size_t before = g->platformList.size();
    frames(12);
    EXPECT_FALSE(g->scrolling);
    EXPECT_EQ(g->score, 10);
    EXPECT_TRUE(showsLabel(g, "10 m"));
    EXPECT_NEAR(rowLineOf(top->getPositionY(), top->getTag()), topLine - 165, 0.01);
    ASSERT_GT(g->platformList.size(), before);
    kavroPhysic* added = g->lastPlatform.get();
    EXPECT_NEAR(rowLineOf(added->getPositionY(), added->getTag()), topLine - 165 + kRowSpacing, 0.01);
    EXPECT_FALSE(top->loopStopped) << "traps turn again after the scroll";
}

TEST_F(PlayTest, ASuperFlightShakesThePotAndPaysForEveryPlatformLeavingTheBottom) {
    sceneGame_9* g = start();
    clearPlatforms(g);
    kavroPhysic* super = platformAt(g, superSpring, 240, 100);
    for (float line = 300; line <= 1000; line += 180) platformAt(g, normalSpring, 400, line);
    // A super spring gives no bounce, so dropOnto returns false; the flag tells this apart from a
    // miss.
    ASSERT_TRUE(dropOnto(g, super) == false && g->superFlight);
    EXPECT_TRUE(engine::AudioEngine::getInstance()->wasStarted("sound/sfxJumpingBaby_2.mp3"));
    // The landing frame made the first of the 71 flight steps.
    int removalFrames = g->score / 10;
    int created = 0;
    // Two steps are left out: the landing frame already made one, and the last is run on its own
    // below.
    for (int i = 0; i < sceneGame_9::kFlightFrames - 2; ++i) {
        const int scoreBefore = g->score;
        frames(1);
        EXPECT_GE(potY(g), 392 - 0.01f);
        EXPECT_LE(potY(g), 397 + 0.01f);
        // Counts frames, not platforms: a frame pays 10 m at most, even when several platforms
        // leave in it.
        if (g->score > scoreBefore) ++removalFrames;
        EXPECT_LE(g->score - scoreBefore, 10);
        created = g->platformsCreated;
    }
    EXPECT_GT(removalFrames, 3);
    EXPECT_EQ(g->score, 10 * removalFrames);
    EXPECT_TRUE(g->superFlight);
    frames(1);  // the end of the flight: 10 m more, a launch, no extra row
    EXPECT_FALSE(g->superFlight);
    EXPECT_EQ(g->score, 10 * removalFrames + 10);
    EXPECT_EQ(g->platformsCreated, created);
    // One frame of gravity has already worked on the launch: 22 - 33 / 60 = 21.45 m/s.
    EXPECT_NEAR(potBody(g)->GetLinearVelocity().y, 22 - 33.0 / 60, 0.6);
}

TEST_F(PlayTest, ThePotWrapsAroundAtTheEdges) {
    // The pot may stand exactly on -50 or 530; one point further it jumps by 580, so -51 becomes
    // 529 and 531 becomes -49.
    const struct {
        float x;
        float to;
    } cases[] = {{-51, 529}, {-50, -50}, {530, 530}, {531, -49}};
    for (const auto& c : cases) {
        sceneGame_9* g = start();
        clearPlatforms(g);
        placePot(g, c.x, 400, {0, 0});
        frames(1);
        EXPECT_NEAR(potX(g), c.to, 0.01) << "from " << c.x;
    }
}

TEST_F(PlayTest, FallingOutEndsTheRunOnceWithBestScoreCoinsAndOneReward) {
    record()[kBestHeight] = 40;
    sceneGame_9* g = start();
    clearPlatforms(g);
    // 1210 passes the first tier and not the second, and pays 1210 x 0.0188 = 22.7, cut to 22
    // coins.
    g->score = 1210;
    placePot(g, 240, -140, {0, -10});
    frames(3);
    EXPECT_TRUE(g->gameEnded);
    EXPECT_TRUE(g->runLost);
    EXPECT_EQ(soundCount("sound/sfxBabyJumpingJatuh.mp3"), 1);
    EXPECT_EQ(record()[kBestHeight], 1210);
    EXPECT_EQ(record()[recordSlot::coins], 100 + static_cast<int>(1210 * 0.0188f));
    EXPECT_EQ(record()[recordSlot::needFun], 100);
    EXPECT_EQ(record()[16718], 1);
    EXPECT_EQ(record()[16719], 0);
    EXPECT_EQ(record()[recordSlot::playerExp], experienceFor(1210));
    EXPECT_TRUE(showsLabel(g, "Huwaaaa, Pomelin is falling!!"));
    frames(60);
    EXPECT_EQ(record()[recordSlot::playerExp], experienceFor(1210));
}

TEST_F(PlayTest, TwoThornsInOneStepHurtOnceEndOnceAndPayOnce) {
    sceneGame_9* g = start();
    clearPlatforms(g);
    g->score = 300;
    // Two traps under the pot, both thorns up: the pot touches both in the same step.
    kavroPhysic* left = platformAt(g, rotatingTrap, 200, 200, 0);
    kavroPhysic* right = platformAt(g, rotatingTrap, 282, 200, 0);
    kavroPhysic* spring = platformAt(g, normalSpring, 240, 100);  // under them, in the pot's way down
    // 241 is halfway between the traps at 200 and 282, so the pot comes down on both at once.
    placePot(g, 241, left->getPositionY() + 15 + 33.5f + 8, {0, -5});
    frames(10);
    ASSERT_TRUE(g->runLost);
    EXPECT_EQ(soundCount("sound/sfxJumpingBabyDuri.mp3"), 1);
    EXPECT_EQ(g->pot->numberOfRunningActions(), 1u);
    EXPECT_EQ(g->petFigure->numberOfRunningActions() >= 1, true);
    seconds(3);
    EXPECT_TRUE(g->gameEnded);
    EXPECT_TRUE(showsLabel(g, "Ouch, That's Hurt!! "));
    EXPECT_EQ(record()[recordSlot::playerExp], experienceFor(300));
    EXPECT_EQ(g->score, 300) << "nothing scores after the hit";
    EXPECT_EQ(spring->getTag(), 601) << "no bounce on the way down";
    (void)right;
}

TEST_F(PlayTest, PauseDuringTheThornFallHoldsItAndTheRunStillEndsOnce) {
    sceneGame_9* g = start();
    clearPlatforms(g);
    kavroPhysic* trap = platformAt(g, rotatingTrap, 240, 200, 0);
    dropOnto(g, trap);
    ASSERT_TRUE(g->runLost);
    director()->getKeypadDispatcher()->dispatchBackClicked();  // pause
    // Longer than the three seconds that finish the fall after the resume, so a fall that went on
    // during the pause would show.
    seconds(5);
    EXPECT_FALSE(g->gameEnded);
    director()->getKeypadDispatcher()->dispatchBackClicked();  // resume: the fall goes on
    // Resuming lets the fall run on but not the play, as the run is already lost.
    EXPECT_FALSE(g->gameRunning);
    seconds(3);
    EXPECT_TRUE(g->gameEnded);
    EXPECT_EQ(record()[recordSlot::playerExp], 1);  // getExp(0) gives its one point, once
}

TEST_F(PlayTest, PauseStopsTrapsAndCloudsAndResumeRestartsThem) {
    sceneGame_9* g = start();
    clearPlatforms(g);
    g->addPlatform({240, 300}, rotatingTrap);
    kavroPhysic* trap = g->lastPlatform.get();
    // Without its wait the trap turns at once, so the pause has a movement to stop.
    trap->waitTicks = 0;
    frames(3);
    tap({44.5f, 755.5f});  // the pause button
    ASSERT_NE(g->resumeButton, nullptr);
    const int angle = trap->angle;
    engine::Node* cloud = g->gameScreen->getChildByTag(900);
    ASSERT_NE(cloud, nullptr);
    const float cloudX = cloud->getPositionX();
    frames(30);
    EXPECT_EQ(trap->angle, angle);
    EXPECT_FLOAT_EQ(cloud->getPositionX(), cloudX);
    tap({240, 488});  // resume
    EXPECT_TRUE(g->gameRunning);
    frames(5);
    EXPECT_NE(trap->angle, angle);
    EXPECT_GT(cloud->getPositionX(), cloudX);
}

TEST_F(PlayTest, ATrapThatStartsUpsideDownShowsItsThornsDown) {
    for (long s : {1L, 2L, 3L, 4L, 5L, 6L}) {
        srand48(s);
        sceneGame_9* g = start();
        // Added without platformAt, which would set the angle itself and hide the one the game
        // gives the trap.
        g->addPlatform({240, 300}, rotatingTrap);
        kavroPhysic* trap = g->lastPlatform.get();
        EXPECT_FLOAT_EQ(trap->getRotation(), static_cast<float>(trap->angle)) << "seed " << s;
        // Box2D measures in radians counter-clockwise, the node in degrees clockwise, hence the
        // minus: a trap at 180 has its body at about -3.14.
        EXPECT_NEAR(-trap->getB2Body()->GetAngle() * 180 / 3.14159265f, trap->angle, 0.01);
    }
}

}  // namespace
