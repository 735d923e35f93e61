// The room's needs refresh, once a minute while the room is shown, and the coin fly-in that
// rewards some care actions.

#include "game/room/HelloWorld.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "game/record/RecordSlots.h"
#include "game/record/qwerty.h"
#include "game/services/Kavro.h"

void HelloWorld::timerMinuteRefresh(float) {
    funcMinuteRefresh();
}

void HelloWorld::funcMinuteRefresh() {
    runAction(engine::Sequence::create(
        engine::DelayTime::create(1.0f),
        engine::CallFuncN::create([this](engine::Node* node) { delayFuncMinuteRefresh(node); }), nullptr));
}

void HelloWorld::delayFuncMinuteRefresh(engine::Node*) {
    qwerty* pet = qwerty::sharedQwerty();
    pet->countTimeDiff();
    editUI();
    isDirty();
    isSick();
    if (pet->record[recordSlot::sleepState] != 0) return;
    if (pet->pomelinBored() || pet->pomelinHungry() || pet->pomelinSleepy()) expressPomel(0);
}

void HelloWorld::getCoins(int n) {
    Kavro::playSound("sound/sfxCoinFly.mp3");
    qwerty::creditCoins(n);
    engine::Sprite* coin = addSprite("menu/smallGold.png", 240, 400, 550);
    if (!coin) {
        editUI();
        return;
    }
    coin->runAction(engine::Sequence::create(
        engine::EaseOut::create(engine::MoveTo::create(0.6f, engine::Vec2(41, 756.5f)), 1.0f),
        engine::CallFuncN::create([this](engine::Node* node) { getCoinsTimer(node); }), nullptr));
}

void HelloWorld::getCoinsTimer(engine::Node* coin) {
    if (coin) coin->removeFromParent();
    editUI();
}
