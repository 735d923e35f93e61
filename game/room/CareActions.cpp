// The care actions of the room and the signs that follow the needs: milk and potions, washing
// with soap and shower, the lamp and sleep, the hungry bubble, the sick face and the dirt, and the
// coins some of them pay. A milk or potion the pet refuses is not consumed; one it takes changes the
// needs, pays experience and is counted off.

#include "game/room/CareActions.h"

#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Animation.h"
#include "engine/render/TextureCache.h"
#include "game/record/RecordSlots.h"
#include "game/record/TintIndex.h"
#include "game/record/qwerty.h"
#include "game/room/HelloWorld.h"
#include "game/services/Kavro.h"

#include <algorithm>
#include <vector>

namespace {

// Ties actionMilk to timerActionMilk: the first puts this tag on the bottle, the second finds the
// bottle on the stage by it and takes it away.
constexpr int kTagBottle = 33;

// The default case serves id 110, because actionMilk turns away everything outside 103..110 before
// it asks for a picture.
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

// A milk's id is also the index of its count in the record, so this range check has to come before
// record[id] is read. An id of -1 would otherwise read in front of the array.
bool isMilk(int id) { return id >= 103 && id <= 110; }
// As with milk, the id doubles as the index of the held count and must pass this test before it is
// used as one.
bool isPotion(int id) { return id >= 171 && id <= 175; }

// Changes neither the needs nor the stock: callers run it before they touch the record and then
// return.
void refuse(HelloWorld* room) {
    room->expressPomel(7);
    Kavro::playSound("sound/eps3_8.mp3");
}

}  // namespace

// Starts the drinking animation and settles its whole effect on the record at once. Touch stays
// off until timerActionMilk ends the scene, so the two methods must stay paired.
void CareActions::actionMilk(int milkId) {
    qwerty* pet = qwerty::sharedQwerty();
    int* record = pet->record;
    // Only a milk the player holds can be drunk (an empty selection is -1).
    if (!isMilk(milkId) || record[milkId] < 1) {
        engine::log("actionMilk: no milk %d", milkId);
        return;
    }
    // A need of 89 still lets the pet drink; from 90 on it refuses and the milk stays in stock.
    if (record[recordSlot::needFood] > 89) {
        refuse(&room);
        return;
    }
    Kavro::playSound("sound/sfxMinum3kali.mp3");
    // Seconds for half a squeeze of the bottle. A drinkPace of 0 gives 0.1 and a drinkPace of 3
    // gives 0.19, so a higher value means slower drinking.
    const float step = 0.1f + 0.03f * record[recordSlot::drinkPace];
    if (engine::Sprite* bottle = room.addSprite(bottleImage(milkId), 237, 340, 82)) {
        // Anchored at the middle of its top edge, the bottle shrinks to 90% of its height from
        // below while the top stays in place.
        bottle->setAnchorPoint(engine::Vec2(0.5f, 1));
        bottle->setTag(kTagBottle);
        bottle->runAction(engine::Repeat::create(engine::Sequence::create(engine::ScaleTo::create(step, 1, 0.9f),
                                                                          engine::ScaleTo::create(step, 1, 1), nullptr),
                                                 5));
    }
    // Blocks further touches while the pet drinks; timerActionMilk is what turns them on again.
    room.setTouchEnabled(false);
    // Five squeezes of two scalings each take 10 * step seconds, so the timer fires as the bottle
    // comes to rest: after 1 s with a step of 0.1, after 1.9 s with 0.19. A change to the repeat
    // count above needs the same change here.
    room.schedule(
        "timerActionMilk", [this](float dt) { timerActionMilk(dt); }, 10 * step);

    // The gains are applied now and not when the bottle is empty, so the save below already holds
    // them if the session ends in the middle of the drink. The fractions of both values are cut
    // off.
    const engine::Point gains = qwerty::getFoodStatus(milkId);
    pet->editStatus(recordSlot::needFood, static_cast<int>(gains.x));
    pet->editStatus(recordSlot::needFun, static_cast<int>(gains.y));
    record[milkId] -= 1;
    if (milkId == 109) pet->editStatus(recordSlot::needHealth, 10);

    qwerty::dataAchievement(recordSlot::milkCount, recordSlot::milkFirstFlag, 0);
    room.showAchievement();
    room.editUI();
    room.refreshBottomItem();
    room.getExp(Kavro::randomKavro(1, 4));
    // Comes after the food need has changed, since it decides from the present need whether the
    // bubble stays.
    isHungry();
    pet->saveData();

    room.expressPomel(5);

    // Drinking moves the dirt clock towards dirty, where negative means clean. A clock at -620
    // that gains 80 stands at -540 and the pet stays clean; one at -30 that gains 100 would reach
    // 70 and is held at 50. The cap limits how much scrubbing a wash can take.
    record[recordSlot::dirtClock] += Kavro::randomKavro(50, 100);
    if (record[recordSlot::dirtClock] > 50) record[recordSlot::dirtClock] = 50;
    isDirty();
}

