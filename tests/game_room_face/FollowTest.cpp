// The eyes and the face following the finger.

#include "FaceFixture.h"

using namespace face_test;

namespace {

// One finger position and the pose it must lead to once the parts have settled. The iris positions
// are absolute; the lift is added to the resting height of the other parts, so a lift of 5 puts an
// eyebrow at 90 + 5 = 95.
struct Look {
    engine::Vec2 finger;
    engine::Vec2 left, right;
    float lift, irisScale, baseScale;
};

}  // namespace

TEST_F(FaceTest, TheEyesFollowTheFinger) {
    // Sideways, the eye on the finger's side moves further: far right, the right one goes 6 (29 to
    // 35) and the left one 4 (-29 to -25). Upwards, 75 above the neutral height of 368 gives a
    // lift of 2.5 and an iris raised by 7; the top gives the full 5 and 14. Downwards the limits
    // are smaller, -1.5 and 3.
    const Look looks[] = {
        {{240, 368}, {-29, 24}, {29, 24}, 0, 1, 1},                    // straight at the face
        {{280, 368}, {-27, 24}, {29 + 40 / 13.0f, 24}, 0, 1, 1},       // a little right
        {{200, 368}, {-29 - 40 / 13.0f, 24}, {27, 24}, 0, 1, 1},       // a little left
        {{470, 368}, {-25, 24}, {35, 24}, 0, 1, 1},                    // far right
        {{5, 368}, {-35, 24}, {25, 24}, 0, 1, 1},                      // far left
        {{240, 790}, {-29, 38}, {29, 38}, 5, 0.8f, 0.9f},              // top of the screen
        {{240, 443}, {-29, 31}, {29, 31}, 2.5f, 0.9f, 0.95f},          // half way up
        {{240, 293}, {-29, 22.5f}, {29, 22.5f}, -0.75f, 0.9f, 0.95f},  // half way down
        {{240, 100}, {-29, 21}, {29, 21}, -1.5f, 0.8f, 0.9f},          // far below
    };
    enterRoom();
    room->petFace().setExpression(-1);  // no blink in the way
    for (const Look& l : looks) {
        SCOPED_TRACE(testing::Message() << l.finger.x << "," << l.finger.y);
        room->eyesFollowMouse(l.finger);
        // A second lets every glide finish. The poses are not reset between looks, so each one
        // also tests the way from the previous pose.
        seconds(1.0f);
        EXPECT_TRUE(room->petFace().getState().eyesFollowing);
        EXPECT_NEAR(room->petFace().getParts().leftEye->getPositionX(), l.left.x, 1e-3);
        EXPECT_NEAR(room->petFace().getParts().leftEye->getPositionY(), l.left.y, 1e-3);
        EXPECT_NEAR(room->petFace().getParts().rightEye->getPositionX(), l.right.x, 1e-3);
        EXPECT_NEAR(room->petFace().getParts().rightEye->getPositionY(), l.right.y, 1e-3);
        EXPECT_NEAR(room->petFace().getParts().leftEye->getScaleY(), l.irisScale, 1e-4);
        EXPECT_NEAR(room->petFace().getState().eyeScale, l.irisScale, 1e-4);
        // The base is squeezed half as much as the iris: 0.9 against 0.8 at the limit, 0.95
        // against 0.9 half way.
        EXPECT_NEAR(room->petFace().getState().eyeBaseScale, l.baseScale, 1e-4);
        EXPECT_NEAR(room->petFace().getParts().leftEyeBase->getPositionY(), 26 + l.lift, 1e-3);
        EXPECT_NEAR(room->petFace().getParts().rightEyeBase->getScaleY(), l.baseScale, 1e-4);
        EXPECT_NEAR(room->petFace().getParts().leftEyebrow->getPositionY(), 90 + l.lift, 1e-3);
        EXPECT_NEAR(room->petFace().getParts().rightBlush->getPositionY(), 25 + l.lift, 1e-3);
        EXPECT_NEAR(room->petFace().getParts().mouth->getPositionY(), 13 + l.lift, 1e-3);
        // The mouth moves with the face but is not squeezed like the eyes.
        EXPECT_FLOAT_EQ(room->petFace().getParts().mouth->getScaleY(), 1.0f);
    }
}

TEST_F(FaceTest, AFaceShowingAnExpressionLooksStraightAhead) {
    enterRoom();
    room->funcChangeEyes(4);
    // This finger is both far right and high up, where open eyes would shift, rise and shrink;
    // with eyes 4 nothing may move.
    room->eyesFollowMouse({470, 790});
    seconds(1.0f);
    EXPECT_EQ(room->petFace().getParts().leftEye->getPosition(), engine::Vec2(-29, 24));
    EXPECT_FLOAT_EQ(room->petFace().getState().eyeScale, 1.0f);
    EXPECT_FLOAT_EQ(room->petFace().getParts().mouth->getPositionY(), 13);
}

TEST_F(FaceTest, ThePartsGlideToTheirPlace) {
    enterRoom();
    room->petFace().setExpression(-1);
    room->eyesFollowMouse({240, 790});  // the brows rise by 5 over 0.04 s
    // Of these two frames only the second moves the brow, by about 1/60 s out of 0.04 s. That is
    // roughly two fifths of the way, so the height lies strictly between 90 and 95.
    frames(2);                          // an action's first frame only starts its clock
    EXPECT_GT(room->petFace().getParts().leftEyebrow->getPositionY(), 90);
    EXPECT_LT(room->petFace().getParts().leftEyebrow->getPositionY(), 95);
    seconds(0.1f);
    EXPECT_NEAR(room->petFace().getParts().leftEyebrow->getPositionY(), 95, 1e-3);
}
