// Blinking, the eye pictures and their squash, and the lids of a sleepy pet.

#include "FaceFixture.h"

using namespace face_test;

namespace {

/// Steps the frames one by one and records those in which the eyes closed for a blink.
std::vector<int> blinkFrames(HelloWorld* room, int frameCount) {
    std::vector<int> closed;
    // Starting from the present state keeps a blink already under way from being counted as a new
    // one.
    bool wasClosed = room->petFace().getState().eyeState == 980;
    for (int i = 0; i < frameCount; ++i) {
        engine::Director::getInstance()->stepFrame();
        const bool isClosed = room->petFace().getState().eyeState == 980;
        // Only the change from open to closed is recorded: eyes closed in frames 300 and 301 would
        // add just 300.
        if (isClosed && !wasClosed) closed.push_back(i);
        wasClosed = isClosed;
    }
    return closed;
}

}  // namespace

TEST_F(FaceTest, AnIdlePetBlinksEveryFourToNineSecondsForOneFrame) {
    enterRoom();
    ASSERT_NE(room, nullptr);
    // At 60 frames a second this is 40 s. With pauses of at most 9 s, four blinks fit (4 * 9 =
    // 36); with pauses of 4 s there are ten, and one more is allowed when the first comes early.
    const std::vector<int> closed = blinkFrames(room, 40 * 60);
    ASSERT_GE(closed.size(), 4u);
    ASSERT_LE(closed.size(), 11u);
    for (std::size_t i = 1; i < closed.size(); ++i) {
        const int gap = closed[i] - closed[i - 1];
        // The gap is counted in frames: 4 s less one frame is 239, and 9 s plus three frames is
        // 543, which leaves room for rounding to whole frames and for the blink itself.
        EXPECT_GE(gap, 4 * 60 - 1);
        EXPECT_LE(gap, 9 * 60 + 3);
    }
    // Every closing is over at once, with the open eyes of the worn colour back.
    seconds(0.1f);
    EXPECT_EQ(room->petFace().getState().eyeState, 1);
    EXPECT_EQ(image(room->petFace().getParts().leftEye), "basic/eyes_1_1.png");
    EXPECT_EQ(room->petFace().getParts().leftEyeBase->getOpacity(), 255);
}

TEST_F(FaceTest, BlinkingWaitsWhileTheFingerIsFollowedAndResumesAfterIt) {
    enterRoom();
    room->eyesFollowMouse({300, 500});
    EXPECT_TRUE(room->petFace().getState().eyesFollowing);
    // Twelve seconds exceed the longest pause of nine, so finding no blink cannot be luck.
    EXPECT_TRUE(blinkFrames(room, 12 * 60).empty());
    room->petFace().stopFollowing();  // the touch ended
    // For the same reason ten seconds must contain at least one blink once blinking has resumed.
    EXPECT_FALSE(blinkFrames(room, 10 * 60).empty());
}

TEST_F(FaceTest, NoBlinkWhileAsleepOrShowingAnExpression) {
    enterRoom();
    room->petFace().setExpression(3);
    EXPECT_TRUE(blinkFrames(room, 10 * 60).empty());
    // The expression is cleared before the pet falls asleep, so that sleep alone has to hold back
    // the blink in the second half.
    room->petFace().setExpression(0);
    record()[recordSlot::sleepState] = 1;
    EXPECT_TRUE(blinkFrames(room, 10 * 60).empty());
}

TEST_F(FaceTest, SpecialEyesSwapTheirPictureWhenTheSquashEnds) {
    // The base is the part behind the iris. It is hidden for an eye with a special picture; type 3
    // changes only the right eye, so the left one keeps its base and its usual iris.
    struct Case {
        int type;
        const char* left;
        const char* right;
        bool leftBase, rightBase;
    };
    // Type 7, the closed eyes, stands last because the checks after the loop open the eyes from
    // the state it leaves.
    const Case cases[] = {
        {2, "basic/eyes_2_1.png", "basic/eyes_2_1.png", false, false},
        {3, "basic/eyes_1_1.png", "basic/eyes_3_1.png", true, false},
        {4, "basic/eyes_4_1.png", "basic/eyes_4_1.png", false, false},
        {5, "basic/eyes_5_1.png", "basic/eyes_5_1.png", false, false},
        {8, "basic/eyes_8_1.png", "basic/eyes_8_1.png", false, false},
        {9, "basic/eyes_9_1.png", "basic/eyes_9_1.png", false, false},
        {7, "basic/eyes_7_1.png", "basic/eyes_7_1.png", false, false},
    };
    enterRoom();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        room->expressPomel(0);
        seconds(0.2f);
        // This has to follow expressPomel(0), which brings the expression back to 0 and with it
        // the blinking.
        room->petFace().setExpression(-1);  // keep blinking out of the way
        room->funcChangeEyes(c.type);
        // The state changes with the call, while the pictures are checked only after 0.1 s, when
        // the squash is over.
        EXPECT_EQ(room->petFace().getState().eyeState, c.type);
        seconds(0.1f);
        EXPECT_EQ(image(room->petFace().getParts().leftEye), c.left);
        EXPECT_EQ(image(room->petFace().getParts().rightEye), c.right);
        EXPECT_TRUE(room->petFace().getParts().rightEye->isFlipX());
        EXPECT_FALSE(room->petFace().getParts().leftEye->isFlipX());
        EXPECT_EQ(room->petFace().getParts().leftEyeBase->isVisible(), c.leftBase);
        EXPECT_EQ(room->petFace().getParts().rightEyeBase->isVisible(), c.rightBase);
        EXPECT_FLOAT_EQ(room->petFace().getParts().leftEye->getScaleY(), 1.0f);
        EXPECT_EQ(room->petFace().getParts().leftEye->getAnchorPoint(), engine::Vec2(0.5f, 0));
    }
    // Opening again from closed eyes shows the bases at once.
    room->funcChangeEyes(1);
    // No time passes between the request and these checks, so the bases must not wait for a
    // squash.
    EXPECT_TRUE(room->petFace().getParts().leftEyeBase->isVisible());
    EXPECT_EQ(image(room->petFace().getParts().leftEyeBase), "basic/eyes_1_0.png");
    EXPECT_EQ(image(room->petFace().getParts().leftEye), "basic/eyes_1_1.png");
}