// Ends what actionMilk began: the bottle goes, touch returns and the tutorial moves on.
void CareActions::timerActionMilk(float) {
    // The schedule would go on firing at its interval, so the first call cancels it and makes it a
    // single shot.
    room.unschedule("timerActionMilk");
    room.setTouchEnabled(true);
    room.stage->removeChildByTag(kTagBottle);
    room.expressPomel(6);
    room.petFace().liftEyebrows(3);
    if (engine::Sprite* full = room.addSprite("basic/full.png", 281, 282, 90)) {
        // Starts invisible so that the fade-in has something to do. The fades and the pause add up
        // to 0.1 + 0.4 + 0.5 = 1 s, the same as the drift beside them, and the picture then
        // removes itself.
        full->setOpacity(0);
        full->runAction(engine::Sequence::create(
            engine::Spawn::create(
                engine::Sequence::create(engine::FadeIn::create(0.1f), engine::DelayTime::create(0.4f),
                                         engine::FadeOut::create(0.5f), nullptr),
                engine::MoveBy::create(1.0f, engine::Vec2(20, -20)), nullptr),
            engine::RemoveSelf::create(), nullptr));
    }
    Kavro::playSound("sound/eps3_5.mp3");
    room.continueTutorial();
}

// Checks the stock, then the need the potion serves, and only then applies the effect, pays
// experience, counts the potion off and saves. The signs are refreshed inside each case, after the
// needs they depend on have changed.
void CareActions::usePotion(int potionId) {
    qwerty* pet = qwerty::sharedQwerty();
    int* record = pet->record;
    if (!isPotion(potionId) || record[potionId] < 1) {
        engine::log("usePotion: no potion %d", potionId);
        return;
    }
    // The health potions 171 and 172 are refused from a health of 90, the energy potion 173 from
    // an energy of 90. Potions 174 and 175 have no such limit and are taken in any state.
    const bool refused = (potionId == 171 || potionId == 172) ? record[recordSlot::needHealth] > 89
                         : potionId == 173                    ? record[recordSlot::needEnergy] >= 90
                                                              : false;
    if (refused) {
        refuse(&room);
        return;
    }
    Kavro::playSound(potionId == 174 ? "sound/sfxHungerPotion.mp3" : "sound/sfxRecover.mp3");
    int experience = 0;
    switch (potionId) {
    case 171:
    case 172:
        // The need is raised before isSick looks at it, so a dose that cures the pet also takes
        // the sick face away at once.
        pet->editStatus(recordSlot::needHealth, potionId == 171 ? 25 : 50);
        isSick();
        experience = potionId == 171 ? Kavro::randomKavro(1, 3) : Kavro::randomKavro(3, 5);
        // Counts towards the full health achievement only when this dose has brought the need to
        // 100 or more; a smaller gain leaves the count alone.
        if (record[recordSlot::needHealth] > 99) {
            engine::log("dbStatusHealthy");
            qwerty::dataAchievement(recordSlot::fullHealthCount, recordSlot::fullHealthFirstFlag, 0);
        }
        if (potionId == 172) room.continueTutorial();
        break;
    case 173:
        pet->editStatus(recordSlot::needEnergy, 100);
        room.petFace().forgetEyeState();
        experience = Kavro::randomKavro(4, 7);
        if (record[recordSlot::needEnergy] > 99) {
            engine::log("dbStatusHealthy");
            qwerty::dataAchievement(recordSlot::fullEnergyCount, recordSlot::fullEnergyFirstFlag, 0);
        }
        break;
    case 174:
        // The one potion that works against a need: it lowers food, and isHungry then puts up the
        // bubble if the pet has become hungry.
        pet->editStatus(recordSlot::needFood, -100);
        isHungry();
        experience = Kavro::randomKavro(4, 6);
        break;
    case 175:
        // Raises all four needs first and refreshes the signs afterwards, so both signs are judged
        // on the final values.
        for (int need : {recordSlot::needFood, recordSlot::needEnergy, recordSlot::needHealth, recordSlot::needFun})
            pet->editStatus(need, 100);
        isSick();
        isHungry();
        room.petFace().forgetEyeState();
        experience = Kavro::randomKavro(3, 6);
        qwerty::dataAchievement(recordSlot::fullHealthCount, recordSlot::fullHealthFirstFlag, 0);
        qwerty::dataAchievement(recordSlot::fullEnergyCount, recordSlot::fullEnergyFirstFlag, 0);
        break;
    }
    room.expressPomel(0);
    room.getExp(experience);
    if (potionId <= 173) room.showAchievement();
    // The potion is counted off before the bottom item is refreshed and the record saved, so both
    // see the new stock.
    record[potionId] -= 1;
    room.editUI();
    room.refreshBottomItem();
    pet->saveData();
}

