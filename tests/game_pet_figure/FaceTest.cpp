/*
 * Checks the face and limb animations of the pet figure by calling its methods and then stepping
 * the director's clock until the actions have run. Eye and mouth states swap sprites and pictures,
 * often through a short squash, so most tests wait about 0.2 s before they look at the result.
 * Blinking, looking and expressions act on the same eye sprites, and the tests pin down how they
 * give way to one another. Timings rest on 60 frames a second, and the blink test also needs the
 * random seed set right before the figure is made.
 */
#include "PetFigureFixture.h"

#include "game/services/Kavro.h"

namespace {

using engine::Sprite;
using engine::Vec2;

constexpr const char* kWorn = "basic/eyes_1_1.png";

/// Degrees folded into (-180, 180].
float folded(float degrees) {
    // fmod keeps the sign of its input, so both ends need folding: 354 becomes -6, -190 becomes
    // 170, and -180 becomes 180.
    float d = std::fmod(degrees, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

// The picture expected on each eye, and whether the base sprite behind it stays visible. The bases
// show just where the worn eye picture is used.
struct EyeCase {
    int state;
    const char* left;
    const char* right;
    bool leftBase, rightBase;
};

// States 0, 6 and 8 show the worn eyes with their bases, while state 3 is a wink that changes the
// right eye alone.
TEST_F(PetFigureTest, EveryEyeStateShowsItsPictures) {
    // clang-format off
    const EyeCase cases[] = {
        {2, "basic/eyes_2_1.png", "basic/eyes_2_1.png", false, false},
        {3, kWorn,                "basic/eyes_3_1.png", true,  false},
        {4, "basic/eyes_4_1.png", "basic/eyes_4_1.png", false, false},
        {5, "basic/eyes_5_1.png", "basic/eyes_5_1.png", false, false},
        {6, kWorn,                kWorn,                true,  true},
        {7, "basic/eyes_7_1.png", "basic/eyes_7_1.png", false, false},
        {0, kWorn,                kWorn,                true,  true},
        {8, kWorn,                kWorn,                true,  true},
    };
    // clang-format on
    for (const EyeCase& c : cases) {
        SCOPED_TRACE("eye state " + std::to_string(c.state));
        pomelin* pet = showFigure();
        // A new figure starts with a blink; this lets it finish before the eyes change.
        advance(0.1f);
        pet->funcChangeEyes(c.state);
        EXPECT_EQ(pet->eyeState, c.state);
        advance(0.2f);
        EXPECT_EQ(pet->eyeLeft->imagePath(), c.left);
        EXPECT_EQ(pet->eyeRight->imagePath(), c.right);
        EXPECT_EQ(pet->eyeBaseLeft->isVisible(), c.leftBase);
        EXPECT_EQ(pet->eyeBaseRight->isVisible(), c.rightBase);
        for (Sprite* eye : {pet->eyeBaseLeft.get(), pet->eyeBaseRight.get(), pet->eyeLeft.get(), pet->eyeRight.get()}) {
            if (!eye->isVisible()) continue;  // a hidden base may stay squashed
            EXPECT_FLOAT_EQ(eye->getAnchorPoint().y, 0);
            EXPECT_FLOAT_EQ(eye->getScaleY(), 1);
            // Both right sprites are mirrored copies of the left picture, and the flip has to
            // survive a change of picture.
            EXPECT_EQ(eye->isFlipX(), eye == pet->eyeRight.get() || eye == pet->eyeBaseRight.get());
        }
    }
}

TEST_F(PetFigureTest, BackToNormalEyesBringsTheWornEyesBack) {
    record[92] = 620;  // tinted worn eyes
    pomelin* pet = showFigure();
    engine::Color3B worn = pet->eyeLeft->getColor();
    // Were the worn eyes white, the comparison after the change back could not tell a restored
    // tint from a lost one.
    ASSERT_NE(worn, engine::colors::white);
    std::size_t children = pet->head->getChildrenCount();
    pet->funcChangeEyes(5);
    advance(0.2f);
    ASSERT_EQ(pet->eyeLeft->getColor(), engine::colors::white);
    pet->funcChangeEyes(1);
    advance(0.2f);
    EXPECT_EQ(pet->head->getChildrenCount(), children);  // the closed eyes were replaced
    // The sprites are read from the pet again here, since the change of state puts new ones in
    // place of the old. The new ones must take over parent, order, position and tint.
    for (Sprite* eye : {pet->eyeLeft.get(), pet->eyeRight.get()}) {
        EXPECT_EQ(eye->getParent(), pet->head.get());
        EXPECT_EQ(eye->imagePath(), kWorn);
        EXPECT_EQ(eye->getColor(), worn);
        EXPECT_EQ(eye->getZOrder(), 59);
        EXPECT_FLOAT_EQ(eye->getPositionY(), 24);
    }
    EXPECT_FLOAT_EQ(pet->eyeLeft->getPositionX(), -29);
    EXPECT_TRUE(pet->eyeRight->isFlipX());
    EXPECT_TRUE(pet->eyeBaseLeft->isVisible() && pet->eyeBaseRight->isVisible());
    EXPECT_EQ(pet->eyeBaseRight->imagePath(), "basic/eyes_1_0.png");
}

TEST_F(PetFigureTest, TheCurrentEyeOrMouthStateChangesNothing) {
    pomelin* pet = showFigure();
    advance(0.1f);
    // A fresh figure has eye state 1 and mouth state 0, so both calls ask for what is already
    // there and must start no action.
    pet->funcChangeEyes(1);
    pet->funcChangeMouth(0);
    EXPECT_EQ(pet->eyeLeft->numberOfRunningActions() + pet->mouth->numberOfRunningActions(), 0u);
    pet->funcChangeMouth(3);
    advance(0.2f);
    pet->funcChangeMouth(3);
    EXPECT_EQ(pet->mouth->numberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(pet->mouth->getScaleY(), 1);
    pet->funcChangeEyes(4);
    advance(0.2f);
    pet->funcChangeEyes(4);
    EXPECT_EQ(pet->eyeLeft->numberOfRunningActions(), 0u);
}

// The expected mouth and brow pictures, and how the change happens: at once, or through an action.
struct MouthCase {
    int state;
    const char* mouth;
    const char* brow;
    bool squashedAtOnce;  // a new picture opening from a squashed mouth
    bool animates;
};

// State 9 alone changes the brows, and state 10 falls back to the first mouth picture. States 4, 7
// and 10 switch without an action, while 1 and 9 animate but are not expected to start squashed.
TEST_F(PetFigureTest, EveryMouthStateShowsItsPicture) {
    // clang-format off
    const MouthCase cases[] = {
        {1,  "basic/mouth_1.png", "basic/eyebrow.png",   false, true},
        {2,  "basic/mouth_2.png", "basic/eyebrow.png",   true,  true},
        {3,  "basic/mouth_3.png", "basic/eyebrow.png",   true,  true},
        {4,  "basic/mouth_4.png", "basic/eyebrow.png",   false, false},
        {5,  "basic/mouth_5.png", "basic/eyebrow.png",   true,  true},
        {6,  "basic/mouth_6.png", "basic/eyebrow.png",   true,  true},
        {7,  "basic/mouth_7.png", "basic/eyebrow.png",   false, false},
        {8,  "basic/mouth_8.png", "basic/eyebrow.png",   true,  true},
        {9,  "basic/mouth_9.png", "basic/eyebrow_2.png", false, true},
        {10, "basic/mouth_1.png", "basic/eyebrow.png",   false, false},
    };
    // clang-format on
    for (const MouthCase& c : cases) {
        SCOPED_TRACE("mouth state " + std::to_string(c.state));
        pomelin* pet = showFigure();
        pet->funcChangeMouth(c.state);
        EXPECT_EQ(pet->mouthState, c.state);
        // Counted before a frame runs, while the action started by the call is still on the mouth.
        EXPECT_EQ(pet->mouth->numberOfRunningActions(), c.animates ? 1u : 0u);
        if (c.squashedAtOnce) {
            EXPECT_FLOAT_EQ(pet->mouth->getScaleY(), 0.2f);
        }
        advance(0.2f);
        EXPECT_EQ(pet->mouth->imagePath(), c.mouth);
        EXPECT_FLOAT_EQ(pet->mouth->getScaleX(), 1);
        EXPECT_FLOAT_EQ(pet->mouth->getScaleY(), 1);
        EXPECT_EQ(pet->browLeft->imagePath(), c.brow);
        EXPECT_EQ(pet->browRight->imagePath(), c.brow);
        EXPECT_FALSE(pet->browLeft->isFlipX());
        EXPECT_TRUE(pet->browRight->isFlipX());
    }
}

// State 9 put other brows in place, so going back to state 1 has to restore their picture and keep
// the right one mirrored.
TEST_F(PetFigureTest, NormalMouthAfterTheCryingOneRestoresTheBrows) {
    pomelin* pet = showFigure();
    pet->funcChangeMouth(9);
    advance(0.2f);
    pet->funcChangeMouth(1);
    advance(0.2f);
    EXPECT_EQ(pet->mouth->imagePath(), "basic/mouth_1.png");
    EXPECT_EQ(pet->browRight->imagePath(), "basic/eyebrow.png");
    EXPECT_TRUE(pet->browRight->isFlipX());
}

TEST_F(PetFigureTest, BlinksCloseTheEyesBrieflyAtTheDrawnIntervals) {
    // Each blink draws the wait before the next: 0.018 s closed, then n / 100 s open.
    srand48(42);
    std::vector<double> expected{0};
    // A draw of 500 puts the next closing 0.018 + 5 = 5.018 s after the last; the waits run from 4
    // to 9 s.
    for (int i = 0; i < 8; ++i) expected.push_back(expected.back() + 0.018 + Kavro::randomKavro(400, 900) / 100.0);

    // The same seed makes the pet draw the same numbers as the list above. This holds only while
    // nothing else takes a random number in between, so a new draw while the figure is created or
    // blinking would break the test.
    srand48(42);
    pomelin* pet = pomelin::createPomelin();  // the first blink closes the eyes at once
    EXPECT_FLOAT_EQ(pet->eyeLeft->getScaleY(), 0.2f);
    EXPECT_FLOAT_EQ(pet->eyeBaseRight->getScaleY(), 0.2f);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(pet);
    engine::Director::getInstance()->runWithScene(scene);

    std::vector<double> closings{0};
    int closedFrames = 0, longestClosed = 0;
    // The first closing is already in the list and the eyes are shut at this point, so the loop
    // must not count it again.
    bool closed = true;
    auto* director = engine::Director::getInstance();
    director->stepFrame();  // the scene switch; its clock starts here
    double start = director->getTotalTime() - 1.0 / 60;
    while (director->getTotalTime() - start < expected.back() + 0.1) {
        director->stepFrame();
        // The threshold lies between the squashed scale of 0.2 and the open scale of 1, so frames
        // in between are still sorted one way or the other.
        bool nowClosed = pet->eyeLeft->getScaleY() < 0.5f;
        EXPECT_EQ(pet->eyeRight->getScaleY() < 0.5f, nowClosed);
        // A blink is counted where open turns to closed, so one that stays shut for two frames
        // counts once.
        if (nowClosed && !closed) closings.push_back(director->getTotalTime() - start);
        closedFrames = nowClosed ? closedFrames + 1 : 0;
        longestClosed = std::max(longestClosed, closedFrames);
        closed = nowClosed;
    }
    // The count must match before the lists are compared index by index. Gaps are compared instead
    // of absolute times so that small delays do not add up over the eight waits.
    ASSERT_EQ(closings.size(), expected.size());
    // Each wait may end up to a frame late, as any action does on a 60 Hz clock.
    for (std::size_t i = 1; i < closings.size(); ++i)
        EXPECT_NEAR(closings[i] - closings[i - 1], expected[i] - expected[i - 1], 2.5 / 60) << "blink " << i;
    EXPECT_LE(longestClosed, 2);  // 0.018 s is two frames at most
}

TEST_F(PetFigureTest, NoBlinkSquashesTheEyesOutsideTheNormalState) {
    pomelin* pet = showFigure();
    advance(0.1f);
    pet->funcChangeEyes(3);
    advance(0.2f);
    float smallest = 1;
    // 1200 frames are 20 s, longer than two of the longest waits together (2 x 9.018 s), so a
    // blink that still ran would show up.
    for (int frame = 0; frame < 60 * 20; ++frame) {
        engine::Director::getInstance()->stepFrame();
        // The right base is left out because the wink hides it, and a hidden base may stay
        // squashed.
        for (Sprite* eye : {pet->eyeLeft.get(), pet->eyeRight.get(), pet->eyeBaseLeft.get()})
            smallest = std::min(smallest, eye->getScaleY());
    }
    EXPECT_FLOAT_EQ(smallest, 1);
    EXPECT_EQ(pet->eyeLeft->imagePath(), kWorn);  // the wink keeps the left eye open
}

// Where both eyes must come to rest for a direction, with the scale they share.
struct LookCase {
    int direction;
    Vec2 left, right;
    float scale;
};

// The places are fixed and not added to the last one: one figure goes through all directions in
// turn and still lands on them. From the rest places at x -29 and 29, y 24, direction 5 moves both
// eyes by 6 in x and y. Looking up or down also shrinks them to 0.9, and unknown directions mean
// the centre.
TEST_F(PetFigureTest, LookingMovesBothEyesToTheirPlaces) {
    // clang-format off
    const LookCase cases[] = {
        {1, {-35, 24}, {23, 24}, 1.0f},
        {2, {-23, 24}, {35, 24}, 1.0f},
        {3, {-29, 34}, {29, 34}, 0.9f},
        {4, {-29, 18}, {29, 18}, 0.9f},
        {5, {-23, 30}, {35, 30}, 0.9f},
        {0, {-29, 24}, {29, 24}, 1.0f},
        {9, {-29, 24}, {29, 24}, 1.0f},
    };
    // clang-format on
    pomelin* pet = showFigure();
    advance(0.1f);
    for (const LookCase& c : cases) {
        SCOPED_TRACE("direction " + std::to_string(c.direction));
        pet->lookWay(c.direction);
        EXPECT_EQ(pet->lookDirection, c.direction);
        // Directions 0 and 9 share the same places, yet the move from one to the other still
        // starts an action, because it is the direction that is compared and not the position.
        EXPECT_NE(pet->eyeLeft->getActionByTag(125), nullptr);
        EXPECT_NE(pet->eyeRight->getActionByTag(124), nullptr);
        advance(0.15f);
        EXPECT_EQ(pet->eyeLeft->numberOfRunningActions(), 0u);
        EXPECT_FLOAT_EQ(pet->eyeLeft->getPositionX(), c.left.x);
        EXPECT_FLOAT_EQ(pet->eyeLeft->getPositionY(), c.left.y);
        EXPECT_FLOAT_EQ(pet->eyeRight->getPositionX(), c.right.x);
        EXPECT_FLOAT_EQ(pet->eyeRight->getPositionY(), c.right.y);
        EXPECT_FLOAT_EQ(pet->eyeLeft->getScaleX(), c.scale);
        EXPECT_FLOAT_EQ(pet->eyeRight->getScaleY(), c.scale);
    }
}

// A repeated direction is ignored both during the move, where the count stays at one action, and
// after it has ended, where none is started.
TEST_F(PetFigureTest, LookingTheSameWayTwiceMovesOnce) {
    pomelin* pet = showFigure();
    pet->lookWay(3);
    advance(0.05f);
    pet->lookWay(3);
    EXPECT_EQ(pet->eyeLeft->numberOfRunningActions(), 1u);
    advance(0.2f);
    pet->lookWay(3);
    EXPECT_EQ(pet->eyeLeft->numberOfRunningActions(), 0u);
    pet->privateLookWay(3);  // the private call always moves
    EXPECT_EQ(pet->eyeLeft->numberOfRunningActions(), 1u);
}

TEST_F(PetFigureTest, AnExpressionLastsTwoSecondsThenTheFaceAndLookComeBack) {
    pomelin* pet = showFigure();
    pet->lookWay(2);
    advance(0.2f);
    pet->makeExpression(1);
    EXPECT_FLOAT_EQ(pet->eyeLeft->getPositionX(), -29);  // recentred at once
    EXPECT_FLOAT_EQ(pet->eyeRight->getScaleX(), 1);
    // The expression is drawn at random, so only the range is checked. Neither range contains
    // state 1, which is why state 1 can later serve as the sign of the reset.
    EXPECT_GE(pet->eyeState, 2);
    EXPECT_LE(pet->eyeState, 5);
    EXPECT_GE(pet->mouthState, 3);
    EXPECT_LE(pet->mouthState, 7);
    advance(1.9f);
    EXPECT_NE(pet->eyeState, 1);
    // This makes 2.15 s in all, just past the reset at 2 s. The next 0.2 s let the eyes and mouth
    // finish changing back before their pictures are read.
    advance(0.25f);
    EXPECT_EQ(pet->eyeState, 1);
    EXPECT_EQ(pet->mouthState, 1);
    advance(0.2f);
    EXPECT_EQ(pet->mouth->imagePath(), "basic/mouth_1.png");
    EXPECT_EQ(pet->eyeRight->imagePath(), kWorn);
    // The expression centred the eyes without forgetting the direction, so the reset can move them
    // from -29 back to -23.
    EXPECT_FLOAT_EQ(pet->eyeLeft->getPositionX(), -23);  // still looking right
    EXPECT_FLOAT_EQ(pet->eyeRight->getPositionX(), 35);
    advance(3);
    EXPECT_EQ(pet->mouthState, 1);  // the reset ran once
}

TEST_F(PetFigureTest, ANewExpressionRearmsTheReset) {
    pomelin* pet = showFigure();
    pet->makeExpression(1);
    advance(1.5f);
    pet->makeExpression(1);
    // The first reset would have come at 2 s. The face still being changed at 2.5 s shows that the
    // second call put off the reset instead of adding another.
    advance(1.0f);  // 2.5 s after the first
    EXPECT_NE(pet->mouthState, 1);
    advance(1.15f);  // 2.15 s after the second
    EXPECT_EQ(pet->mouthState, 1);
    EXPECT_EQ(pet->eyeState, 1);
}

TEST_F(PetFigureTest, OtherExpressionKindsOnlyRecentreTheEyes) {
    pomelin* pet = showFigure();
    pet->lookWay(4);
    advance(0.2f);
    pet->makeExpression(0);
    EXPECT_EQ(pet->eyeState, 1);
    EXPECT_EQ(pet->mouthState, 0);
    EXPECT_FLOAT_EQ(pet->eyeLeft->getPositionY(), 24);
    EXPECT_FLOAT_EQ(pet->eyeLeft->getScaleY(), 1);
    // Long enough for a reset to have run. Had one been armed, the eyes would have gone back down
    // to y 18 for direction 4.
    advance(2.5f);
    EXPECT_FLOAT_EQ(pet->eyeLeft->getPositionY(), 24);  // no reset moves them back
}

// The left and right parts swing in opposite directions, and each leg from one extreme to the
// other takes the given 1 s.
TEST_F(PetFigureTest, HandsAndFeetSwingBackAndForth) {
    pomelin* pet = showFigure({3, 4, 5, 6});
    pet->animatePomelin(1.0f);
    struct Swing {
        engine::Node* part;
        float first, second;
    };
    const Swing swings[] = {
        {pet->shoeLeft, 6, -6}, {pet->shoeRight, -6, 6}, {pet->handRight, -5, 5}, {pet->handLeft, 5, -5}};
    advance(1.0f);
    for (const Swing& s : swings) EXPECT_NEAR(folded(s.part->getRotation()), s.first, 0.3f);
    advance(1.0f);
    for (const Swing& s : swings) EXPECT_NEAR(folded(s.part->getRotation()), s.second, 0.3f);
    advance(1.0f);
    for (const Swing& s : swings) EXPECT_NEAR(folded(s.part->getRotation()), s.first, 0.3f);
    // Half a leg further on, a part going from 6 to -6 passes through 0.
    advance(0.5f);
    for (const Swing& s : swings) EXPECT_NEAR(folded(s.part->getRotation()), 0, 0.3f);  // half way back
}

}  // namespace
