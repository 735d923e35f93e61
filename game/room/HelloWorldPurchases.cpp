// Buying: the price and lock marks of shop items, the try-on preview over the live room with its
// buy button, the rows of the food, medicine and coin shops with their effect badges, the page shown
// when the coins are short, and the confirmation of a coin pack the host sold.
//
// A purchase is all or nothing: the price is compared first, then the coins, the ownership and what
// is worn change together and the record is saved once.

#include "game/room/HelloWorld.h"

#include "engine/base/Log.h"
#include "engine/label/LabelBMFont.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "game/record/RecordSlots.h"
#include "game/record/qwerty.h"
#include "game/services/Kavro.h"
#include "game/services/SlidingMenuGrid.h"

#include <string>

namespace {

constexpr const char* kClick = "sound/sfxClick.mp3";
// The preview lies far below the z of ordinary pages, while the purchase confirmation at 1200 lies
// above them.
constexpr int kPreviewZ = 40;
constexpr int kPageZ = 999;
constexpr int kPurchasePopupZ = 1200;
const engine::Color3B kShortfallRed{237, 66, 66};

int* record() { return qwerty::sharedQwerty()->record; }
bool validId(int id) { return id >= 0 && id < qwerty::kRecordSize; }

// One coin pack: id tags its row and buy button, product is the name the host is asked about, and
// a null badge means the row shows no bonus.
struct CoinPack {
    int id;
    const char* product;
    const char* confirmation;
    const char* badge;
};

// The order matters: showDonePurchase gets a pack number from 1 to 4 and reads entry pack - 1, so
// 2 confirms the 6000 coins.
constexpr CoinPack kPacks[] = {
    {17017, "2000_coins", "You just purchase \n2000 Gold Coins", nullptr},
    {17018, "6000_coins", "You just purchase \n6000 Gold Coins", "+16% coins"},
    {17019, "15000_coins", "You just purchase \n15000 Gold Coins", "+33% coins"},
    {17020, "50000_coins", "You just purchase \n50000 Gold Coins", "+50% coins"},
};

// Returns null for an id that is not a coin pack, which addContentShop relies on to tell packs
// from food and medicine.
const CoinPack* packOf(int id) {
    for (const CoinPack& pack : kPacks)
        if (pack.id == id) return &pack;
    return nullptr;
}

// The first four values index kIcons in addContentShop_plus, so both must keep the same order.
enum BadgeKind { kFoodBar, kEnergyBar, kHealthBar, kFunBar, kCoins };

// Both tests are ranges over slot numbers, so a slot added inside or moved out of a range changes
// how its preview looks.
bool isOutfitSlot(int slot) { return slot >= recordSlot::wornHair && slot <= recordSlot::wornEyes; }
bool isRoomSurfaceSlot(int slot) { return slot >= recordSlot::wallColour && slot <= 82; }

}  // namespace

// --- Marks ----------------------------------------------------------------------------------------

void HelloWorld::addPriceMarks(engine::Node* target, int id, float x, float y) {
    // Below the lock level the item shows the level it needs and a padlock in place of its price.
    // With a lock of 5, a player at level 4 sees "Level 5" and one at level 5 sees the price. The
    // item keeps its touch, so a locked item can still be tried on.
    const int lock = qwerty::getLock(id);
    if (record()[recordSlot::playerLevel] < lock) {
        addBMfontTarget(target, Kavro::eChar("Level %d", lock), "fonts/fntXX_20.fnt", x, y + 51, 9, staCenter);
        addSpriteTarget(target, "menu/locked.png", x, y, 6);
    } else {
        addBMfontTarget(target, Kavro::eChar("%d", qwerty::getPrice(id)), "fonts/fntXX_20.fnt", x + 24, y + 51, 9,
                        staRight);
        addSpriteTarget(target, "menu/smallGold.png", x + 45.5f, y + 51, 6);
    }
}

// The item leaves the touch list here, so an owned item in the shop cannot be opened or bought
// again. item may be null when its picture could not be made.
void HelloWorld::addOwnedMarks(engine::Node* target, engine::Sprite* item, float x, float y) {
    addBMfontTarget(target, "owned", "fonts/fntXX_20.fnt", x, y + 51, 9, staCenter);
    addSpriteTarget(target, "menu/owned.png", x, y, 6);
    if (item) unregisterOverlay(item);
}

// --- Preview --------------------------------------------------------------------------------------