namespace {

/// Foam still on the pet carries this tag; rinsed foam gets tag 0.
constexpr int kTagFoam = 100;

/// Moves by (0, dy) while fading out over 1 s, then destroys the node.
void washDown(engine::Node* node, float dy) {
    // The move and the fade run side by side for the same second, so the node is fully transparent
    // by the time it is removed.
    node->runAction(engine::Sequence::create(engine::Spawn::create(engine::MoveBy::create(1.0f, engine::Vec2(0, dy)),
                                                                   engine::FadeTo::create(1.0f, 0), nullptr),
                                             engine::RemoveSelf::create(), nullptr));
}

/// Five flashes of 0.3 s.
engine::FiniteTimeAction* flashes(bool pauseAfterLast) {
    // Fades of zero length act as a switch, giving hard flashes and no glow. With the closing
    // pause the sequence lasts 5 * 0.6 = 3 s, without it 2.7 s.
    std::vector<engine::FiniteTimeAction*> steps;
    for (int i = 0; i < 5; ++i) {
        steps.push_back(engine::FadeIn::create(0));
        steps.push_back(engine::DelayTime::create(0.3f));
        steps.push_back(engine::FadeOut::create(0));
        if (pauseAfterLast || i < 4) steps.push_back(engine::DelayTime::create(0.3f));
    }
    return engine::Sequence::create(steps);
}

/// The two sparkle pictures over the pet, taking turns every 0.3 s.
void showSparkle(HelloWorld* room) {
    // The second picture waits 0.3 s and leaves out its closing pause, so it is lit exactly while
    // the first is dark, and both end after 3 s (0.3 + 2.7 for the second).
    engine::Sprite* first = room->addSprite("misc/sparkle1.png", 240, 355, 90);
    engine::Sprite* second = room->addSprite("misc/sparkle2.png", 240, 355, 90);
    if (first) {
        // Whole quarter turns, drawn separately for each picture, vary the look without tilting
        // the sparkle.
        first->setRotation(Kavro::randomKavro(1, 4) * 90);
        first->runAction(engine::Sequence::create(flashes(true), engine::RemoveSelf::create(), nullptr));
    }
    if (second) {
        second->setRotation(Kavro::randomKavro(1, 4) * 90);
        // Hidden by hand, because its first action is only a delay and it would otherwise show
        // together with the first picture.
        second->setOpacity(0);
        second->runAction(engine::Sequence::create(engine::DelayTime::create(0.3f), flashes(false),
                                                   engine::RemoveSelf::create(), nullptr));
    }
}

}  // namespace