TEST_F(FaceTest, OpeningOpenEyesChangesNothingUnlessARebuildIsForced) {
    enterRoom();
    seconds(0.2f);
    room->petFace().setExpression(-1);
    // Keeping the pointer lets the test tell eyes left alone from eyes rebuilt with the same
    // picture.
    engine::Sprite* iris = room->petFace().getParts().leftEye;
    room->funcChangeEyes(1);
    EXPECT_EQ(room->petFace().getParts().leftEye.get(), iris);
    EXPECT_FLOAT_EQ(room->petFace().getParts().leftEye->getScaleY(), 1.0f);

    room->petFace().forgetEyeState();  // what a potion leaves
    // With the remembered state gone, the same request counts as a change, and new sprites replace
    // the old ones.
    room->funcChangeEyes(1);
    EXPECT_NE(room->petFace().getParts().leftEye.get(), iris);
    EXPECT_EQ(room->petFace().getState().eyeState, 1);
    frames(1);
    EXPECT_LT(room->petFace().getParts().leftEye->getScaleY(), 1.0f);  // the opening squash plays
    seconds(0.1f);
    EXPECT_FLOAT_EQ(room->petFace().getParts().leftEye->getScaleY(), 1.0f);
}

TEST_F(FaceTest, ASleepyPetKeepsItsEyesOpenUnderLids) {
    enterRoom();
    record()[recordSlot::needEnergy] = 20;
    // The request for eyes 2 is turned into open eyes with lids, so the state reads 1.
    room->funcChangeEyes(2);
    EXPECT_EQ(room->petFace().getState().eyeState, 1);
    ASSERT_NE(room->petFace().getParts().leftSleepyEye, nullptr);
    ASSERT_NE(room->petFace().getParts().rightSleepyEye, nullptr);
    EXPECT_EQ(image(room->petFace().getParts().leftSleepyEye), "basic/eyes_6_1.png");
    EXPECT_TRUE(room->petFace().getParts().rightSleepyEye->isFlipX());
    EXPECT_EQ(room->petFace().getParts().leftSleepyEye->getPosition(), engine::Vec2(-30, 70.5f));
    EXPECT_EQ(room->petFace().getParts().leftSleepyEye->getZOrder(), 60);

    record()[recordSlot::needHealth] = 10;  // and sick
    // The lids take their picture from the needs during this call: low energy gives eyes_6_1, and
    // low health on top of it eyes_6_12.
    room->funcChangeEyes(1);
    EXPECT_EQ(image(room->petFace().getParts().leftSleepyEye), "basic/eyes_6_12.png");
    EXPECT_EQ(image(room->petFace().getParts().rightSleepyEye), "basic/eyes_6_12.png");

    // Closing the eyes to sleep is the one request a sleepy pet follows; the lids fade.
    room->funcChangeEyes(7);
    EXPECT_EQ(room->petFace().getState().eyeState, 7);
    // The lids still exist here and are merely transparent, whereas a rested pet loses them
    // altogether, as the null checks below show.
    EXPECT_EQ(room->petFace().getParts().leftSleepyEye->getOpacity(), 0);

    // Rested again, the lids go.
    record()[recordSlot::needEnergy] = 100;
    room->funcChangeEyes(1);
    EXPECT_EQ(room->petFace().getParts().leftSleepyEye, nullptr);
    EXPECT_EQ(room->petFace().getParts().rightSleepyEye, nullptr);
}
