// Feeding milk in the kitchen and giving potions in the medic room. A milk or potion the pet
// refuses is not consumed; one it takes changes the needs, pays experience and is counted off.

#include "game/room/HelloWorld.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "game/record/RecordSlots.h"
#include "game/record/qwerty.h"
#include "game/services/Kavro.h"

namespace {

// Applies a milk or a potion to the pet's record. Both paths check the id and the stock, turn the
// item down if the need is nearly full, then change the needs, take one item from the stock and
// save. Milk has a second half: touch stays off while the bottle is drunk, until timerActionMilk
// clears the bottle away and turns touch on again.
constexpr int kTagBottle = 33;

// The default serves 110, the one remaining id that isMilk lets through.
const char* bottleImage(int milkId) {
    switch (milkId) {
        case 103: return "milk/milkCream.png";
        case 104: return "milk/milkVanilla.png";
        case 105: return "milk/milkChocolate.png";
        case 106: return "milk/milkStrawberry.png";
        case 107: return "milk/milkMelon.png";
        case 108: return "milk/milkOrange.png";
        case 109: return "milk/milkVegetable.png";
        default: return "milk/milkDeluxe.png";
    }
}

// An id is also the item's index in the record, so this test has to come before the stock is read.
bool isMilk(int id) { return id >= 103 && id <= 110; }
bool isPotion(int id) { return id >= 171 && id <= 175; }

void refuse(HelloWorld* room) {
    room->expressPomel(7);
    Kavro::playSound("sound/eps3_8.mp3");
}

}  // namespace

// Needs, stock and save are settled at once; only the pictures, the closing sound and the touch
// lock wait for the timer.
void HelloWorld::actionMilk(int milkId) {
    qwerty* pet = qwerty::sharedQwerty();
    int* record = pet->record;
    // Only a milk the player holds can be drunk (an empty selection is -1).
    if (!isMilk(milkId) || record[milkId] < 1) {
        engine::log("actionMilk: no milk %d", milkId);
        return;
    }
    // A need of 89 still accepts the milk, 90 refuses it.
    if (record[recordSlot::needFood] > 89) {
        refuse(this);
        return;
    }
    Kavro::playSound("sound/sfxMinum3kali.mp3");
    // Seconds for half a sip: a drinkPace of 2 gives 0.16, so the whole drink takes 1.6 s.
    const float step = 0.1f + 0.03f * record[recordSlot::drinkPace];
    if (engine::Sprite* bottle = addSprite(bottleImage(milkId), 237, 340, 82)) {
        // Anchored at its top edge, the bottle shrinks upwards while that edge stays put.
        bottle->setAnchorPoint(engine::Vec2(0.5f, 1));
        bottle->setTag(kTagBottle);
        // Five sips of two steps each must add up to the 10 * step given to the timer below.
        bottle->runAction(engine::Repeat::create(
            engine::Sequence::create(engine::ScaleTo::create(step, 1, 0.9f), engine::ScaleTo::create(step, 1, 1),
                                     nullptr),
            5));
    }
    // Keeps the player from starting another item mid-drink; timerActionMilk has to run to undo
    // it.
    setTouchEnabled(false);
    schedule("timerActionMilk", [this](float dt) { timerActionMilk(dt); }, 10 * step);

    const engine::Point gains = qwerty::getFoodStatus(milkId);
    pet->editStatus(recordSlot::needFood, static_cast<int>(gains.x));
    pet->editStatus(recordSlot::needFun, static_cast<int>(gains.y));
    record[milkId] -= 1;
    if (milkId == 109) pet->editStatus(recordSlot::needHealth, 10);

    qwerty::dataAchievement(recordSlot::milkCount, recordSlot::milkFirstFlag, 0);
    showAchievement();
    editUI();
    refreshBottomItem();
    getExp(Kavro::randomKavro(1, 4));
    isHungry();
    pet->saveData();

    expressPomel(5);

    // Dirt shows from 0 upwards, and the cap limits how far the clock can run ahead: -100 plus 60
    // stays clean at -40, -30 plus 60 shows dirt, and 20 plus 80 is cut to 50.
    record[recordSlot::dirtClock] += Kavro::randomKavro(50, 100);
    if (record[recordSlot::dirtClock] > 50) record[recordSlot::dirtClock] = 50;
    isDirty();
}

