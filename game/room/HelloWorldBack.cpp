// The back key: it leaves the open menu, or saves the record and ends the game.

#include "game/room/HelloWorld.h"

#include "engine/director/Director.h"
#include "game/record/RecordSlots.h"
#include "game/record/qwerty.h"
#include "game/services/Kavro.h"

void HelloWorld::keyBackClicked() {
    if (qwerty::sharedQwerty()->record[recordSlot::tutorialStep] != 0 && hideMenu()) {
        closeMenus();
        return;
    }
    qwerty::sharedQwerty()->saveData();
    engine::Director::getInstance()->end();
}

void HelloWorld::closeMenus() {
    Kavro::playSound("sound/sfxClose.mp3");
    restoreRoomAfterMenus();
}

void HelloWorld::restoreRoomAfterMenus() {
    menus_.reset();
    qwerty::sharedQwerty()->record[recordSlot::previewItem] = -1;
    editPomel();
    refreshRoom();
    refreshBottomItem();
    if (leftArrow) leftArrow->setVisible(true);
    if (rightArrow) rightArrow->setVisible(true);
}
