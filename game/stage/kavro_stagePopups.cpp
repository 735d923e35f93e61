// Experience with level-ups and the achievement popups: one popup at a time, each paying its reward
// once, the next one coming when the open one is closed.

#include "game/stage/kavro_stage.h"

#include "engine/base/Log.h"
#include "engine/label/LabelBMFont.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/nodes/Sprite.h"
#include "game/record/RecordSlots.h"
#include "game/record/qwerty.h"
#include "game/services/Kavro.h"

namespace {

constexpr int kExpPerLevel = 100;
constexpr int kCoinsPerLevel = 50;
constexpr int kPopupZ = 1200;

/// Where a point of the upright popup lies once the popup is turned sideways about the centre of
/// the design space (a quarter turn clockwise).
engine::Vec2 turnAboutCentre(engine::Vec2 p) { return {240 + (p.y - 400), 400 - (p.x - 240)}; }

void placeSideways(engine::Node* node, float x, float y) {
    if (node) node->setPosition(turnAboutCentre({x, y}));
}

bool isAchievement(int id) { return id >= recordSlot::achievementFlag && id <= recordSlot::lastPopupScan; }

}  // namespace

void kavro_stage::gameSubmitAchievement() { engine::log("gameSubmitAchievement kavro_stage"); }

void kavro_stage::timerShowAchievement(float) { showAchievement(); }

void kavro_stage::editUI() { engine::log("editUI, should not shown"); }

void kavro_stage::setGameAchievement(int id) {
    if (!isAchievement(id)) return;
    int& flag = qwerty::sharedQwerty()->record[id];
    if (flag == 0) flag = 1;
}

void kavro_stage::addContinueMenu(engine::Node* target) {
    engine::MenuItemImage* item = engine::MenuItemImage::create(
        "menu/buttContinue.png", "menu/buttContinue2.png", [this](engine::Ref* sender) { hideAchievement(sender); });
    if (!item) return;
    item->setPosition(240, 252);
    if (landscape) {
        item->setRotation(90);
        item->setPosition(93, 400);
    }
    engine::Menu* menu = engine::Menu::create({item});
    menu->setPosition(0, 0);
    // A popup often opens from inside a touch (a game ends on a tap, a closed popup opens the next);
    // the menu starts taking touches on the next frame, once that touch has been delivered.
    menu->setTouchEnabled(false);
    target->addChild(menu, 40);
    menu->scheduleOnce(
        "takeTouches", [menu](float) { menu->setTouchEnabled(true); }, 0);
}

void kavro_stage::showAchievement() {
    if (popupShown) return;
    const int id = qwerty::achievementPopup();
    if (!isAchievement(id)) return;
    qwerty* q = qwerty::sharedQwerty();
    q->record[id] = 2;

    popupShown = true;
    Kavro::playSound("sound/sfxAchievement.mp3");
    popup = engine::Node::create();
    popup->setPosition(0, 0);
    stage->addChild(popup, kPopupZ);

    const int reward = qwerty::getAchieveReward(id);
    engine::Sprite* background = addSpriteTarget(popup, "bg/achieve_popup.png", 240, 400, 0);
    const std::string image = qwerty::getAchieveImage(id);
    engine::Sprite* badge = addSpriteTarget(popup, image.c_str(), 240, 469, 5);
    const std::string info = qwerty::getAchieveInfo(id);
    engine::LabelBMFont* text =
        engine::LabelBMFont::create(info, "fonts/fntXX_22.fnt", 0, engine::TextAlignment::Center);
    if (text) {
        text->setPosition(240, 358.5f);
        popup->addChild(text, 15);
    }
    engine::LabelBMFont* amount =
        addBMfontTarget(popup, Kavro::eChar("%d", reward), "fonts/fntXX_22.fnt", 227, 319.5f, 15, staCenter);
    if (amount) amount->setAnchorPoint({0.0f, 0.5f});
    engine::Sprite* coin = addSpriteTarget(popup, "menu/smallGold.png", 207, 319.5f, 16);
    addContinueMenu(popup);

    qwerty::creditCoins(reward);
    editUI();
    q->saveData();

    if (landscape) {
        if (background) {
            background->initWithFile("bg/achieve_popup_landscape.png");
            background->setRotation(90);
        }
        if (badge) badge->setPosition(309, 400);
        if (text) {
            text->setRotation(90);
            text->setPosition(200, 400);
        }
        if (amount) amount->setPosition(159, 415);
        if (coin) coin->setPosition(162, 435);
    }
}

void kavro_stage::hideAchievement(engine::Ref*) {
    Kavro::playSound("sound/sfxClick.mp3");
    popupShown = false;
    if (popup) {
        engine::RefPtr<engine::Node> closing = popup;  // the continue menu is still delivering its touch
        popup = nullptr;
        closing->removeAllChildren();
        closing->removeFromParent();
    }
    showAchievement();
    getExp(0);
}

void kavro_stage::getExp(int amount) {
    qwerty* q = qwerty::sharedQwerty();
    int& level = q->record[recordSlot::playerLevel];
    int& exp = q->record[recordSlot::playerExp];

    int gain = amount;
    if (level > 99) {
        gain = amount - 2;
    } else if (level > 49) {
        gain = amount - 1;
    }
    if (gain < 1) gain = 1;
    exp += gain;
    if (exp <= kExpPerLevel - 1 || popupShown) return;

    // One level per call; what is left over waits for the popup to close.
    Kavro::playSound("sound/sfxLevelup.mp3");
    exp -= kExpPerLevel;
    level += 1;
    popupShown = true;
    popup = engine::Node::create();
    popup->setPosition(0, 0);
    stage->addChild(popup, kPopupZ);

    addSpriteTarget(popup, "bg/levelup_popup.png", 240, 400, 0);
    const char* levelText = Kavro::eChar("Level %d", level);
    engine::LabelBMFont* title = addBMfontTarget(popup, levelText, "fonts/fntXX_32.fnt", 240, 363, 15, staCenter);
    engine::LabelBMFont* shadow =
        addBMfontTarget(popup, Kavro::eChar("Level %d", level), "fonts/fntXX_32.fnt", 238, 361, 14, staCenter);
    if (shadow) {
        shadow->setColor(engine::colors::black);
        shadow->setOpacity(51);
    }

    const int reward = kCoinsPerLevel * level;
    qwerty::creditCoins(reward);
    editUI();
    engine::LabelBMFont* rewardLabel =
        addBMfontTarget(popup, Kavro::eChar("%d", reward), "fonts/fntXX_22.fnt", 230, 319.5f, 15, staCenter);
    if (rewardLabel) rewardLabel->setAnchorPoint({0.0f, 0.5f});
    engine::Sprite* coin = addSpriteTarget(popup, "menu/smallGold.png", 207, 319.5f, 16);
    addContinueMenu(popup);
    q->saveData();

    if (landscape) {
        // The popup turns as a whole, so its pieces keep their places on it.
        placeSideways(title, 240, 363);
        placeSideways(shadow, 238, 361);
        placeSideways(rewardLabel, 230, 319.5f);
        placeSideways(coin, 207, 319.5f);
    }
}