// One scrub at the finger's position: it takes one off the dirt clock, pays the reward on the
// scrub that crosses below 0, and leaves foam and a bubble. The foam goes into foamList, which
// loopShower works through.
void CareActions::scrubPomel(engine::Vec2 finger) {
    qwerty* pet = qwerty::sharedQwerty();
    int* record = pet->record;
    if (record[recordSlot::dirtClock] < 0) return;  // a clean pet takes no scrubbing
    record[recordSlot::dirtClock] -= 1;
    // True once per wash. From a clock of 50 it takes 51 scrubs, the last going from 0 to -1, and
    // the guard above then turns away further scrubs until the pet is dirty again.
    if (record[recordSlot::dirtClock] < 0) {
        // Called while the clock is at -1, which already reads as clean, so the dirt picture
        // fades.
        isDirty();
        // Sets the clock far below 0, so that much has to be added before the pet counts as dirty
        // again: between 600 and 800 units.
        record[recordSlot::dirtClock] = -Kavro::randomKavro(600, 800);
        room.getExp(Kavro::randomKavro(4, 6));
        getCoins(Kavro::randomKavro(2, 5));
        Kavro::bounceSprite(room.roomButton);
        qwerty::dataAchievement(recordSlot::bathCount, recordSlot::bathFirstFlag, 0);
        // Saved once the reward is in, so the coins, experience and count survive the session.
        pet->saveData();
        room.showAchievement();
        room.continueTutorial();
    }

    const char* foamImage = Kavro::randomKavro(0, 100) > 49 ? "misc/foam2.png" : "misc/foam1.png";
    // The scrub that finishes the wash leaves foam too, so there is something to rinse when the
    // pet has just come clean.
    if (engine::Sprite* foam = room.addSprite(foamImage, finger.x, finger.y, 101)) {
        foam->setScale(Kavro::randomKavro(40, 100) / 100.0f);
        // The tag marks the foam as not yet rinsed; loopShower counts by it.
        foam->setTag(kTagFoam);
        foamList.push_back(foam);
    }

    const int offsetX = Kavro::randomKavro(0, 50);
    const int offsetY = Kavro::randomKavro(0, 40);
    const int targetX = Kavro::randomKavro(-100, 100);
    const int targetY = Kavro::randomKavro(150, 250);
    const float scale = Kavro::randomFloat(1, 1.5f);
    const float seconds = Kavro::randomFloat(1.5f, 2.5f);
    engine::log("rdTargetX %d", targetX);
    // The offsets of 0..50 and 0..40 less 25 and 20 centre the bubble's start on the finger, up to
    // 25 to either side and 20 up or down.
    engine::Sprite* bubble = room.addSprite("misc/bubble.png", finger.x + offsetX - 25, finger.y + offsetY - 20, 105);
    if (!bubble) return;
    bubble->setScale(scale);
    // Soap colours start at id 202, so that id has the first tint of the palette.
    bubble->setColor(qwerty::getColorOmi(tintIndex(record[recordSlot::soapColour], 202)));
    engine::BezierConfig path;
    // One random call at a time, y before x as the game has always drawn them: the order of two
    // calls in one argument list differs between compilers.
    const int y1 = Kavro::randomKavro(0, 100);
    const int x1 = Kavro::randomKavro(-100, 100);
    path.controlPoint1 = engine::Vec2(static_cast<float>(x1), static_cast<float>(y1));
    const int y2 = Kavro::randomKavro(75, 150);
    const int x2 = Kavro::randomKavro(-100, 100);
    path.controlPoint2 = engine::Vec2(static_cast<float>(x2), static_cast<float>(y2));
    // The path is relative to the bubble's start: it rises by 150 to 250 and drifts up to 100 to
    // either side, fading over the same time it moves.
    path.endPosition = engine::Vec2(targetX, targetY);
    bubble->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::BezierBy::create(seconds, path), engine::FadeTo::create(seconds, 0), nullptr),
        engine::RemoveSelf::create(), nullptr));
}

