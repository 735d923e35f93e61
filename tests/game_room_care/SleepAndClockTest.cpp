// The bedroom lamp with a tired and a rested pet, and the refresh that follows the host's clock
// once a minute.

#include "RoomCareFixture.h"

using namespace room_care_test;

namespace {

// Lamp writes room 45 into the record once the base fixture is set up and before any test calls
// openRoom(), so the room is opened with that number already in place. Each test that cares about
// tiredness sets the energy need in the same gap.
class Lamp : public RoomCareTest {
protected:
    void SetUp() override {
        RoomCareTest::SetUp();
        record()[recordSlot::currentRoom] = 45;
    }
};

class MinuteRefresh : public RoomCareTest {};

}  // namespace

TEST_F(Lamp, ATiredPetSleepsInTheDarkAndWakesWithTheLight) {
    record()[recordSlot::needEnergy] = 50;
    openRoom();
    // The shade's opacity is read from the opened room and compared again after waking, so the
    // test checks a return to the same value.
    const std::uint8_t shadeBefore = room->shade->getOpacity();
    room->goSleep(true);
    EXPECT_EQ(record()[recordSlot::sleepState], 1);
    EXPECT_TRUE(soundLooped("sound/sfxTidur.mp3"));
    EXPECT_NE(room->careActions().getSleepSoundId(), 0u);
    EXPECT_EQ(room->petFace().getState().expression, 4);
    ASSERT_NE(stageChild(kTagDarkness), nullptr);
    EXPECT_EQ(stageChild(kTagDarkness)->getOpacity(), 127);
    EXPECT_EQ(stageChild(kTagDarkness)->getColor(), engine::colors::black);
    seconds(2.6f);
    EXPECT_EQ(room->shade->getOpacity(), 0);
    EXPECT_GE(spritesShowing(room->stage, "basic/zz.png"), 1);

    // The id is taken before waking, so the search below does not depend on what goSleep(false)
    // leaves in it.
    const unsigned sleepSound = room->careActions().getSleepSoundId();
    room->goSleep(false);
    EXPECT_EQ(record()[recordSlot::sleepState], 0);
    EXPECT_EQ(stageChild(kTagDarkness), nullptr);
    const auto& calls = engine::AudioEngine::getInstance()->calls();
    // The recorded audio calls are searched for a stop with this very id; stopping some other
    // effect would not pass.
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(),
                            [&](const engine::AudioCall& c) { return c.call == "stopEffect" && c.id == sleepSound; }));
    seconds(4.5f);  // the last zz has drifted away and no new one comes
    EXPECT_EQ(spritesShowing(room->stage, "basic/zz.png"), 0);
    EXPECT_EQ(room->shade->getOpacity(), shadeBefore);
}

TEST_F(Lamp, ARestedPetStaysAwakeInTheDark) {
    record()[recordSlot::needEnergy] = 95;
    openRoom();
    room->goSleep(true);
    // State 2 means dark but awake: energy 95 gives 2 where 50 gave 1. Both put up the darkness,
    // but only state 1 brings the looped sound and the zz.
    EXPECT_EQ(record()[recordSlot::sleepState], 2);
    EXPECT_NE(stageChild(kTagDarkness), nullptr);
    EXPECT_EQ(soundCount("sound/sfxTidur.mp3"), 0);
    seconds(3);
    EXPECT_EQ(spritesShowing(room->stage, "basic/zz.png"), 0);
    EXPECT_EQ(room->shade->getOpacity(), 0);

    room->goSleep(false);
    EXPECT_EQ(record()[recordSlot::sleepState], 0);
    EXPECT_EQ(stageChild(kTagDarkness), nullptr);
    seconds(0.3f);
    EXPECT_EQ(room->shade->getOpacity(), 255);
}

TEST_F(Lamp, TheLightOnAnAwakePetChangesNothing) {
    openRoom();
    // The light is switched on with no goSleep(true) before it, so waking must cope with a pet
    // that never slept.
    room->goSleep(false);
    EXPECT_EQ(record()[recordSlot::sleepState], 0);
    EXPECT_EQ(stageChild(kTagDarkness), nullptr);
    EXPECT_EQ(room->shade->getOpacity(), 255);
}

TEST_F(MinuteRefresh, TheNeedsFollowTheHostClockEachMinute) {
    openRoom();
    // Both signs must be missing at first, or finding them later would not show that the refresh
    // put them there.
    ASSERT_EQ(stageChild(kTagDirt), nullptr);
    ASSERT_EQ(room->petFace().getParts().faceNode->getChildByTag(kTagRedFace), nullptr);
    record()[recordSlot::needHealth] = 27;
    // Only the host's clock jumps here; the stage's own time moves on with seconds(), so the
    // record stays as it is until the refresh runs.
    hostMinute += 600;  // ten hours pass outside the room
    seconds(59);
    EXPECT_EQ(record()[recordSlot::needFun], 80);  // nothing before the minute is up
    // 59 + 2.1 = 61.1 s, just past the refresh at 60 s and the 1 s delay that follows it.
    seconds(2.1f);                                 // the refresh, then its 1 s delay
    EXPECT_EQ(record()[recordSlot::lastSeenMinute], hostMinute);
    EXPECT_EQ(record()[recordSlot::needFood], 62);
    EXPECT_EQ(record()[recordSlot::needEnergy], 20);
    EXPECT_EQ(record()[recordSlot::needHealth], 15);
    EXPECT_EQ(record()[recordSlot::needFun], 0);
    EXPECT_EQ(record()[recordSlot::dirtClock], 30);  // -500 + 600 became dirty
    EXPECT_NE(stageChild(kTagDirt), nullptr);
    // The red face and the runny nose are children of the face node, while the dirt hangs on the
    // stage, hence the two ways of looking them up.
    EXPECT_NE(room->petFace().getParts().faceNode->getChildByTag(kTagRedFace), nullptr);
    EXPECT_NE(room->petFace().getParts().faceNode->getChildByTag(kTagRunnyNose), nullptr);
    // The refresh leaves the hunger sign to feeding, potions and the next visit.
    record()[recordSlot::needFood] = 10;
    hostMinute += 1;
    // 61.1 + 60 = 121.1 s, which covers the second refresh at 120 s and its delay.
    seconds(60);
    EXPECT_EQ(stageChild(kTagHungry), nullptr);
}
