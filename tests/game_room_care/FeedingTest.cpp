// Milk in the kitchen and potions in the medic room: what the pet accepts, what it refuses, and
// what is counted off.

#include "RoomCareFixture.h"

using namespace room_care_test;

namespace {

// Feeds the pet through actionMilk and usePotion directly, without touches, and compares needs,
// stock, sounds and signs before and after. A test fills the record, opens the room and makes the
// call; needs and stock change at once, while the drinking animation and the fading of signs take
// time that the tests let pass. A refusal leaves both the need and the stock as they were. Tests
// that loop over cases call settle before setting up the next one, and those that count sounds
// also reset the audio engine after each case.
class Feeding : public RoomCareTest {};

}  // namespace

TEST_F(Feeding, AFullPetRefusesMilkAndKeepsIt) {
    record()[104] = 3;
    // Food at 90 is the first value that refuses milk; the table in the next test shows 89 still
    // being accepted. A refusal plays its own sound and face, starts no bottle and leaves touches
    // on.
    record()[recordSlot::needFood] = 90;
    openRoom();
    room->actionMilk(104);
    EXPECT_EQ(room->petFace().getState().expression, 7);
    EXPECT_EQ(soundCount("sound/eps3_8.mp3"), 1);
    EXPECT_EQ(soundCount("sound/sfxMinum3kali.mp3"), 0);
    EXPECT_EQ(record()[104], 3);
    EXPECT_EQ(record()[recordSlot::needFood], 90);
    EXPECT_EQ(stageChild(kTagBottle), nullptr);
    EXPECT_TRUE(room->isTouchEnabled());
}

TEST_F(Feeding, EachMilkFeedsByItsTable) {
    struct Case {
        int milk, foodBefore, foodAfter, funAfter, healthAfter;
    };
    // Fun and health start at 50, so a 50 in the last two columns means that the milk leaves that
    // need alone. Milk 105, for example, adds 15 food and 30 fun: 20 becomes 35 and 50 becomes 80.
    // Milk 104 started at 89 shows food stopping at 100.
    const Case cases[] = {
        {103, 89, 99, 50, 50}, {104, 89, 100, 50, 50}, {105, 20, 35, 80, 50}, {106, 20, 40, 60, 50},
        {107, 20, 43, 73, 50}, {108, 20, 50, 60, 50},  {109, 20, 37, 50, 60}, {110, 20, 70, 80, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.milk);
        settle();
        record()[c.milk] = 2;
        record()[recordSlot::needFood] = c.foodBefore;
        record()[recordSlot::needFun] = 50;
        record()[recordSlot::needHealth] = 50;
        openRoom();
        room->actionMilk(c.milk);
        EXPECT_EQ(record()[recordSlot::needFood], c.foodAfter);
        EXPECT_EQ(record()[recordSlot::needFun], c.funAfter);
        EXPECT_EQ(record()[recordSlot::needHealth], c.healthAfter);
        EXPECT_EQ(record()[c.milk], 1);
        EXPECT_EQ(record()[recordSlot::milkCount], 1);
        EXPECT_EQ(room->petFace().getState().expression, 5);  // drinking
        EXPECT_EQ(soundCount("sound/sfxMinum3kali.mp3"), 1);
        // The sound log is cleared here, so the count of one drinking sound holds for each case
        // and does not add up over the loop.
        engine::AudioEngine::resetInstance();
    }
}

