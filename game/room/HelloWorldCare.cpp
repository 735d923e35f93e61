// The room's needs refresh, once a minute while the room is shown; the care operations are the care
// actions' own (CareActions).

#include "game/room/HelloWorld.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "game/record/RecordSlots.h"
#include "game/record/qwerty.h"
#include "game/services/Kavro.h"

void HelloWorld::timerMinuteRefresh(float) { funcMinuteRefresh(); }

// The work waits one second as an action of the room node, so stopping this node's actions in that
// second drops the refresh.
void HelloWorld::funcMinuteRefresh() {
    runAction(engine::Sequence::create(
        engine::DelayTime::create(1.0f),
        engine::CallFuncN::create([this](engine::Node* node) { delayFuncMinuteRefresh(node); }), nullptr));
}

// The top bar and the dirt and sickness checks run even while the pet sleeps. A nonzero sleepState
// holds back only the expression at the end.
void HelloWorld::delayFuncMinuteRefresh(engine::Node*) {
    qwerty* pet = qwerty::sharedQwerty();
    pet->countTimeDiff();
    editUI();
    isDirty();
    isSick();
    if (pet->record[recordSlot::sleepState] != 0) return;
    // One need is enough, and several at once still lead to a single expressPomel(0), the same
    // type buildPet uses at scene entry.
    if (pet->pomelinBored() || pet->pomelinHungry() || pet->pomelinSleepy()) expressPomel(0);
}

void HelloWorld::actionMilk(int milkId) { careActions_.actionMilk(milkId); }
void HelloWorld::timerActionMilk(float dt) { careActions_.timerActionMilk(dt); }
void HelloWorld::usePotion(int potionId) { careActions_.usePotion(potionId); }
void HelloWorld::scrubPomel(engine::Vec2 finger) { careActions_.scrubPomel(finger); }
void HelloWorld::loopShower(float dt) { careActions_.loopShower(dt); }
void HelloWorld::goSleep(bool lampOff) { careActions_.goSleep(lampOff); }
void HelloWorld::sleepZZ(float dt) { careActions_.sleepZZ(dt); }
// isDirty, isSick and isHungry return nothing in spite of their names. They are called for their
// effect, as the minute refresh does with the first two.
void HelloWorld::isDirty() { careActions_.isDirty(); }
void HelloWorld::isSick() { careActions_.isSick(); }
void HelloWorld::isHungry() { careActions_.isHungry(); }
void HelloWorld::timerSoundHungry(engine::Node* node) { careActions_.timerSoundHungry(node); }
void HelloWorld::getCoins(int n) { careActions_.getCoins(n); }
void HelloWorld::getCoinsTimer(engine::Node* coin) { careActions_.getCoinsTimer(coin); }