// One tick of the shower: it lets one to three drops fall and checks the foam once per drop. Foam
// under the water is rinsed, and when none is left a pet already scrubbed clean earns coins and
// the sparkle.
void CareActions::loopShower(float) {
    qwerty* pet = qwerty::sharedQwerty();
    const int drops = Kavro::randomKavro(1, 3);
    for (int i = 0; i < drops; ++i) {
        // Later drops are pushed further right, by 5 to 15 for each step of i, so the drops of one
        // tick spread out below the shower head.
        const float x = showerPoint.x + Kavro::randomKavro(10, 35) + Kavro::randomKavro(5, 15) * i;
        if (engine::Sprite* drop = room.addSprite("misc/water.png", x, showerPoint.y + 15, 101)) {
            drop->setOpacity(static_cast<std::uint8_t>(Kavro::randomKavro(153, 255)));
            washDown(drop, -250);
        }

        // The water reaches an area 50 wide and 200 high, with its upper left corner at the shower
        // point.
        const engine::Rect washed(showerPoint.x, showerPoint.y - 200, 50, 200);
        int remaining = 0;
        for (engine::Sprite* foam : foamList) {
            // Rinsed foam has tag 0 and is passed over, so it is neither counted nor washed down a
            // second time.
            if (foam->getTag() <= 99) continue;
            // Counted before the hit test, so foam rinsed in this very pass still counts. The list
            // is therefore cleared by the pass after the one that rinsed the last foam.
            ++remaining;
            if (!foam->boundingBox().intersectsRect(washed)) continue;
            foam->setTag(0);
            washDown(foam, -50);
        }
        // An empty list means there was no foam to rinse, and without that test the reward would
        // be paid on each later drop. Clearing the list below is what limits it to one payment per
        // wash.
        if (remaining > 0 || foamList.empty()) continue;
        foamList.clear();
        // Rinsing a pet that has not been scrubbed below 0 clears the foam list but pays nothing.
        if (pet->record[recordSlot::dirtClock] >= 0) continue;
        Kavro::playSound("sound/sfxSparkleMandi.mp3");
        getCoins(Kavro::randomKavro(1, 3));
        pet->saveData();  // the coins are kept at once
        showSparkle(&room);
        room.continueTutorial();
    }
}

namespace {

// Marks the dark layer that goSleep adds when the lamp goes off, so that the call for lamp on can
// find and remove it.
constexpr int kTagDarkness = 178;

void redressLimbs(HelloWorld* room) {
    // goSleep calls this on both paths after sleepState has its new value.
    for (int layer : {3, 5, 4, 6}) room->editParts(layer);
}

}  // namespace

// Turns the lamp off or on. sleepState tells the cases apart: 0 is lamp on, 1 is asleep, 2 is lamp
// off with a pet too rested to sleep.
void CareActions::goSleep(bool lampOff) {
    qwerty* pet = qwerty::sharedQwerty();
    int* record = pet->record;
    if (lampOff) {
        // An energy of 89 still lets the pet fall asleep; from 90 on only the room goes dark.
        if (record[recordSlot::needEnergy] < 90) {
            // The sound's id is kept in the member because the later call that wakes the pet needs
            // it to stop the sound.
            sleepSoundId = Kavro::playSound("sound/sfxTidur.mp3", true);
            record[recordSlot::sleepState] = 1;
            room.expressPomel(4);
            redressLimbs(&room);
            room.schedule(
                "sleepZZ", [this](float dt) { sleepZZ(dt); }, 1.2f);
            // The mouth opens to 1.5 times its size and closes again, one breath every 3.76 s with
            // the pauses.
            if (engine::Sprite* mouth = room.petFace().getParts().mouth)
                mouth->runAction(engine::RepeatForever::create(
                    engine::Sequence::create(engine::DelayTime::create(0.73f), engine::ScaleTo::create(1.15f, 1.5f),
                                             engine::DelayTime::create(0.11f), engine::ScaleTo::create(0.91f, 1.0f),
                                             engine::DelayTime::create(0.86f), nullptr)));
            pet->saveData();
        } else {
            engine::log("can't go to sleep");
            // Must not stay 0: the lamp-on path returns at once for a state below 1, and the
            // darkness would then remain on the stage.
            record[recordSlot::sleepState] = 2;
        }
        // Reached by both branches, asleep or not. Black at opacity 127 of 255 dims the room to
        // about half.
        if (engine::Sprite* darkness = room.addSprite("bg/bg_white.png", 240, 400, 999)) {
            darkness->setColor(engine::colors::black);
            darkness->setOpacity(127);
            darkness->setTag(kTagDarkness);
        }
        if (room.bottomItem) room.bottomItem->stopAllActions();
        if (room.shade) room.shade->runAction(engine::FadeTo::create(0.2f, 0));
        return;
    }
    // The lamp is already on, so there is no darkness to lift and nothing to save.
    if (record[recordSlot::sleepState] < 1) return;
    Kavro::stopSound(sleepSoundId);
    record[recordSlot::sleepState] = 0;
    room.expressPomel(0);
    room.stage->removeChildByTag(kTagDarkness);
    redressLimbs(&room);
    room.unschedule("sleepZZ");
    if (room.shade) room.shade->runAction(engine::FadeTo::create(0.2f, 255));
    pet->saveData();
}