// The schedule would repeat, so it is cancelled first to make this run once per drink.
void HelloWorld::timerActionMilk(float) {
    unschedule("timerActionMilk");
    setTouchEnabled(true);
    stage->removeChildByTag(kTagBottle);
    expressPomel(6);
    petFace.liftEyebrows(3);
    // The fades and the pause add up to 1.0 s, the same as the drift, so the sign is invisible
    // when it is removed.
    if (engine::Sprite* full = addSprite("basic/full.png", 281, 282, 90)) {
        full->setOpacity(0);
        full->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::Sequence::create(engine::FadeIn::create(0.1f), engine::DelayTime::create(0.4f),
                                                           engine::FadeOut::create(0.5f), nullptr),
                                  engine::MoveBy::create(1.0f, engine::Vec2(20, -20)), nullptr),
            engine::RemoveSelf::create(), nullptr));
    }
    Kavro::playSound("sound/eps3_5.mp3");
    continueTutorial();
}

void HelloWorld::usePotion(int potionId) {
    qwerty* pet = qwerty::sharedQwerty();
    int* record = pet->record;
    if (!isPotion(potionId) || record[potionId] < 1) {
        engine::log("usePotion: no potion %d", potionId);
        return;
    }
    // Both limits mean 90 and above, as the record holds whole numbers. Potions 174 and 175 are
    // not refused at any level.
    const bool refused = (potionId == 171 || potionId == 172) ? record[recordSlot::needHealth] > 89
                         : potionId == 173                    ? record[recordSlot::needEnergy] >= 90
                                                              : false;
    if (refused) {
        refuse(this);
        return;
    }
    Kavro::playSound(potionId == 174 ? "sound/sfxHungerPotion.mp3" : "sound/sfxRecover.mp3");
    int experience = 0;
    switch (potionId) {
        case 171:
        case 172:
            pet->editStatus(recordSlot::needHealth, potionId == 171 ? 25 : 50);
            isSick();
            experience = potionId == 171 ? Kavro::randomKavro(1, 3) : Kavro::randomKavro(3, 5);
            // The achievement counts only when the dose brings health above 99.
            if (record[recordSlot::needHealth] > 99) {
                engine::log("dbStatusHealthy");
                qwerty::dataAchievement(recordSlot::fullHealthCount, recordSlot::fullHealthFirstFlag, 0);
            }
            if (potionId == 172) continueTutorial();
            break;
        case 173:
            pet->editStatus(recordSlot::needEnergy, 100);
            petFace.forgetEyeState();
            experience = Kavro::randomKavro(4, 7);
            if (record[recordSlot::needEnergy] > 99) {
                engine::log("dbStatusHealthy");
                qwerty::dataAchievement(recordSlot::fullEnergyCount, recordSlot::fullEnergyFirstFlag, 0);
            }
            break;
        case 174:
            // This one takes food away, so isHungry follows to bring up the bubble if the pet is
            // now hungry.
            pet->editStatus(recordSlot::needFood, -100);
            isHungry();
            experience = Kavro::randomKavro(4, 6);
            break;
        case 175:
            // With all four needs raised, the sick and hungry signs are both checked again, and
            // both achievements count without a look at the values.
            for (int need : {recordSlot::needFood, recordSlot::needEnergy, recordSlot::needHealth, recordSlot::needFun}) pet->editStatus(need, 100);
            isSick();
            isHungry();
            petFace.forgetEyeState();
            experience = Kavro::randomKavro(3, 6);
            qwerty::dataAchievement(recordSlot::fullHealthCount, recordSlot::fullHealthFirstFlag, 0);
            qwerty::dataAchievement(recordSlot::fullEnergyCount, recordSlot::fullEnergyFirstFlag, 0);
            break;
    }
    expressPomel(0);
    getExp(experience);
    if (potionId <= 173) showAchievement();
    // Taken off before the save, so the stored stock matches the needs already changed.
    record[potionId] -= 1;
    editUI();
    refreshBottomItem();
    pet->saveData();
}
