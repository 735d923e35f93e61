// The mouth: the resting mouth follows the needs, the others show at once or after a squash.

#include "FaceFixture.h"

using namespace face_test;

// Asking for mouth 1 means asking for the resting mouth, and the needs decide which one is shown.
// The state then holds the chosen number, 9 for a bored pet and 11 for a hungry one, not the 1
// that was asked for.
TEST_F(FaceTest, TheRestingMouthFollowsTheNeeds) {
    struct Case {
        int food, fun;
        int mouth;
        const char* picture;
        const char* eyebrow;
    };
    const Case cases[] = {
        {100, 100, 1, "basic/mouth_1.png", "basic/eyebrow.png"},
        {100, 20, 9, "basic/mouth_9.png", "basic/eyebrow_2.png"},
        {20, 100, 11, "basic/mouth_11.png", "basic/eyebrow_2.png"},
        {20, 20, 11, "basic/mouth_11.png", "basic/eyebrow_2.png"},  // hunger comes first
    };
    enterRoom();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mouth);
        // The last two cases both end at mouth 11, so each case first leaves the resting mouth and
        // has to choose anew.
        room->funcChangeMouth(2);  // away from rest first
        record()[recordSlot::needFood] = c.food;
        record()[recordSlot::needFun] = c.fun;
        room->funcChangeMouth(1);
        EXPECT_EQ(room->petFace().getState().mouthState, c.mouth);
        seconds(0.1f);
        EXPECT_EQ(image(room->petFace().getParts().mouth), c.picture);
        EXPECT_EQ(image(room->petFace().getParts().leftEyebrow), c.eyebrow);
        EXPECT_EQ(image(room->petFace().getParts().rightEyebrow), c.eyebrow);
        EXPECT_TRUE(room->petFace().getParts().rightEyebrow->isFlipX());
        EXPECT_FALSE(room->petFace().getParts().leftEyebrow->isFlipX());
        EXPECT_FLOAT_EQ(room->petFace().getParts().mouth->getScaleY(), 1.0f);
    }
}

TEST_F(FaceTest, OtherMouthsShowTheirOwnPicture) {
    enterRoom();
    // Mouths 1, 9 and 11 are left out, as they are the resting ones that depend on the needs.
    for (int n : {2, 3, 4, 5, 6, 7, 8, 10, 12}) {
        SCOPED_TRACE(n);
        room->funcChangeMouth(n);
        EXPECT_EQ(room->petFace().getState().mouthState, n);
        EXPECT_EQ(image(room->petFace().getParts().mouth), "basic/mouth_" + std::to_string(n) + ".png");
        const bool atOnce = n == 4 || n == 7;
        // The scale is read before any frame runs: mouths 4 and 7 must already stand at full
        // height, while the others must have begun their squash.
        EXPECT_EQ(room->petFace().getParts().mouth->getScaleY() == 1.0f, atOnce);
        seconds(0.1f);
        EXPECT_FLOAT_EQ(room->petFace().getParts().mouth->getScaleY(), 1.0f);
    }
    // An unknown number only changes the state; the picture stays.
    room->funcChangeMouth(13);
    EXPECT_EQ(room->petFace().getState().mouthState, 13);
    // Mouth 12 was the last one shown by the loop, so its picture is the one that stays.
    EXPECT_EQ(image(room->petFace().getParts().mouth), "basic/mouth_12.png");
}

TEST_F(FaceTest, TheSameMouthAgainDoesNotRestartIt) {
    enterRoom();
    room->funcChangeMouth(6);
    seconds(0.1f);
    room->funcChangeMouth(6);
    // The first squash ended within the 0.1 s, so any action running now would have been started
    // by the repeated request.
    EXPECT_EQ(room->petFace().getParts().mouth->numberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(room->petFace().getParts().mouth->getScaleY(), 1.0f);
}

TEST_F(FaceTest, AMouthShownAtOnceIsNeverLeftFlattened) {
    enterRoom();
    room->funcChangeMouth(6);
    seconds(0.1f);
    room->funcChangeMouth(1);  // the squash towards the resting mouth starts
    // Two frames leave the squash under way, with the mouth partly flattened and the change of
    // picture possibly still to come.
    frames(2);
    room->funcChangeMouth(4);  // and is cut short
    seconds(0.1f);
    // The wait gives a squash that was not stopped time to put the resting picture over mouth 4,
    // which would show up here.
    EXPECT_EQ(image(room->petFace().getParts().mouth), "basic/mouth_4.png");
    EXPECT_FLOAT_EQ(room->petFace().getParts().mouth->getScaleY(), 1.0f);
}
