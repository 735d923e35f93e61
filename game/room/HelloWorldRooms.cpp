// Moving between the five rooms and redrawing the one on screen: its decor (RoomDecor), the room
// button and label, and the bottom bar.

#include "game/room/HelloWorld.h"

#include "engine/actions/Actions.h"
#include "engine/label/LabelBMFont.h"
#include "game/record/RecordSlots.h"
#include "game/record/TintIndex.h"
#include "game/record/qwerty.h"
#include "game/services/Kavro.h"

#include <algorithm>

namespace {

// Matches by raw pointer, so every entry for the node goes and a node that isn't listed changes
// nothing.
void forgetButton(kavro_stage::SpriteList& buttons, engine::Node* node) {
    std::erase_if(buttons, [node](const engine::RefPtr<engine::Sprite>& b) { return b.get() == node; });
}

void setLabel(engine::LabelBMFont* label, const char* text) {
    if (label) label->setString(text);
}

}  // namespace

// Steps to the neighbouring room and wraps at both ends: left from kKitchen gives kBathroom, right
// from kBathroom gives kKitchen. The room is a reference into the pet's record, so the new value
// is already in place for the calls that follow.
void HelloWorld::changeRoom(bool toLeft) {
    int* record = qwerty::sharedQwerty()->record;
    int& room = record[recordSlot::currentRoom];
    // A room outside kitchen..bathroom (a damaged record) steps in from the end it is beyond.
    if (toLeft)
        room = room <= kKitchen || room > kBathroom ? kBathroom : room - 1;
    else
        room = room >= kBathroom || room < kKitchen ? kKitchen : room + 1;

    roomDecor_.slideOut(toLeft);

    // Leaving a room ends sleep; this comes before the redraw so that refreshRoom works with the
    // lamp already on.
    goSleep(false);
    menus_.setLast(MenuNavigation::kNone);
    refreshRoom();
    continueTutorial();
}

void HelloWorld::removeDecorateRoom(engine::Node* node, bool toLeft) {
    if (!node) return;
    // Raised six levels among its siblings, so the leaving node slides over whatever replaces it
    // at its old level.
    if (engine::Node* parent = node->getParent()) parent->reorderChild(node, node->getZOrder() + 6);
    node->runAction(engine::Sequence::create(engine::MoveBy::create(0.4f, engine::Vec2(toLeft ? -480 : 480, 0)),
                                             engine::RemoveSelf::create(), nullptr));
    // The node leaves the button list at once, not when its 0.4 s slide is over.
    forgetButton(gameButtons, node);
}

void HelloWorld::timerRefreshRoom() {
    scheduleOnce(
        "timerRefreshRoom", [this](float) { refreshRoom(); }, 0.5f);
}

void HelloWorld::refreshRoom() {
    thisScene = this;
    qwerty* pet = qwerty::sharedQwerty();
    const int room = pet->record[recordSlot::currentRoom];

    roomDecor_.refreshSurfaces();
    // roomShown still holds the previous room here, as it is written only at the end. The name
    // therefore appears on a change of room, not when the same room is redrawn.
    if (room != roomShown) roomDecor_.showRoomName();

    // The same sprite is given a new picture rather than being replaced, because the touch code
    // recognises it by pointer. Children, actions, timers and scale from the earlier room are
    // cleared first.
    if (roomButton) {
        roomButton->removeAllChildren();
        roomButton->stopAllActions();
        roomButton->unscheduleAllSelectors();
        roomButton->initWithFile(qwerty::getRoomButton());
        roomButton->setScale(1.0f);
        roomButton->setAnchorPoint(engine::Vec2(0.5f, 0));
    }

    changeBullet(room);

    if (room == kFamilyRoom) {
        setLabel(roomLabel, "Games");
        roomDecor_.showFamilyFurniture();
        if (pet->pomelinBored()) Kavro::bounceSprite(roomButton);
    } else {
        roomDecor_.removeFamilyFurniture();
        if (room == kBedroom) {
            setLabel(roomLabel, "Closet");
            buildClock();
        }
    }
    // Kept outside the branches above so that the clock also goes when moving from the bedroom to
    // the family room.
    if (room != kBedroom) roomDecor_.removeClock();

    if (room == kBathroom) {
        setLabel(roomLabel, "Shower");
        if (roomButton) {
            addSpriteTarget(roomButton, "menu/items/shower_ext.png", 37, 61.5f, 5);
            const int colour = qwerty::shownItem(253, 302, pet->record[recordSlot::showerColour]);
            roomButton->setColor(qwerty::getColorOmi(tintIndex(colour, 253)));
            if (!careActions_.getFoamList().empty()) Kavro::bounceSprite(roomButton);
        }
    }

    // The kitchen returns early because the shared ending would remove the notepad icon just
    // shown. Anything added to that ending must be repeated here.
    if (room == kKitchen) {
        setLabel(roomLabel, "Fridge");
        roomDecor_.showNotepadIcon();
        refreshBottomItem();
        roomShown = room;
        return;
    }
    roomDecor_.removeNotepadIcon();
    if (room == kMedicRoom) setLabel(roomLabel, "Medic");

    refreshBottomItem();
    roomShown = room;
}
