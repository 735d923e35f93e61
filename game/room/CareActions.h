#pragma once
// The room's care actions and the signs that follow the needs: feeding milk and giving potions,
// scrubbing with the soap and rinsing under the shower, the lamp and sleep, the hungry bubble, the
// sick face, the dirt, and the coin fly-in that rewards some care. It owns the foam on the pet, where
// the shower points and the looping care sounds; the room's named care operations forward here.
// It asks the face for expressions and changes instead of writing the face's state.

#include "engine/base/Geometry.h"
#include "game/stage/kavro_stage.h"

class HelloWorld;

class CareActions {
public:
    explicit CareActions(HelloWorld& owner) : room(owner) {}
    CareActions(const CareActions&) = delete;
    CareActions& operator=(const CareActions&) = delete;

    void actionMilk(int milkId);
    void timerActionMilk(float dt);
    /// A potion dropped on the pet (refused ones are not consumed).
    void usePotion(int potionId);
    /// One scrubbing step of the soap at the finger.
    void scrubPomel(engine::Vec2 finger);
    void loopShower(float dt);
    void goSleep(bool lampOff);
    void sleepZZ(float dt);
    void isDirty();
    void isSick();
    void isHungry();
    void timerSoundHungry(engine::Node* node);
    void getCoins(int n);
    void getCoinsTimer(engine::Node* coin);

    /// The shower head is picked up: its water runs (and sounds) where it points.
    void startShower();
    void aimShower(engine::Vec2 point) { showerPoint = point; }
    /// The soap is picked up: it sounds while it is held.
    void startSoap();
    /// The finger let go: the shower and the soap fall silent.
    void stopWashing();

    /// Foam sprites on the pet; tag above 99 while not rinsed.
    const kavro_stage::SpriteList& getFoamList() const { return foamList; }
    unsigned int getSleepSoundId() const { return sleepSoundId; }

private:
    HelloWorld& room;
    kavro_stage::SpriteList foamList;
    engine::Vec2 showerPoint{0, 0};
    unsigned int showerSoundId = 0;
    unsigned int soapSoundId = 0;
    unsigned int sleepSoundId = 0;
};
