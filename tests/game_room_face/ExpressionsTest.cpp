// Timed expressions and their return to rest, and the gates of tickling.

#include "FaceFixture.h"

using namespace face_test;

namespace {
constexpr int kBlinkingEyes = 980;  // the eye state of a blink's closed frame
}  // namespace

TEST_F(FaceTest, TimedExpressionsReturnToRestAfterTwoSeconds) {
    struct Case {
        int type;
        int eyes, mouth;
    };
    // Expression 6 leaves the eyes at the open state 1 and changes only the mouth, so its eye
    // check cannot tell it from rest; the mouth check does.
    const Case cases[] = {{2, 2, 3}, {3, 3, 4}, {6, 1, 10}, {7, 9, 12}};
    enterRoom();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        room->expressPomel(c.type);
        EXPECT_EQ(room->petFace().getState().expression, c.type);
        EXPECT_EQ(room->petFace().getState().eyeState, c.eyes);
        EXPECT_EQ(room->petFace().getState().mouthState, c.mouth);
        // 1.9 s is just short of the two seconds and the following 0.2 s brings it to 2.1 s, so
        // the expression is seen both holding and ending.
        seconds(1.9f);
        EXPECT_EQ(room->petFace().getState().expression, c.type);
        seconds(0.2f);
        EXPECT_EQ(room->petFace().getState().expression, 0);
        // At rest the pet blinks at random moments, which may fall on this very frame.
        const int eyes = room->petFace().getState().eyeState;
        EXPECT_TRUE(eyes == 1 || eyes == kBlinkingEyes) << "the eyes at rest, got " << eyes;
        EXPECT_EQ(room->petFace().getState().mouthState, 1);
        // The state returns to rest before the eyebrows have finished changing; the extra 0.2 s
        // lets their picture and height settle, and the next case starts from a resting face.
        seconds(0.2f);
        EXPECT_EQ(image(room->petFace().getParts().leftEyebrow), "basic/eyebrow.png");
        EXPECT_FLOAT_EQ(room->petFace().getParts().leftEyebrow->getPositionY(), 90);
    }
}

TEST_F(FaceTest, RefusingFrownsWithLoweredEyebrows) {
    enterRoom();
    seconds(0.5f);
    room->expressPomel(7);
    seconds(0.5f);  // the eyebrows glide back only by the rest offset, which is 0
    EXPECT_EQ(image(room->petFace().getParts().leftEyebrow), "basic/eyebrow_4.png");
    EXPECT_EQ(image(room->petFace().getParts().rightEyebrow), "basic/eyebrow_4.png");
    // Both eyebrows use one picture, so the right one has to be mirrored.
    EXPECT_TRUE(room->petFace().getParts().rightEyebrow->isFlipX());
    // Together with the 0.5 s above this makes 2.5 s, past the end of the expression.
    seconds(2.0f);
    EXPECT_FLOAT_EQ(room->petFace().getParts().leftEyebrow->getPositionY(), 90);
    EXPECT_FLOAT_EQ(room->petFace().getParts().rightEyebrow->getPositionY(), 90);
}

TEST_F(FaceTest, StandingExpressionsHold) {
    enterRoom();
    room->expressPomel(5);  // drinking: the eyes change, the mouth stays
    const int mouthBefore = room->petFace().getState().mouthState;
    EXPECT_EQ(room->petFace().getState().eyeState, 8);
    EXPECT_EQ(room->petFace().getState().mouthState, mouthBefore);
    // Three seconds outlast the two after which a timed expression would have ended.
    seconds(3);
    EXPECT_EQ(room->petFace().getState().expression, 5);
    EXPECT_EQ(room->petFace().getState().eyeState, 8);

    record()[recordSlot::sleepState] = 1;
    room->expressPomel(4);
    EXPECT_EQ(room->petFace().getState().eyeState, 7);
    EXPECT_EQ(room->petFace().getState().mouthState, 8);
    seconds(3);
    EXPECT_EQ(room->petFace().getState().expression, 4);
}

TEST_F(FaceTest, AnExpressionEndingInTheDarkGoesBackToSleep) {
    enterRoom();
    room->expressPomel(2);
    record()[recordSlot::sleepState] = 1;  // the lamp went off meanwhile
    // The sleep state is looked at when the expression ends, not when it starts: expression 2
    // began awake, yet it gives way to the sleeping expression 4 instead of 0.
    seconds(2.1f);
    EXPECT_EQ(room->petFace().getState().expression, 4);
    EXPECT_EQ(room->petFace().getState().eyeState, 7);
}