void HelloWorld::showPreviewItem(int slot) {
    // The grid's page has to be saved before hideMenu clears the grid; restoreGridPage uses it
    // when the player goes back.
    if (menuGrid_.grid()) {
        engine::log("showPreviewItem exists");
        menus_.pushGridPage(menuGrid_.currentPage());
    }
    hideMenu();
    preview_.setSlot(slot);
    // beginPage is not called for the preview, so menus_.current() is still the shop page the item
    // was tapped on, and the back button returns there.
    menus_.setBack(menus_.current());
    overlayMode = true;

    engine::Node* page = engine::Node::create();
    page->setPosition(0, 0);
    stage->addChild(page, kPreviewZ);
    menus_.setPage(page);
    // Room surfaces are judged on the room itself, so they get no backdrop that would cover it.
    if (!isRoomSurfaceSlot(slot)) addSpriteTarget(page, "menu/preview/bg_Buy.png", 240, 400, 0);

    preview_.setButton(PurchasePreview::kBack, addPageButton(page, "menu/preview/menuBack2.png", 56, 593, 5));
    preview_.setButton(PurchasePreview::kClose, addPageButton(page, "menu/preview/menuClose2.png", 430, 593, 5));
    preview_.setButton(PurchasePreview::kBuy, addPageButton(page, "menu/preview/menuBuy2.png", 252, 593, 5));
    preview_.setButton(PurchasePreview::kPrevious, addPageButton(page, "ui/buttLeft.png", 50, 370, 5));
    preview_.setButton(PurchasePreview::kNext, addPageButton(page, "ui/buttRight.png", 430, 370, 5));
    // This comes after the buttons are made, since it sets the buy button's opacity for the first
    // item.
    refreshPreview();
}

// Redraws the parts that the slot affects, after opening and after each step to another item.
// While trying on, the candidate is in previewItem and record()[slot] keeps what is worn; kBuy is
// what writes the slot, so going back has no slot to undo.
void HelloWorld::refreshPreview() {
    const int slot = preview_.slot();
    switch (slot) {
    case recordSlot::soapColour:
    case recordSlot::lampColour: refreshBottomItem(); break;
    case recordSlot::wornHair:
        editParts(0);
        if (hatSprite) hatSprite->setVisible(false);  // the hair shows whole
        break;
    case recordSlot::wornClothes:
        editParts(1);
        editParts(3);
        editParts(4);
        break;
    case recordSlot::wornPants: editParts(2); break;
    case recordSlot::wornShoes:
        editParts(5);
        editParts(6);
        break;
    case recordSlot::wornHat: editParts(7); break;
    case recordSlot::wornGlasses: editParts(8); break;
    case recordSlot::wornTops: editParts(10); break;
    case recordSlot::wornShirt: editParts(11); break;
    case recordSlot::wornEyes: editParts(12); break;
    default: refreshRoom(); break;
    }

    // The same buy button serves each item stepped to, so its opacity is set both ways: hidden for
    // a locked item, shown again for the next one within reach. The locked sound plays on each
    // refresh that lands on a locked item.
    const int item = record()[recordSlot::previewItem];
    if (engine::Sprite* buy = preview_.button(PurchasePreview::kBuy)) {
        if (record()[recordSlot::playerLevel] < qwerty::getLock(item)) {
            Kavro::playSound("sound/sfxLockedItem.mp3");
            buy->setOpacity(0);
        } else {
            buy->setOpacity(255);
        }
    }
    // The redraw above may have added nodes to the stage, so the page is put in its order again
    // afterwards.
    if (engine::Node* page = menus_.page(); page && page->getParent()) page->getParent()->reorderChild(page, kPreviewZ);

    // What is hidden depends on what is tried on: soap and lamp keep the bottom item, the shower
    // keeps the room button, and an outfit needs neither. This follows the redraw so that the
    // redraw cannot undo it.
    if (slot == recordSlot::soapColour || slot == recordSlot::lampColour) {
        if (roomButton) roomButton->setVisible(false);
    } else if (slot == recordSlot::showerColour) {
        if (bottomItem) bottomItem->setVisible(false);
    } else if (isOutfitSlot(slot)) {
        if (roomButton) roomButton->setVisible(false);
        if (bottomItem) bottomItem->setVisible(false);
    }
}

