// Moving between the five rooms and redrawing the one on screen: its walls and floors, its title,
// the room button and label, and the furniture of the room.

#include "game/room/HelloWorld.h"

#include "engine/actions/Actions.h"
#include "engine/label/LabelBMFont.h"
#include "game/record/RecordSlots.h"
#include "game/record/qwerty.h"
#include "game/services/Kavro.h"

#include <algorithm>

namespace {

// Steps the room number kept in the record and rebuilds the stage to match. changeRoom slides the
// old furnishings away and clears their members, then refreshRoom makes what the new room needs;
// refreshRoom can also run alone to redraw the same room, and roomShown tells the two cases apart.
// A sprite that leaves the stage must leave gameButtons too.
constexpr int kPhotoTag = 10025;

// The list holds references, so an entry left behind would keep a removed sprite alive.
void forgetButton(kavro_stage::SpriteList& buttons, engine::Node* node) {
    std::erase_if(buttons, [node](const engine::RefPtr<engine::Sprite>& b) { return b.get() == node; });
}

/// Takes the sprite off the screen and out of the room's buttons, and clears the member.
void dropSprite(kavro_stage::SpriteList& buttons, engine::RefPtr<engine::Sprite>& sprite) {
    if (!sprite) return;
    // Done while the member still points at the sprite, as the list is searched by that pointer.
    forgetButton(buttons, sprite);
    sprite->removeFromParent();
    sprite = nullptr;
}

/// A resolved surface placed on the stage, or nothing when the resolver has none.
engine::Sprite* placeSurface(engine::Node* stage, engine::Sprite* sprite, float y, int z) {
    if (!sprite) return nullptr;
    sprite->setPosition(240, y);
    stage->addChild(sprite, z);
    return sprite;
}

void setLabel(engine::LabelBMFont* label, const char* text) {
    if (label) label->setString(text);
}

}  // namespace

void HelloWorld::changeRoom(bool toLeft) {
    int* record = qwerty::sharedQwerty()->record;
    // A reference into the record, so the steps below change the stored room directly. The ends
    // join up: left from the kitchen leads to the bathroom.
    int& room = record[recordSlot::currentRoom];
    if (toLeft)
        room = room == kKitchen ? kBathroom : room - 1;
    else
        room = room == kBathroom ? kKitchen : room + 1;

    for (engine::RefPtr<engine::Sprite>* sprite : {&wallSprite, &wallPatternSprite, &floorSprite, &floorPatternSprite,
                                                   &notepadIcon, &photoFrame, &photoSprite, &rug}) {
        // The member is cleared while the sprite is still sliding; the stage keeps it alive until
        // RemoveSelf. With the member empty, refreshRoom below cannot cut the slide short.
        removeDecorateRoom(*sprite, toLeft);
        *sprite = nullptr;
    }
    removeDecorateRoom(clockNode, toLeft);
    clockNode = nullptr;
    // The hands are children of the clock node and leave with it, so their members go at the same
    // time.
    clockLongHand = nullptr;
    clockShortHand = nullptr;
    unschedule("timerRefreshClock");

    // Wakes the pet and lifts the darkness, so a lamp switched off does not follow into the next
    // room; it does nothing if the lamp is on.
    goSleep(false);
    lastMenu = -1;
    refreshRoom();
    continueTutorial();
}

void HelloWorld::removeDecorateRoom(engine::Node* node, bool toLeft) {
    if (!node) return;
    // Raised by 6 so that what is leaving covers what arrives: the old wall goes from 0 to 6,
    // above new furniture at 5 or lower.
    if (engine::Node* parent = node->getParent()) parent->reorderChild(node, node->getZOrder() + 6);
    node->runAction(engine::Sequence::create(engine::MoveBy::create(0.4f, engine::Vec2(toLeft ? -480 : 480, 0)),
                                             engine::RemoveSelf::create(), nullptr));
    forgetButton(gameButtons, node);
}

void HelloWorld::timerRefreshRoom() {
    scheduleOnce("timerRefreshRoom", [this](float) { refreshRoom(); }, 0.5f);
}