TEST_F(FaceTest, ATickleDelightsThePetAndSendsAHeart) {
    for (int zone : {23, 24, 25}) {
        SCOPED_TRACE(zone);
        enterRoom();
        // The audio log is cleared after the room is entered, so the counts below cover the
        // tickles alone.
        engine::AudioEngine::resetInstance();
        room->ticklePomel(zone);
        EXPECT_EQ(soundCount("sound/sfxBabyNongolLove.mp3"), 1);
        EXPECT_TRUE(room->petFace().getState().tickleActive);
        EXPECT_EQ(room->petFace().getState().expression, 1);
        // The eyes and the mouth may come from a range, 2 to 5 and 3 to 7, so the test accepts any
        // value inside it.
        EXPECT_GE(room->petFace().getState().eyeState, 2);
        EXPECT_LE(room->petFace().getState().eyeState, 5);
        EXPECT_GE(room->petFace().getState().mouthState, 3);
        EXPECT_LE(room->petFace().getState().mouthState, 7);
        engine::Sprite* heart = nullptr;
        // The heart is found by its picture among the children of the stage.
        for (engine::Node* child : room->stage->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && image(sprite) == "basic/love.png") heart = sprite;
        }
        ASSERT_NE(heart, nullptr) << "the heart is on the stage";
        // This reference keeps the sprite alive after the stage drops it; without it, asking for
        // the parent further down could touch a released object.
        engine::RefPtr<engine::Sprite> heldHeart(heart);
        EXPECT_EQ(heart->getZOrder(), 90);

        // Within the two seconds a second tickle does nothing; afterwards the pet can be tickled again.
        seconds(1.5f);
        // At 1.5 s the heart has already left, but the pet is still laughing, so the love sound
        // stays at one.
        room->ticklePomel(zone);
        EXPECT_EQ(soundCount("sound/sfxBabyNongolLove.mp3"), 1);
        EXPECT_EQ(heldHeart->getParent(), nullptr) << "the heart is gone";
        // 1.5 + 0.6 = 2.1 s, just past the two seconds that block a new tickle.
        seconds(0.6f);
        EXPECT_FALSE(room->petFace().getState().tickleActive);
        EXPECT_EQ(room->petFace().getState().expression, 0);
        room->ticklePomel(zone);
        EXPECT_EQ(soundCount("sound/sfxBabyNongolLove.mp3"), 2);
        // Each zone gets a fresh scene, so the director is reset before the next enterRoom() runs
        // one.
        director()->reset();
    }
}

TEST_F(FaceTest, APetThatIsNotWellOrAwakeIsNotTickled) {
    struct Case {
        const char* why;
        int need;  // a need set low, or -1
        int sleepState;
        bool menuOpen;
    };
    const Case cases[] = {
        {"hungry", recordSlot::needFood, 0, false}, {"sleepy", recordSlot::needEnergy, 0, false},
        {"bored", recordSlot::needFun, 0, false},   {"asleep", -1, 1, false},
        {"lamp off, awake", -1, 2, false},          {"menu open", -1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        enterRoom();
        engine::AudioEngine::resetInstance();
        // Every need goes back to 100 and the pet is awake; then a single condition is spoiled, so
        // a refusal can come only from that one.
        healthyAwake();
        if (c.need >= 0) record()[c.need] = 10;
        record()[recordSlot::sleepState] = c.sleepState;
        room->overlayMode = c.menuOpen;
        // The expression is compared with its value just before the tickle, because the test asks
        // for no change rather than for a certain expression.
        const int expression = room->petFace().getState().expression;
        room->ticklePomel(25);
        EXPECT_EQ(soundCount("sound/sfxBabyNongolLove.mp3"), 0);
        EXPECT_FALSE(room->petFace().getState().tickleActive);
        EXPECT_EQ(room->petFace().getState().expression, expression);
        director()->reset();
        // The record is healed before the next room is built, since enterRoom() itself restores
        // the needs only after the first frame has run.
        healthyAwake();
    }
    // A sick pet still laughs.
    enterRoom();
    record()[recordSlot::needHealth] = 10;
    room->ticklePomel(23);
    EXPECT_TRUE(room->petFace().getState().tickleActive);
}