// Handles the buttons of both the preview and the not-enough page, which share preview_.
void HelloWorld::previewButtonTapped(PurchasePreview::Button button) {
    int* r = record();
    switch (button) {
    case PurchasePreview::kPrevious:
    case PurchasePreview::kNext:
        Kavro::playSound(kClick);
        r[recordSlot::previewItem] =
            preview_.step(r[recordSlot::previewItem], button == PurchasePreview::kPrevious ? -1 : 1, r);
        refreshPreview();
        break;
    case PurchasePreview::kBack:
        Kavro::playSound("sound/sfxBackButton.mp3");
        // Clearing previewItem comes first so that the redraws no longer find an item being tried
        // on. restoreGridPage comes last because showMenu has to build the grid before it can be
        // turned.
        r[recordSlot::previewItem] = -1;
        editPomel();
        showMenu(menus_.back());
        refreshBottomItem();
        restoreGridPage();
        break;
    case PurchasePreview::kClose: keyBackClicked(); break;
    case PurchasePreview::kBuy: {
        const int item = r[recordSlot::previewItem];
        const int slot = preview_.slot();
        // An item of -1 means nothing is being tried on. The check returns before any coin is
        // taken.
        if (!validId(item) || !validId(slot)) return;
        // Having exactly the price is enough: 300 coins buy an item of 300 and leave 0.
        if (r[recordSlot::coins] < qwerty::getPrice(item)) {
            showNotEnough();
            return;
        }
        qwerty::dataDecrement(recordSlot::coins, qwerty::getPrice(item));
        Kavro::playSound("sound/sfxSell.mp3");
        // The bought item is worn at once and marked owned, both before the preview closes.
        r[slot] = item;
        r[item] = 1;
        keyBackClicked();
        editUI();  // the top bar shows the balance after the purchase
        qwerty::dataAchievement(recordSlot::purchaseCount, recordSlot::purchaseFirstFlag, 0);
        showAchievement();
        // Saving comes after the achievement step, so one save holds the coins, the item and the
        // purchase count.
        qwerty::sharedQwerty()->saveData();
        break;
    }
    case PurchasePreview::kNotEnoughBack:
        Kavro::playSound("sound/sfxBackButton.mp3");
        // The not-enough page has three origins: the photo purchase returns to page 270, a list
        // shop to its own page, and anything else to the try-on of the same slot and item.
        if (r[recordSlot::previewItem] == recordSlot::photoItem)
            showMenu(270);
        else if (menus_.usableShop())
            showMenu(menus_.current());
        else
            showPreviewItem(preview_.slot());
        break;
    case PurchasePreview::kNotEnoughPlay:
        Kavro::playSound(kClick);
        r[recordSlot::previewItem] = -1;
        // Shop mode must be off before showMenu, or page 3 would be built with its shop title and
        // back page.
        menus_.setShopMode(false);
        showMenu(3);
        r[recordSlot::currentRoom] = kFamilyRoom;
        refreshRoom();
        break;
    case PurchasePreview::kNotEnoughCoins:
        Kavro::playSound(kClick);
        // This makes the back button of page 311 lead to the page the player came from; showMenu
        // uses the value once.
        menus_.setStoredPrev(menus_.current());
        showMenu(311);
        break;
    case PurchasePreview::kButtonCount: break;
    }
}

// --- Not enough coins -----------------------------------------------------------------------------

void HelloWorld::showNotEnough() {
    Kavro::playSound("sound/sfxNotEnoughCoin.mp3");
    hideMenu();
    // This must follow hideMenu, which sets the bottom item back to full opacity.
    if (bottomItem) bottomItem->setOpacity(0);
    overlayMode = true;
    engine::Node* page = engine::Node::create();
    page->setPosition(0, 0);
    stage->addChild(page, kPageZ);
    menus_.setPage(page);

    addSpriteTarget(page, "bg/bgNotEnough.png", 240, 400, 0);
    preview_.setButton(PurchasePreview::kNotEnoughBack, addPageButton(page, "ui/menuBack.png", 56, 593, 1));
    preview_.setButton(PurchasePreview::kNotEnoughPlay, addPageButton(page, "ui/buttEnoughPlay.png", 120, 233, 2));
    preview_.setButton(PurchasePreview::kNotEnoughCoins, addPageButton(page, "ui/buttEnoughCoins.png", 356, 233, 2));

    const int item = record()[recordSlot::previewItem];
    const int shortfall = qwerty::getPrice(item) - record()[recordSlot::coins];
    const std::string message = Kavro::eChar(
        "you need %d more coins \nin order to buy this. \n\nplay games to collect coins or \nget more coins now.",
        shortfall);
    engine::LabelBMFont* label =
        engine::LabelBMFont::create(message, "fonts/fntXX_medium_22.fnt", 0, engine::TextAlignment::Center);
    if (!label) return;
    label->setPosition(240, 383);
    page->addChild(label, 10);
    // The digits of the shortfall are coloured by their place in the message. With a price of 500
    // and 380 coins the text says 120, so characters 9, 10 and 11 turn red; at most four are
    // coloured.
    const std::size_t digits = std::to_string(shortfall).size();
    constexpr std::size_t kFirstDigit = 9;  // after "you need "
    for (std::size_t i = kFirstDigit; i < kFirstDigit + std::min<std::size_t>(digits, 4); ++i)
        if (engine::Sprite* c = label->characterSprite(i)) c->setColor(kShortfallRed);
}

