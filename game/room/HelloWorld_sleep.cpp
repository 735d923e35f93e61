// The bedroom lamp: switched off, a tired pet falls asleep (a rested one only sits in the dark);
// switched on, it wakes. A sleeping pet breathes and lets zz drift up from its head.

#include "game/room/HelloWorld.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "game/record/RecordSlots.h"
#include "game/record/qwerty.h"
#include "game/services/Kavro.h"

namespace {

// Switches between lamp on and lamp off through one method, goSleep, with the outcome kept in
// sleepState: 0 is awake, 1 asleep and 2 awake in the dark. Whatever the dark branch starts, such
// as the sound, the zz timer and the dark sheet, the light branch has to end.
constexpr int kTagDarkness = 178;

void redressLimbs(HelloWorld* room) {
    for (int layer : {3, 5, 4, 6}) room->editParts(layer);
}

}  // namespace

void HelloWorld::goSleep(bool lampOff) {
    qwerty* pet = qwerty::sharedQwerty();
    int* record = pet->record;
    if (lampOff) {
        // Energy 89 lets the pet fall asleep; at 90 it stays awake.
        if (record[recordSlot::needEnergy] < 90) {
            // The id is kept because waking needs it to stop this sound.
            sleepSoundId = Kavro::playSound("sound/sfxTidur.mp3", true);
            record[recordSlot::sleepState] = 1;
            expressPomel(4);
            redressLimbs(this);
            schedule("sleepZZ", [this](float dt) { sleepZZ(dt); }, 1.2f);
            // One breath lasts 3.76 s with its pauses. It starts after expressPomel, since a
            // change of mouth stops the actions running on it.
            if (engine::Sprite* mouth = petFace.getParts().mouth)
                mouth->runAction(engine::RepeatForever::create(engine::Sequence::create(
                    engine::DelayTime::create(0.73f), engine::ScaleTo::create(1.15f, 1.5f),
                    engine::DelayTime::create(0.11f), engine::ScaleTo::create(0.91f, 1.0f),
                    engine::DelayTime::create(0.86f), nullptr)));
            pet->saveData();
        } else {
            engine::log("can't go to sleep");
            record[recordSlot::sleepState] = 2;
        }
        // Laid over the stage in both cases, asleep or not, at about half opacity.
        if (engine::Sprite* darkness = addSprite("bg/bg_white.png", 240, 400, 999)) {
            darkness->setColor(engine::colors::black);
            darkness->setOpacity(127);
            darkness->setTag(kTagDarkness);
        }
        if (bottomItem) bottomItem->stopAllActions();
        if (shade) shade->runAction(engine::FadeTo::create(0.2f, 0));
        return;
    }
    // With the lamp already on there is nothing to undo, which lets changeRoom call this on each
    // move.
    if (record[recordSlot::sleepState] < 1) return;
    Kavro::stopSound(sleepSoundId);
    record[recordSlot::sleepState] = 0;
    expressPomel(0);
    stage->removeChildByTag(kTagDarkness);
    redressLimbs(this);
    unschedule("sleepZZ");
    if (shade) shade->runAction(engine::FadeTo::create(0.2f, 255));
    pet->saveData();
}

void HelloWorld::sleepZZ(float) {
    engine::Sprite* zz = addSprite("basic/zz.png", 163, 462, 85);
    if (!zz) return;
    zz->setScale(Kavro::randomFloat(0.7f, 1.2f));
    // Tilts the picture by up to 30 degrees to either side.
    zz->setRotation(Kavro::randomKavro(0, 60) - 30);
    zz->setOpacity(0);
    const float r = Kavro::randomFloat(0, 0.3f);
    const int dx = Kavro::randomKavro(100, 150);
    const int dy = Kavro::randomKavro(85, 115);
    // The scale factor lies between -0.15 and 0.15, so the picture dwindles to almost nothing over
    // 4 s while drifting up and left. It has faded out after 2.52 s, well before it is removed.
    zz->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleBy::create(4.0f, r - 0.15f),
                              engine::Sequence::create(engine::FadeIn::create(0.02f), engine::FadeOut::create(2.5f),
                                                       nullptr),
                              engine::MoveBy::create(4.0f, engine::Vec2(-dx, dy)), nullptr),
        engine::RemoveSelf::create(), nullptr));
}
