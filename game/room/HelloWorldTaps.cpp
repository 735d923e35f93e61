// What a tap does in the room: on the room's own elements, and on the pet and the top bar when it
// lands on no element.

#include "game/room/HelloWorld.h"

#include "game/record/RecordSlots.h"
#include "game/record/qwerty.h"
#include "game/services/Kavro.h"

namespace {

constexpr const char* kClick = "sound/sfxClick.mp3";

struct Zone {
    engine::Rect area;
    int tickle;  // 0 for the top-bar zones
};

/// Tested in this order; the first match wins.
const Zone kPetZones[] = {
    {engine::Rect(172, 238, 126, 82), 23},   // belly
    {engine::Rect(147, 179, 52, 63), 24},    // left foot
    {engine::Rect(268, 179, 52, 63), 24},    // right foot
    {engine::Rect(115, 300, 242, 213), 25},  // head
};
const engine::Rect kCoinZone(0, 726, 100, 74);
const engine::Rect kBarsZone(100, 726, 280, 74);
const engine::Rect kLevelZone(380, 726, 100, 74);

/// The decorating pages the wallpaper button returns to.
bool isDecoratingPage(int page) { return page == 236 || page == 237 || page == 238 || (page >= 240 && page <= 250); }

}  // namespace

void HelloWorld::zoneTapped(engine::Vec2 p) {
    for (const Zone& zone : kPetZones) {
        if (zone.area.containsPoint(p)) {
            ticklePomel(zone.tickle);
            return;
        }
    }
    // A page opened over the notepad would take its close button with it and leave it stuck open.
    if (notepad_.isOpen()) return;
    if (kCoinZone.containsPoint(p)) {
        Kavro::playSound(kClick);
        menus_.setShopMode(true);
        showMenu(311);
        menuFadeIn();
    } else if (kBarsZone.containsPoint(p) || kLevelZone.containsPoint(p)) {
        Kavro::playSound(kClick);
        menus_.setShopMode(false);
        menus_.setTopBarMenu(true);
        showMenu(kBarsZone.containsPoint(p) ? 312 : 313);
        menuFadeIn();
    }
}

bool HelloWorld::roomElementTapped(engine::Sprite* e) {
    if (!e) return false;
    int* record = qwerty::sharedQwerty()->record;
    if (e == roomDecor_.getParts().photoSprite.get()) {
        Kavro::playSound(kClick);
        Kavro::callJava("changePhoto");
    } else if (e == roomDecor_.getParts().notepadIcon.get()) {
        Kavro::playSound(kClick);
        showNotepad();
    } else if (e && e == notepad_.getCloseButton()) {
        Kavro::playSound("sound/sfxClose.mp3");
        hideNotepad();
    } else if (e == leftArrow.get() || e == rightArrow.get()) {
        Kavro::playSound("sound/sfxChangeRoom.mp3");
        changeRoom(e == leftArrow.get());
    } else if (e == cameraButton.get()) {
        Kavro::playSound("sound/sfxScreenshot.mp3");
        showMenu(314);
        menuFadeIn();
    } else if (e == wallpaperButton.get()) {
        Kavro::playSound(kClick);
        showMenu(isDecoratingPage(menus_.last()) ? menus_.last() : 240);
        menuFadeIn();
    } else if (e == shopButton.get()) {
        Kavro::playSound(kClick);
        menus_.setShopMode(true);
        record[recordSlot::previewItem] = -1;
        showMenu(251);
        menuFadeIn();
    } else if (e == roomButton.get()) {
        Kavro::playSound(kClick);
        record[recordSlot::previewItem] = -1;
        menus_.setShopMode(false);
        menus_.setCurrentPage(1);
        switch (record[recordSlot::currentRoom]) {
        case kKitchen: showMenu(0); break;
        case kMedicRoom: showMenu(4); break;
        case kBedroom: showMenu(2); break;
        case kFamilyRoom:
            showMenu(3);
            continueTutorial();
            break;
        default: break;  // the bathroom's shower head opens nothing
        }
        menuFadeIn();
    } else {
        return false;
    }
    return true;
}