// --- Shop rows ------------------------------------------------------------------------------------

void HelloWorld::addContentShop(const char* image, int id) {
    if (!validId(id)) return;
    engine::Node* row = engine::Node::create();
    // Badges are numbered within a row, so the numbering starts over before any badge is added.
    preview_.newRow();
    addSpriteTarget(row, "menu/food/bgFood.png", 240, 54.5f, 3);
    if (engine::Sprite* picture = addSpriteTarget(row, image, 88.5f, 47, 5)) picture->setTag(id);
    addBMfontTarget(row, qwerty::getItemName(id).c_str(), "fonts/fntXX_22.fnt", 153, 77.5f, 6, staLeft);

    const CoinPack* pack = packOf(id);
    if (menus_.coinShop()) {
        // The price of a coin pack comes from the host by product name; an id without a pack shows
        // a dash.
        const std::string price = pack ? Kavro::getJavaString("getPriceInapp", pack->product) : std::string("-");
        addBMfontTarget(row, price.c_str(), "fonts/fntXX_20.fnt", 366.5f, 77, 6, staLeft);
    } else {
        const int owned = record()[id];
        if (engine::LabelBMFont* count =
                addBMfontTarget(row, Kavro::eChar("x%d", owned), "fonts/fntXX_16.fnt", 23, 14, 5, staLeft)) {
            // buyUsable looks the label up by this tag to update the count, and makes a faded zero
            // fully opaque again.
            count->setTag(id + 1000);
            if (owned == 0) count->setOpacity(100);
        }
        addBMfontTarget(row, Kavro::eChar("%d", qwerty::getPrice(id)), "fonts/fntXX_20.fnt", 397, 77, 6, staLeft);
        addSpriteTarget(row, "menu/smallGold.png", 380, 76, 9);
    }
    // The button is listed for touch now, although its row reaches the page later, when the grid
    // is built.
    if (engine::Sprite* buy = addPageButton(row, "menu/food/buyFood.png", 410.5f, 38, 10)) buy->setTag(id);

    if (id >= 103 && id <= 110) {
        // x is the food gain and y the fun gain: gains of 20 and 5 give the badges "+20%" and
        // "+5%", and a y of 0 gives no fun badge.
        const engine::Point gains = qwerty::getFoodStatus(id);
        addContentShop_plus(row, kFoodBar, Kavro::eChar("+%d%%", static_cast<int>(gains.x)));
        if (id == 109) addContentShop_plus(row, kHealthBar, "+10%");
        if (gains.y > 0) addContentShop_plus(row, kFunBar, Kavro::eChar("+%d%%", static_cast<int>(gains.y)));
    } else if (id == 171) {
        addContentShop_plus(row, kHealthBar, "+25%");
    } else if (id == 172) {
        addContentShop_plus(row, kHealthBar, "+50%");
    } else if (id == 173) {
        addContentShop_plus(row, kEnergyBar, "+100%");
    } else if (id == 174) {
        addContentShop_plus(row, kFoodBar, "=0%");
    } else if (id == 175) {
        for (int kind : {kFoodBar, kEnergyBar, kHealthBar, kFunBar}) addContentShop_plus(row, kind, "+100%");
    } else if (pack && pack->badge) {
        addContentShop_plus(row, kCoins, pack->badge);
    }
    menuGrid_.add(row);
    menus_.countItem();
}

void HelloWorld::addContentShop_plus(engine::Node* row, int kind, const char* text) {
    if (!row) return;
    // Badges fill two columns, then the next line: number 1 stands at 266, 47 and number 2 at 166,
    // 18.5.
    const int b = preview_.nextBadge();
    const float x = 166 + 100.0f * (b % 2);
    const float y = 47 - 28.5f * (b / 2);
    static constexpr const char* kIcons[] = {"ui/barFood.png", "ui/barEnergy.png", "ui/barHealth.png", "ui/barFun.png"};
    if (kind >= kFoodBar && kind <= kFunBar) {
        if (engine::Sprite* icon = addSpriteTarget(row, kIcons[kind], x, y, 10)) icon->setScale(0.5f);
    } else {
        addSpriteTarget(row, "menu/smallGold.png", x, y, 10);
    }
    addBMfontTarget(row, text, "fonts/fntXX_16.fnt", x + 21, y, 11, staLeft);
}