TEST_F(Feeding, DrinkingLocksTouchesUntilTheBottleIsEmpty) {
    record()[106] = 1;
    record()[recordSlot::needFood] = 40;
    record()[recordSlot::drinkPace] = 10;  // each of the ten squeezes takes 0.4 s: four seconds of drinking
    openRoom();
    room->actionMilk(106);
    ASSERT_NE(stageChild(kTagBottle), nullptr);
    EXPECT_FALSE(room->isTouchEnabled());
    // Two checks close in on the end of the four seconds: at 3.8 s the bottle is still there and
    // touches are off, at 4.2 s both have changed. Touches have to come back on with the end of
    // the bottle, or the room would stay locked.
    seconds(3.8f);
    EXPECT_FALSE(room->isTouchEnabled());
    EXPECT_NE(stageChild(kTagBottle), nullptr);
    seconds(0.4f);
    EXPECT_TRUE(room->isTouchEnabled());
    EXPECT_EQ(stageChild(kTagBottle), nullptr);
    EXPECT_EQ(room->petFace().getState().expression, 6);  // satisfied
    EXPECT_EQ(soundCount("sound/eps3_5.mp3"), 1);
    EXPECT_EQ(spritesShowing(room->stage, "basic/full.png"), 1);
    // The full sign goes away by itself about a second later and must not touch the lock again.
    seconds(1.1f);
    EXPECT_EQ(spritesShowing(room->stage, "basic/full.png"), 0);
    EXPECT_TRUE(room->isTouchEnabled());
}

TEST_F(Feeding, NoMilkHeldFeedsNothing) {
    record()[recordSlot::needFood] = 20;
    openRoom();
    // The three cases are no selection, a milk whose count is 0, and the number just past the last
    // milk, 110. The stock must stay at 0 and not sink to -1.
    for (int milk : {-1, 104, 111}) {
        SCOPED_TRACE(milk);
        room->actionMilk(milk);
        EXPECT_EQ(record()[recordSlot::needFood], 20);
        EXPECT_EQ(record()[104], 0);
        EXPECT_TRUE(room->isTouchEnabled());
        EXPECT_EQ(stageChild(kTagBottle), nullptr);
    }
}

