// Washing: scrubbing counts the dirt clock down and leaves foam; the shower rinses the foam off and
// rewards only a pet that was scrubbed clean.

#include "RoomCareFixture.h"

using namespace room_care_test;

namespace {

class Bath : public RoomCareTest {
protected:
    void SetUp() override {
        RoomCareTest::SetUp();
        record()[recordSlot::currentRoom] = 47;
        record()[recordSlot::soapColour] = 205;
    }

    /// Opens the bathroom with the dirt clock at dirt (opening applies the clock, which evens out dirt).
    void openDirty(int dirt) {
        openRoom();
        record()[recordSlot::dirtClock] = dirt;
        room->isDirty();
    }

    /// Scrub steps at one spot on the pet.
    void scrub(int steps) {
        for (int i = 0; i < steps; ++i) room->scrubPomel(engine::Vec2(240, 300));
    }

    /// Holds the shower over the scrubbed spot until the foam list empties (or a bound is hit).
    void rinse() {
        room->careActions().aimShower(engine::Vec2(230, 400));
        for (int tick = 0; tick < 20 && !room->careActions().getFoamList().empty(); ++tick) room->loopShower(0.02f);
    }
};

}  // namespace

TEST_F(Bath, APetAtFiftyTakesFiftyOneScrubSteps) {
    openDirty(50);
    ASSERT_NE(stageChild(kTagDirt), nullptr);
    const int coins = record()[recordSlot::coins];
    scrub(50);
    EXPECT_EQ(record()[recordSlot::dirtClock], 0);
    EXPECT_NE(stageChild(kTagDirt), nullptr);
    EXPECT_EQ(record()[recordSlot::bathCount], 0);
    EXPECT_EQ(record()[recordSlot::coins], coins);

    scrub(1);
    EXPECT_LE(record()[recordSlot::dirtClock], -600);
    EXPECT_GE(record()[recordSlot::dirtClock], -800);
    EXPECT_EQ(record()[recordSlot::bathCount], 1);
    EXPECT_GE(record()[recordSlot::coins], coins + 2);
    EXPECT_LE(record()[recordSlot::coins], coins + 5);
    EXPECT_EQ(room->careActions().getFoamList().size(), 51u);
    scrub(1);  // a clean pet takes no more scrubbing
    EXPECT_EQ(room->careActions().getFoamList().size(), 51u);
    EXPECT_EQ(record()[recordSlot::bathCount], 1);
    EXPECT_EQ(soundCount("sound/sfxCoinFly.mp3"), 1);
    seconds(0.5f);
    EXPECT_EQ(stageChild(kTagDirt), nullptr);

    // The reward is on disk at once, with the clean dirt clock.
    const int saved = record()[recordSlot::coins];
    qwerty::sharedQwerty()->record[recordSlot::coins] = 0;
    qwerty::sharedQwerty()->loadData();
    EXPECT_EQ(record()[recordSlot::coins], saved);
    EXPECT_EQ(record()[recordSlot::bathCount], 1);
}

TEST_F(Bath, FeedingThenScrubbingFollowsTheDirtClock) {
    record()[104] = 1;
    record()[recordSlot::needFood] = 20;
    record()[recordSlot::dirtClock] = -20;
    openRoom();
    room->actionMilk(104);
    const int steps = record()[recordSlot::dirtClock] + 1;
    ASSERT_GE(steps, 31);
    ASSERT_LE(steps, 51);
    scrub(steps - 1);
    EXPECT_EQ(record()[recordSlot::dirtClock], 0);
    scrub(1);
    EXPECT_LT(record()[recordSlot::dirtClock], 0);
    EXPECT_EQ(record()[recordSlot::bathCount], 1);
}

TEST_F(Bath, ScrubbingLeavesFoamAndTintedBubbles) {
    openDirty(10);
    scrub(3);
    ASSERT_EQ(room->careActions().getFoamList().size(), 3u);
    for (engine::Sprite* foam : room->careActions().getFoamList()) {
        EXPECT_EQ(foam->getTag(), 100);
        EXPECT_EQ(foam->getPosition(), engine::Vec2(240, 300));
        EXPECT_GE(foam->getScale(), 0.4f);
        EXPECT_LE(foam->getScale(), 1.0f);
    }
    EXPECT_EQ(spritesShowing(room->stage, "misc/bubble.png"), 3);
    for (engine::Node* child : room->stage->getChildren())
        if (auto* s = dynamic_cast<engine::Sprite*>(child); s && s->imagePath() == "misc/bubble.png") {
            EXPECT_EQ(s->getColor(), qwerty::getColorOmi(3));
        }
    seconds(2.6f);
    EXPECT_EQ(spritesShowing(room->stage, "misc/bubble.png"), 0);
}

TEST_F(Bath, RinsingBeforeTheScrubbingIsDoneWashesFoamWithoutReward) {
    openDirty(20);
    scrub(5);
    const int coins = record()[recordSlot::coins];
    rinse();
    EXPECT_TRUE(room->careActions().getFoamList().empty());
    EXPECT_EQ(record()[recordSlot::coins], coins);
    EXPECT_EQ(soundCount("sound/sfxSparkleMandi.mp3"), 0);
    EXPECT_EQ(spritesShowing(room->stage, "misc/sparkle1.png"), 0);
    EXPECT_GT(spritesShowing(room->stage, "misc/water.png"), 0);
    seconds(1.1f);
    EXPECT_EQ(spritesShowing(room->stage, "misc/foam1.png") + spritesShowing(room->stage, "misc/foam2.png"), 0);
    EXPECT_EQ(record()[recordSlot::dirtClock], 15);  // still dirty
}

TEST_F(Bath, RinsingAScrubbedPetSparklesAndPays) {
    openDirty(2);
    scrub(3);
    ASSERT_LT(record()[recordSlot::dirtClock], 0);
    const int coins = record()[recordSlot::coins];
    rinse();
    EXPECT_TRUE(room->careActions().getFoamList().empty());
    EXPECT_EQ(soundCount("sound/sfxSparkleMandi.mp3"), 1);
    EXPECT_GE(record()[recordSlot::coins], coins + 1);
    EXPECT_LE(record()[recordSlot::coins], coins + 3);
    EXPECT_EQ(spritesShowing(room->stage, "misc/sparkle1.png"), 1);
    EXPECT_EQ(spritesShowing(room->stage, "misc/sparkle2.png"), 1);
    seconds(3.2f);
    EXPECT_EQ(spritesShowing(room->stage, "misc/sparkle1.png"), 0);
    EXPECT_EQ(spritesShowing(room->stage, "misc/sparkle2.png"), 0);

    // More showering with no foam left pays nothing more.
    rinse();
    room->loopShower(0.02f);
    EXPECT_EQ(soundCount("sound/sfxSparkleMandi.mp3"), 1);
}

TEST_F(Bath, TheShowerMissesFoamOutsideItsStream) {
    openDirty(2);
    scrub(3);
    room->careActions().aimShower(engine::Vec2(400, 400));  // far right of the pet
    for (int tick = 0; tick < 10; ++tick) room->loopShower(0.02f);
    EXPECT_EQ(room->careActions().getFoamList().size(), 3u);
    EXPECT_EQ(soundCount("sound/sfxSparkleMandi.mp3"), 0);
}
