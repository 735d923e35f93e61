// The room's needs refresh, once a minute while the room is shown; the care operations are the care
// actions' own (CareActions).

#include "game/room/HelloWorld.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "game/record/RecordSlots.h"
#include "game/record/qwerty.h"
#include "game/services/Kavro.h"

void HelloWorld::timerMinuteRefresh(float) {
    funcMinuteRefresh();
}

// Puts the refresh off by one second through an action on the room itself, so the node handed to
// the callback is this room.
void HelloWorld::funcMinuteRefresh() {
    runAction(engine::Sequence::create(
        engine::DelayTime::create(1.0f),
        engine::CallFuncN::create([this](engine::Node* node) { delayFuncMinuteRefresh(node); }), nullptr));
}

// countTimeDiff comes first so that the display and the checks after it work from the record as it
// leaves it.
void HelloWorld::delayFuncMinuteRefresh(engine::Node*) {
    qwerty* pet = qwerty::sharedQwerty();
    pet->countTimeDiff();
    editUI();
    isDirty();
    isSick();
    // A sleeping pet keeps its face: the rest expression below would replace the closed eyes with
    // the waking ones.
    if (pet->record[recordSlot::sleepState] != 0) return;
    // One unmet need is enough to put the face back to rest.
    if (pet->pomelinBored() || pet->pomelinHungry() || pet->pomelinSleepy()) expressPomel(0);
}

void HelloWorld::actionMilk(int milkId) { care.actionMilk(milkId); }
void HelloWorld::timerActionMilk(float dt) { care.timerActionMilk(dt); }
void HelloWorld::usePotion(int potionId) { care.usePotion(potionId); }
void HelloWorld::scrubPomel(engine::Vec2 finger) { care.scrubPomel(finger); }
void HelloWorld::loopShower(float dt) { care.loopShower(dt); }
// Passing true puts the pet to sleep and false wakes it. A change of room passes false, while the
// bedroom lamp passes true only when the sleep state is 0.
void HelloWorld::goSleep(bool lampOff) { care.goSleep(lampOff); }
void HelloWorld::sleepZZ(float dt) { care.sleepZZ(dt); }
void HelloWorld::isDirty() { care.isDirty(); }
void HelloWorld::isSick() { care.isSick(); }
void HelloWorld::isHungry() { care.isHungry(); }
void HelloWorld::timerSoundHungry(engine::Node* node) { care.timerSoundHungry(node); }
void HelloWorld::getCoins(int n) { care.getCoins(n); }
void HelloWorld::getCoinsTimer(engine::Node* coin) { care.getCoinsTimer(coin); }