// One drifting snore sign per call; goSleep has it called every 1.2 s while the pet sleeps, so
// several are in the air at once.
void CareActions::sleepZZ(float) {
    engine::Sprite* zz = room.addSprite("basic/zz.png", 163, 462, 85);
    if (!zz) return;
    zz->setScale(Kavro::randomFloat(0.7f, 1.2f));
    // Gives a tilt of up to 30 degrees to either side.
    zz->setRotation(Kavro::randomKavro(0, 60) - 30);
    zz->setOpacity(0);
    // The final scale factor lies between -0.15 and 0.15, so the sign shrinks almost to nothing as
    // it drifts up and to the left. It has faded out after about 2.5 s, before the 4 s movement
    // ends and it is removed.
    const float r = Kavro::randomFloat(0, 0.3f);
    const int dx = Kavro::randomKavro(100, 150);
    const int dy = Kavro::randomKavro(85, 115);
    zz->runAction(engine::Sequence::create(
        engine::Spawn::create(
            engine::ScaleBy::create(4.0f, r - 0.15f),
            engine::Sequence::create(engine::FadeIn::create(0.02f), engine::FadeOut::create(2.5f), nullptr),
            engine::MoveBy::create(4.0f, engine::Vec2(-dx, dy)), nullptr),
        engine::RemoveSelf::create(), nullptr));
}

namespace {

// The sign methods below find their pictures by these tags, and a tag found on its parent means
// the sign is showing. Each value must therefore stay unique among the children of that parent.
constexpr int kTagHungry = 169;
constexpr int kTagRedFace = 157;
constexpr int kTagRunnyNose = 158;
constexpr int kTagDirt = 156;

/// Fades the node out and destroys it afterwards.
void fadeAway(engine::Node* node, float seconds) {
    node->runAction(
        engine::Sequence::create(engine::FadeTo::create(seconds, 0), engine::RemoveSelf::create(), nullptr));
}

/// The hungry bubble's two pictures, 0.3 s each, for ever.
engine::Action* hungryAnimation() {
    auto* animation = engine::Animation::create();
    for (const char* file : {"basic/laper1.png", "basic/laper2.png"}) {
        // A picture that does not load is left out, so the bubble may end up with a single frame.
        if (engine::Texture* texture = engine::TextureCache::getInstance()->addImage(file))
            animation->addSpriteFrameWithTexture(texture, engine::Rect(0, 0, 129, 145));
    }
    // With no frame there is nothing to repeat; the caller then keeps the still picture it has
    // already added.
    if (animation->getFrames().empty()) return nullptr;
    animation->setDelayPerUnit(0.3f);
    return engine::RepeatForever::create(engine::Animate::create(animation));
}

}  // namespace

// Brings the bubble in line with the present need, so it has to be called after each change of
// food. It adds a bubble only when none is there, and a hungry pet also gets a sound after 4 to 9
// s.
void CareActions::isHungry() {
    if (!qwerty::sharedQwerty()->pomelinHungry()) {
        if (engine::Node* sign = room.stage->getChildByTag(kTagHungry)) {
            sign->setTag(-1);  // a sign that is fading out is no longer the sign
            fadeAway(sign, 0.2f);
        }
        return;
    }
    if (!room.stage->getChildByTag(kTagHungry)) {
        if (engine::Sprite* sign = room.addSprite("basic/laper1.png", 332, 260, 85)) {
            sign->setTag(kTagHungry);
            if (engine::Action* animation = hungryAnimation()) sign->runAction(animation);
        }
    }
    room.runAction(engine::Sequence::create(
        engine::DelayTime::create(Kavro::randomFloat(4, 9)),
        engine::CallFuncN::create([this](engine::Node* node) { timerSoundHungry(node); }), nullptr));
}

void CareActions::timerSoundHungry(engine::Node*) {
    // The chain of sounds ends itself here: once the pet is no longer hungry the call returns
    // without queuing the next one, so feeding needs no explicit stop.
    if (!qwerty::sharedQwerty()->pomelinHungry()) return;
    room.runAction(engine::Sequence::create(
        engine::DelayTime::create(Kavro::randomFloat(4, 9)),
        engine::CallFuncN::create([this](engine::Node* node) { timerSoundHungry(node); }), nullptr));
    Kavro::playSound("sound/sfxHungry.mp3");
}