// --- Buying from the list shops and the coin page -------------------------------------------------

void HelloWorld::buyUsable(int t) {
    // Nothing is charged unless both numbers lie inside the record.
    if (!validId(t) || !validId(t + 1000)) return;
    engine::log("mau beli usable items");
    int* r = record();
    // Set before the coins are compared, because showNotEnough works out the shortfall from
    // previewItem.
    r[recordSlot::previewItem] = t;
    const int price = qwerty::getPrice(t);
    if (r[recordSlot::coins] < price) {
        showNotEnough();
        return;
    }
    qwerty::dataDecrement(recordSlot::coins, price);
    editUI();
    Kavro::playSound("sound/sfxSell.mp3");
    // Usable items pile up, so the count grows by one, unlike the preview's purchase, which sets
    // ownership to 1.
    r[t] += 1;
    // The label is changed in place, which keeps the grid on the page the player is looking at.
    // Rows of other items have no child with this tag and are passed over.
    if (SlidingMenuGrid* grid = menuGrid_.grid()) {
        for (engine::Node* row : grid->getChildren()) {
            if (auto* count = dynamic_cast<engine::LabelBMFont*>(row->getChildByTag(t + 1000))) {
                count->setString(Kavro::eChar("x%d", r[t]));
                count->setOpacity(255);
            }
        }
    }
    // What was just bought becomes the selected item: 171 to 200 as the potion, 103 to 170 as the
    // milk. The bottom item is refreshed afterwards so that it shows the new choice.
    if (t >= 171 && t <= 200) r[recordSlot::selectedPotion] = t;
    if (t >= 103 && t <= 170) r[recordSlot::selectedMilk] = t;
    refreshBottomItem();
    qwerty::sharedQwerty()->saveData();
}

// Asks the host to sell the pack and adds no coins itself; the sale is confirmed separately
// through showDonePurchase.
void HelloWorld::buyCoinPack(int t) {
    Kavro::playSound("sound/sfxSell.mp3");
    const CoinPack* pack = packOf(t);
    if (!pack) pack = &kPacks[3];
    // Logs the part before the underscore, so "2000_coins" is logged as 2000.
    engine::log("beli coin %s", std::string(pack->product).substr(0, std::string(pack->product).find('_')).c_str());
    Kavro::callJavaString("callBuy", pack->product);
}

// --- Purchase confirmation ------------------------------------------------------------------------

void HelloWorld::showDonePurchase(int pack) {
    // The number counts from 1, and anything outside kPacks is ignored before the open page is
    // touched.
    if (pack < 1 || pack > 4) return;
    // The coin page (or any page) gives way to the room, whole again, under the confirmation.
    if (hideMenu()) restoreRoomAfterMenus();
    popupShown = true;
    popup = engine::Node::create();
    popup->setPosition(0, 0);
    stage->addChild(popup, kPurchasePopupZ);
    // The white picture is tinted black and left slightly transparent, so the room stays faintly
    // visible behind the frame.
    if (engine::Sprite* dim = addSpriteTarget(popup, "bg/bg_white.png", 240, 400, 0)) {
        dim->setColor(engine::Color3B{0, 0, 0});
        dim->setOpacity(224);
    }
    addSpriteTarget(popup, "ui/purchase-frame.png", 240, 400, 5);
    engine::MenuItemImage* ok = engine::MenuItemImage::create(
        "ui/purchase-butt.png", "ui/purchase-butt2.png", [this](engine::Ref* sender) { hideDonePurchase(sender); });
    if (ok) {
        ok->setPosition(240, 333);
        engine::Menu* menu = engine::Menu::create({ok});
        menu->setPosition(0, 0);
        // The host's confirmation may arrive inside a touch: the button takes touches from the next frame.
        menu->setTouchEnabled(false);
        popup->addChild(menu, 40);
        menu->scheduleOnce(
            "takeTouches", [menu](float) { menu->setTouchEnabled(true); }, 0);
    }
    addBMfontTarget(popup, kPacks[pack - 1].confirmation, "fonts/fntXX_18.fnt", 240, 412, 20, staCenter);
}

// Closes the confirmation and clears popupShown; with no popup open, clearing the flag is all it
// does.
void HelloWorld::hideDonePurchase(engine::Ref*) {
    popupShown = false;
    if (popup) {
        engine::RefPtr<engine::Node> closing = popup;  // the menu is still delivering its touch
        popup = nullptr;
        closing->removeAllChildren();
        closing->removeFromParent();
    }
}