void HelloWorld::refreshRoom() {
    thisScene = this;
    qwerty* pet = qwerty::sharedQwerty();
    const int room = pet->record[recordSlot::currentRoom];

    // Redrawn on each call, since the pet's chosen surfaces may have changed. After changeRoom the
    // members are empty and this does nothing.
    for (engine::RefPtr<engine::Sprite>* sprite : {&wallSprite, &wallPatternSprite, &floorSprite, &floorPatternSprite})
        dropSprite(gameButtons, *sprite);
    wallSprite = placeSurface(stage, qwerty::getBg(), 518.5f, 0);
    wallPatternSprite = placeSurface(stage, qwerty::getBgPattern(), 518.5f, 1);
    floorSprite = placeSurface(stage, qwerty::getFloor(), 119.5f, 0);
    floorPatternSprite = placeSurface(stage, qwerty::getFloorPattern(), 119.5f, 1);

    // The title is swapped only on a real change of room, so a plain redraw does not replay its
    // animation.
    if (room != roomShown) {
        if (roomNameSprite) {
            roomNameSprite->runAction(engine::Sequence::create(
                engine::Spawn::create(engine::MoveBy::create(0.2f, engine::Vec2(0, -16)), engine::FadeOut::create(0.2f),
                                      nullptr),
                engine::RemoveSelf::create(), nullptr));
        }
        // The old title finishes fading on the stage by itself, although the member now holds the
        // new one.
        roomNameSprite = qwerty::getRoomName();
        if (roomNameSprite) {
            roomNameSprite->setPosition(240, 711);
            roomNameSprite->setOpacity(0);
            stage->addChild(roomNameSprite, 16);
            roomNameSprite->runAction(engine::Spawn::create(engine::MoveBy::create(0.2f, engine::Vec2(0, -16)),
                                                            engine::FadeIn::create(0.2f), nullptr));
        }
    }

    // One button serves all rooms, so the last room's children, bounce and scale are cleared
    // before it gets its new look.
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
        if (!photoFrame) photoFrame = addSprite("misc/photoframe.png", 392, 549, 5);
        dropSprite(gameButtons, photoSprite);
        // Made again each time, unlike the frame, so a newly chosen picture shows up. At depth 3
        // it lies behind the frame at 5.
        photoSprite = makeFramedPhoto();
        if (photoSprite) {
            photoSprite->setPosition(390.5f, 550);
            photoSprite->setTag(kPhotoTag);
            stage->addChild(photoSprite, 3);
            gameButtons.push_back(photoSprite);
        }
        if (!rug) rug = addSprite("ui/rug.png", 240, 210, 3);
        if (pet->pomelinBored()) Kavro::bounceSprite(roomButton);
    } else {
        dropSprite(gameButtons, photoFrame);
        dropSprite(gameButtons, photoSprite);
        dropSprite(gameButtons, rug);
        if (room == kBedroom) {
            setLabel(roomLabel, "Closet");
            if (!clockNode) buildClock();
        }
    }
    // Covers a room number that changed without changeRoom; otherwise the clock is already gone.
    if (room != kBedroom && clockNode) {
        clockNode->removeFromParent();
        clockNode = nullptr;
        clockLongHand = nullptr;
        clockShortHand = nullptr;
        unschedule("timerRefreshClock");
    }

    if (room == kBathroom) {
        setLabel(roomLabel, "Shower");
        if (roomButton) {
            addSpriteTarget(roomButton, "menu/items/shower_ext.png", 37, 61.5f, 5);
            const int colour = qwerty::shownItem(253, 302, pet->record[recordSlot::showerColour]);
            // The subtraction makes the first item colour 0, and numbers from 40 on start over:
            // item 297 gives 44, then 4.
            roomButton->setColor(qwerty::getColorOmi((colour - 253) % 40));
            if (!foamList.empty()) Kavro::bounceSprite(roomButton);
        }
    }

    if (room == kKitchen) {
        setLabel(roomLabel, "Fridge");
        if (!notepadIcon) {
            notepadIcon = addSprite("misc/notepadSmall.png", 400, 540, 4);
            if (notepadIcon) gameButtons.push_back(notepadIcon);
        }
        refreshBottomItem();
        // This early exit has to record the room itself, or the next redraw would animate the
        // title again.
        roomShown = room;
        return;
    }
    dropSprite(gameButtons, notepadIcon);
    if (room == kMedicRoom) setLabel(roomLabel, "Medic");

    refreshBottomItem();
    roomShown = room;
}