TEST_F(Feeding, MilkBringsTheDirtCloser) {
    struct Case {
        int before, low, high;
        bool dirty;
    };
    // A drink moves the dirt clock up by 50 to 100, with 50 as its ceiling. From -500 it lands
    // between -450 and -400; from -20 it would reach 30 to 80 and is held to 50; from 40 it always
    // ends at 50. The dirt shows as soon as the clock is at 0 or above.
    const Case cases[] = {{-500, -450, -400, false}, {-20, 30, 50, true}, {40, 50, 50, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        settle();
        record()[104] = 1;
        record()[recordSlot::needFood] = 20;
        record()[recordSlot::dirtClock] = c.before;
        openRoom();
        // The sign has to match the clock before the drink as well, so the check after it tells
        // whether the drink itself brought the dirt out.
        ASSERT_EQ(stageChild(kTagDirt) != nullptr, c.before >= 0);
        room->actionMilk(104);
        EXPECT_GE(record()[recordSlot::dirtClock], c.low);
        EXPECT_LE(record()[recordSlot::dirtClock], c.high);
        EXPECT_EQ(stageChild(kTagDirt) != nullptr, c.dirty);
    }
}

TEST_F(Feeding, EachPotionAndItsRefusal) {
    // The order is food, energy, health, fun, and the tables below are filled by position, so
    // swapping two fields would silently change the cases.
    struct Needs {
        int food, energy, health, fun;
    };
    struct Case {
        int potion;
        Needs before;
        bool refused;
        Needs after;
    };
    // Potion 171 adds 25 health (20 becomes 45) and 172 adds 50 (20 becomes 70), both stopping at
    // 100. Potions 171 and 173 are refused from 90 on, 171 by health and 173 by energy, while 89
    // is still accepted. Potion 174 sets food to 0 even from 100, and 175 fills all four needs and
    // is used up even when they are full already.
    const Case cases[] = {
        {171, {50, 50, 89, 50}, false, {50, 50, 100, 50}},        {171, {50, 50, 90, 50}, true, {50, 50, 90, 50}},
        {171, {50, 50, 20, 50}, false, {50, 50, 45, 50}},         {172, {50, 50, 20, 50}, false, {50, 50, 70, 50}},
        {172, {50, 50, 95, 50}, true, {50, 50, 95, 50}},          {173, {50, 89, 50, 50}, false, {50, 100, 50, 50}},
        {173, {50, 90, 50, 50}, true, {50, 90, 50, 50}},          {173, {50, 95, 50, 50}, true, {50, 95, 50, 50}},
        {174, {100, 50, 50, 50}, false, {0, 50, 50, 50}},         {175, {0, 0, 0, 0}, false, {100, 100, 100, 100}},
        {175, {100, 100, 100, 100}, false, {100, 100, 100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.potion << " health " << c.before.health << " energy " << c.before.energy);
        settle();
        // The pointer is taken after settle and then used across openRoom and usePotion, so the
        // checks rely on the record staying in the same place meanwhile.
        int* r = record();
        r[c.potion] = 2;
        r[recordSlot::needFood] = c.before.food;
        r[recordSlot::needEnergy] = c.before.energy;
        r[recordSlot::needHealth] = c.before.health;
        r[recordSlot::needFun] = c.before.fun;
        openRoom();
        room->usePotion(c.potion);
        EXPECT_EQ(r[recordSlot::needFood], c.after.food);
        EXPECT_EQ(r[recordSlot::needEnergy], c.after.energy);
        EXPECT_EQ(r[recordSlot::needHealth], c.after.health);
        EXPECT_EQ(r[recordSlot::needFun], c.after.fun);
        EXPECT_EQ(r[c.potion], c.refused ? 2 : 1);
        EXPECT_EQ(soundCount("sound/eps3_8.mp3"), c.refused ? 1 : 0);
        if (c.refused) {
            EXPECT_EQ(room->petFace().getState().expression, 7);
        }
        engine::AudioEngine::resetInstance();
    }
}

TEST_F(Feeding, PotionsShowTheirSignsAtOnce) {
    int* r = record();
    r[174] = 1;
    r[175] = 1;
    r[recordSlot::needFood] = 100;
    r[recordSlot::needHealth] = 10;
    openRoom();
    // Before any potion, food at 100 shows no hunger sign, while health at 10 already gives the
    // red face. Both signs are then seen to change.
    ASSERT_EQ(stageChild(kTagHungry), nullptr);
    ASSERT_NE(room->petFace().getParts().faceNode->getChildByTag(kTagRedFace), nullptr);
    room->usePotion(174);  // the hungry potion empties the pet at once
    EXPECT_EQ(soundCount("sound/sfxHungerPotion.mp3"), 1);
    // No time passes between the potion and this check, so the sign must be added within the call.
    // Removing signs is given half a second further down.
    EXPECT_NE(stageChild(kTagHungry), nullptr);
    room->usePotion(175);  // the elixir heals and fills
    seconds(0.5f);
    EXPECT_EQ(stageChild(kTagHungry), nullptr);
    EXPECT_EQ(room->petFace().getParts().faceNode->getChildByTag(kTagRedFace), nullptr);
    EXPECT_EQ(room->petFace().getParts().faceNode->getChildByTag(kTagRunnyNose), nullptr);
    // The elixir lifts health and energy to full in one go, and each counter goes up by exactly
    // one.
    EXPECT_EQ(r[recordSlot::fullHealthCount], 1);
    EXPECT_EQ(r[recordSlot::fullEnergyCount], 1);
}

TEST_F(Feeding, APotionNotHeldDoesNothing) {
    record()[recordSlot::needHealth] = 20;
    openRoom();
    // Tried are no selection, a potion with none in stock, and the number just past the last
    // potion, 175. Health at 20 would rise if one of them worked.
    for (int potion : {-1, 171, 176}) {
        SCOPED_TRACE(potion);
        room->usePotion(potion);
        EXPECT_EQ(record()[recordSlot::needHealth], 20);
        EXPECT_EQ(record()[171], 0);
    }
}