// Shows or removes the red face and the runny nose together. The red face's tag alone stands for
// the pair in both directions.
void CareActions::isSick() {
    if (qwerty::sharedQwerty()->pomelinSick()) {
        if (room.petFace().getParts().faceNode->getChildByTag(kTagRedFace)) return;
        if (engine::Sprite* redFace =
                room.addSpriteTarget(room.petFace().getParts().faceNode, "basic/redface.png", 0, 0, 1)) {
            redFace->setAnchorPoint(engine::Vec2(0.5f, 0));
            redFace->setTag(kTagRedFace);
        }
        if (engine::Sprite* nose =
                room.addSpriteTarget(room.petFace().getParts().faceNode, "basic/flu.png", 8, 34, 58)) {
            // Hung from its top edge, the nose picture stretches downwards to 1.3 times its height
            // and snaps back to 0.6. One round takes 6.4 s.
            nose->setAnchorPoint(engine::Vec2(0.5f, 1));
            nose->setTag(kTagRunnyNose);
            nose->runAction(engine::RepeatForever::create(
                engine::Sequence::create(engine::ScaleTo::create(2.0f, 1, 1.3f), engine::ScaleTo::create(0.4f, 1, 0.6f),
                                         engine::DelayTime::create(4.0f), nullptr)));
        }
        return;
    }
    engine::Node* redFace = room.petFace().getParts().faceNode->getChildByTag(kTagRedFace);
    if (!redFace) return;
    // Dropping the tag before the fade lets a pet that falls sick again within those 0.2 s get a
    // new sign, as the old one is no longer found.
    redFace->setTag(-1);
    fadeAway(redFace, 0.2f);
    if (engine::Node* nose = room.petFace().getParts().faceNode->getChildByTag(kTagRunnyNose)) {
        nose->setTag(-1);
        // The endless stretching has to stop first, or it would go on changing the picture's shape
        // during the fade.
        nose->stopAllActions();
        fadeAway(nose, 0.4f);
    }
}

// Shows dirt for a clock of 0 or more, the same border scrubPomel uses to accept a scrub. Callers
// change the clock first and then call this.
void CareActions::isDirty() {
    engine::Node* dirt = room.stage->getChildByTag(kTagDirt);
    if (qwerty::sharedQwerty()->record[recordSlot::dirtClock] < 0) {
        if (dirt) {
            dirt->setTag(-1);
            fadeAway(dirt, 0.4f);
        }
        return;
    }
    if (dirt) return;
    engine::log("isDirty called");
    if (engine::Sprite* sign = room.addSprite("misc/dirt.png", 229.5f, 340.5f, 80)) sign->setTag(kTagDirt);
}

// The coins are credited at once and the flying picture is only for show, so a caller can save
// right afterwards, as scrubPomel and loopShower do. Nothing is saved here.
void CareActions::getCoins(int n) {
    Kavro::playSound("sound/sfxCoinFly.mp3");
    qwerty::creditCoins(n);
    engine::Sprite* coin = room.addSprite("menu/smallGold.png", 240, 400, 550);
    // Without the picture there is no flight whose end would refresh the display, so that happens
    // right away.
    if (!coin) {
        room.editUI();
        return;
    }
    coin->runAction(engine::Sequence::create(
        engine::EaseOut::create(engine::MoveTo::create(0.6f, engine::Vec2(41, 756.5f)), 1.0f),
        engine::CallFuncN::create([this](engine::Node* node) { getCoinsTimer(node); }), nullptr));
}

// Runs when the coin lands, so the displayed amount changes only as the picture arrives.
void CareActions::getCoinsTimer(engine::Node* coin) {
    if (coin) coin->removeFromParent();
    room.editUI();
}

// The id is kept because stopWashing needs it to end the sound.
void CareActions::startShower() { showerSoundId = Kavro::playSound("sound/sfxShower.mp3", true); }

void CareActions::startSoap() { soapSoundId = Kavro::playSound("sound/sfxSabun.mp3", true); }

// Ends both washing sounds without asking which tool was in use, so one call serves soap and
// shower alike.
void CareActions::stopWashing() {
    Kavro::stopSound(soapSoundId);
    Kavro::stopSound(showerSoundId);
}
