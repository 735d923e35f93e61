// What a tap on an element of an open page does: the close and back buttons, the preview, the
// not-enough and the photo pages' buttons, category tiles that go down a level, and the items of a
// page by the page shown (wear or use an owned item, try on an item of the shop, choose the milk or
// potion, start a game, buy from the list shops and the coin page).

#include "game/room/HelloWorld.h"

#include "engine/base/Log.h"
#include "game/record/RecordSlots.h"
#include "game/record/qwerty.h"
#include "game/services/Kavro.h"
#include "game/stage/SceneFactory.h"

namespace {

constexpr const char* kClick = "sound/sfxClick.mp3";
constexpr int kRateUsTile = 273;
constexpr const char* kStoreLink = "market://details?id=com.kavro.pomelin";

int* record() { return qwerty::sharedQwerty()->record; }

/// The record slot an item of page `menu` dresses or decorates, or 0 for a page without one.
int slotOfPage(int menu, int room) {
    if (menu == 236 || menu == 267) return recordSlot::lampColour;
    if (menu == 237 || menu == 268) return recordSlot::soapColour;
    if (menu == 238 || menu == 269) return recordSlot::showerColour;
    if (menu >= 241 && menu <= 250) return 10 * menu + room - 2410;
    if (menu >= 6 && menu <= 45) return recordSlot::wornHair;
    if (menu >= 47 && menu <= 56) return recordSlot::wornClothes;
    if ((menu >= 57 && menu <= 67) || menu == 254) return recordSlot::wornPants;
    if (menu >= 69 && menu <= 78) return recordSlot::wornShoes;
    if (menu >= 80 && menu <= 109) return recordSlot::wornHat;
    if (menu >= 111 && menu <= 140) return recordSlot::wornGlasses;
    if (menu >= 153 && menu <= 162) return recordSlot::wornTops;
    if (menu >= 164 && menu <= 213) return recordSlot::wornShirt;
    if ((menu >= 214 && menu <= 224) || menu == 261) return recordSlot::wornEyes;
    return 0;
}

}  // namespace

bool HelloWorld::menuElementTapped(engine::Sprite* e) {
    if (!e) return false;
    if (e == menus_.closeButton()) {
        keyBackClicked();
        engine::log("buttMenuClose");
        return true;
    }
    if (e == menus_.backButton()) {
        Kavro::playSound("sound/sfxBackButton.mp3");
        menus_.setStoredPrev(MenuNavigation::kNone);
        if (menus_.savedPage() > 0) {
            menus_.setCurrentPage(menus_.savedPage());
            menus_.setSavedPage(0);
        }
        showMenu(menus_.back());
        restoreGridPage();
        return true;
    }
    if (const PurchasePreview::Button b = preview_.find(e); b != PurchasePreview::kButtonCount) {
        previewButtonTapped(b);
        return true;
    }
    if (photoElementTapped(e)) return true;

    const int t = e->getTag();
    if (t == kRateUsTile) {
        Kavro::playSound(kClick);
        // The page goes and the room comes back whole (arrows, buttons, state) before the store opens.
        if (hideMenu()) restoreRoomAfterMenus();
        Kavro::callJavaString("openLink", kStoreLink);
        return true;
    }
    if (menus_.categoryMenu()) {
        Kavro::playSound(kClick);
        menus_.setSavedPage(menus_.currentPage());
        menus_.setCurrentPage(1);
        if (menuGrid_.grid()) {
            engine::log("slider menu exists");
            menus_.pushGridPage(menuGrid_.currentPage());
        }
        showMenu(t);
        return true;
    }
    pageItemTapped(t);
    return true;
}

void HelloWorld::pageItemTapped(int t) {
    int* r = record();
    const int menu = menus_.current();
    if (menu == 3) {
        Kavro::playSound(kClick);
        const int game = stageScenes::gameForBestScore(t);
        engine::Scene* scene = game ? stageScenes::newGameScene(game) : nullptr;
        if (scene) {
            r[recordSlot::currentGame] = t;
            r[recordSlot::backFromGame] = 1;
            Kavro::changeScene(scene, Kavro::transitionFade, 1.0f);
        } else {
            engine::log("game screen NULL");
        }
        Kavro::callJavaString("sendAnalyticGames", qwerty::getGamesName(t).c_str());
        continueTutorial();
        return;
    }
    if (menu == 0 || menu == 4) {
        Kavro::playSound(kClick);
        if (t == recordSlot::shopTile) {
            menus_.setShopMode(true);
            r[recordSlot::previewItem] = -1;
            menus_.setStoredPrev(menu);
            showMenu(menu == 0 ? 265 : 266);
            return;
        }
        r[menu == 0 ? recordSlot::selectedMilk : recordSlot::selectedPotion] = t;
        qwerty::sharedQwerty()->saveData();
        keyBackClicked();
        return;
    }
    if (const int slot = slotOfPage(menu, r[recordSlot::currentRoom])) {
        itemForSlotTapped(slot, t);
        return;
    }
    if (menus_.coinShop()) {
        buyCoinPack(t);
    } else if (menus_.usableShop()) {
        buyUsable(t);
    }
}

void HelloWorld::itemForSlotTapped(int slot, int t) {
    int* r = record();
    const int menu = menus_.current();
    // The lamp lives in the bedroom, soap and shower in the bathroom: go there to show the choice.
    if (menu == 236 || menu == 267) {
        r[recordSlot::currentRoom] = kBedroom;
        refreshRoom();
    } else if (menu == 237 || menu == 268 || menu == 238 || menu == 269) {
        r[recordSlot::currentRoom] = kBathroom;
        refreshRoom();
    }
    Kavro::playSound(kClick);
    if (!menus_.shopMode()) {
        r[slot] = t;
        qwerty::sharedQwerty()->saveData();
        keyBackClicked();
        return;
    }
    r[recordSlot::previewItem] = t;
    showPreviewItem(slot);
}
