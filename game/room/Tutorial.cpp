/*
 * Runs the lesson as a state machine on stage. start prepares a stage and shows its bubble; ok
 * either closes the bubble or leaves it up and adds a hand that points at the wanted action. When
 * the room reports an action, continueTimered looks a second later and either moves the hand on or
 * closes the bubble. okDone then drops the closed bubble, raises stage and has the room start the
 * next round. Meanwhile allows limits touches to what the stage waits for, so the two switches
 * must agree on the stages.
 */
#include "game/room/Tutorial.h"

#include "engine/actions/Actions.h"
#include "engine/label/LabelBMFont.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"
#include "game/record/RecordSlots.h"
#include "game/record/qwerty.h"
#include "game/room/HelloWorld.h"
#include "game/services/Kavro.h"

namespace {

constexpr const char* kFinalText =
    "Congratulations, You have \ncompleted the Pomelin Tutorial. \nHope you enjoy playing Pomelin ^_^";
// Indexes into the record; setUpStage puts 5 in each before the stage that has the player use it.
constexpr int kDeluxeMilk = 110;
constexpr int kLargeHealthPotion = 172;
/// Game icons are tagged with the games' best-score entries, all above this.
constexpr int kGameIconTagsAbove = 16964;
// Below the stage's lower edge, where bubbles come from and go back to.
const engine::Vec2 kBubbleHidden(240, -80);
const engine::Vec2 kBubbleShown(240, 635);
constexpr float kHandGlide = 0.7f;

int* record() { return qwerty::sharedQwerty()->record; }

}  // namespace

Tutorial::Tutorial(HelloWorld& owner) : room(owner) {}
Tutorial::~Tutorial() = default;

int Tutorial::step() const { return record()[recordSlot::tutorialStep]; }

void Tutorial::start() {
    // The lesson ended in an earlier visit or scene, and only the congratulation is left. From
    // step 2 on, start does nothing.
    if (step() == 1) {
        show(kFinalText);
        return;
    }
    if (step() != 0) return;
    removeHand();
    // Stages 3, 4, 7, 10 and 11 give no text: continueTimered enters them while the earlier bubble
    // is still up.
    if (const char* text = setUpStage()) show(text);
    room.editUI();
}

// Each case writes the record before it calls the room, so that isHungry, isDirty and isSick meet
// the changed values.
const char* Tutorial::setUpStage() {
    int* r = record();
    switch (stage) {
    case 0:
        r[recordSlot::currentRoom] = HelloWorld::kKitchen;
        r[kDeluxeMilk] = 5;
        r[recordSlot::needFood] = 10;
        room.refreshRoom();
        room.isHungry();
        room.expressPomel(0);
        return "Hi! Welcome to Pomelin! \nYour cute little virtual baby.";
    case 1: return "Pomelin is hungry, give him a milk \nby dragging the milk below.";
    case 2:
        r[recordSlot::dirtClock] = 50;
        room.isDirty();
        return "Great! \nNow Pomelin is dirty, let's go to the \nbathroom and clean him.";
    case 5: return "Look how clean your Pomelin now! \nNice and Cool!";
    case 6:
        r[recordSlot::needHealth] = 0;
        r[kLargeHealthPotion] = 5;
        room.isSick();
        room.expressPomel(0);
        return "Uh-oh looks like Pomelin is catch \na cold.. Let's go to Medic Room \nand give him a medicine.";
    case 8:
        r[recordSlot::needFun] = 0;
        room.expressPomel(0);
        return "Look, Pomelin is bored. \nTime to play a minigame! ";
    case 9: return "Let's go to Family Room \nand try one.";
    default: return nullptr;
    }
}

void Tutorial::show(const char* text) {
    // An old bubble goes at once, without the closing action, so stage does not rise for it.
    if (bubble) bubble->removeFromParent();
    bubble = engine::Node::create();
    bubble->setPosition(kBubbleHidden);
    room.stage->addChild(bubble, 1010);
    room.popupShown = true;

    // Looked up by tag, because the dimming stays up between bubbles that follow each other
    // directly, such as stages 0 and 1; a second layer would darken the room twice. It lies at
    // 1000, under the bubble at 1010 and the hand at 1015.
    if (!room.stage->getChildByTag(kDimTag)) {
        if (engine::Sprite* dim = room.addSprite("bg/bg_white.png", 240, 400, 1000)) {
            dim->setColor(engine::Color3B{0, 0, 0});
            dim->setOpacity(0);
            dim->setTag(kDimTag);
            dim->runAction(engine::FadeTo::create(0.3f, 165));
        }
    }

    engine::MenuItemImage* okButton = engine::MenuItemImage::create(
        "ui/ok.png", "ui/ok2.png", "ui/ok3.png", [this](engine::Ref* sender) { room.okeTutorial(sender); });
    okButton->setPosition(engine::Vec2(0, -38));
    okButton->setTag(kOkTag);
    engine::Menu* menu = engine::Menu::create({okButton});
    menu->setPosition(engine::Vec2(0, 0));
    bubble->addChild(menu, 15, kBubbleMenuTag);
    room.addSpriteTarget(bubble, "ui/border.png", 0, 0, 0);
    if (engine::LabelBMFont* label =
            room.addBMfontTarget(bubble, text, "fonts/fntHelvetica_20.fnt", -175, 32, 20, staLeft))
        label->setColor(engine::Color3B{79, 52, 0});

    bubble->setScale(0.1f);
    bubble->runAction(engine::EaseBackOut::create(engine::Spawn::create(engine::MoveTo::create(0.3f, kBubbleShown),
                                                                        engine::ScaleTo::create(0.3f, 1.0f), nullptr)));
}

void Tutorial::ok(engine::Ref* sender) {
    Kavro::playSound("sound/sfxClick.mp3");
    // Every OK acts once: a second tap while the bubble closes would skip a stage.
    auto* okButton = dynamic_cast<engine::MenuItem*>(sender);
    // The congratulation is up. Step 2 is saved before the bubble closes, so it is not shown at
    // the next start, and okDone finds 2 and releases popupShown instead of starting another
    // round.
    if (step() == 1) {
        record()[recordSlot::tutorialStep] = 2;
        qwerty::sharedQwerty()->saveData();
        closeBubble();
        undim(0.5f);
        if (okButton) okButton->setEnabled(false);
        return;
    }
    switch (stage) {
    // These stages only talk: the bubble closes and the dimming stays for the next one.
    case 0:
    case 5:
    case 8:
        if (okButton) okButton->setEnabled(false);
        closeBubble();
        break;
    case 1: addHand(318.5f, 39.5f, true); break;
    case 2: addHand(86.5f, 245, true); break;
    case 6: addHand(393.5f, 245, false); break;
    case 9: addHand(393.5f, 245, false); break;
    default: return;
    }
    // These stages wait for the player, so the room is freed and lit again. The bubble stays,
    // because continueTimered acts only while there is one.
    if (stage == 1 || stage == 2 || stage == 6 || stage == 9) {
        room.popupShown = false;
        undim(0.3f);
        if (okButton) okButton->setEnabled(false);
    }
}

void Tutorial::closeBubble() {
    if (!bubble) return;
    // Also drops a closing already under way together with its callback, so each bubble raises
    // stage only once.
    bubble->stopAllActions();
    bubble->runAction(engine::Sequence::create(
        engine::EaseBackIn::create(engine::Spawn::create(engine::MoveTo::create(0.5f, kBubbleHidden),
                                                         engine::ScaleTo::create(0.5f, 0.1f), nullptr)),
        engine::CallFuncN::create([this](engine::Node* node) { room.okeTutorial_done(node); }), nullptr));
}

void Tutorial::okDone(engine::Node*) {
    if (bubble) {
        engine::RefPtr<engine::Node> keep = bubble;  // the bubble's own action is running this
        bubble = nullptr;
        keep->removeFromParent();
    }
    // The bubble is already forgotten here, so the next round builds a fresh one. After the rinse,
    // for example, stage goes from 4 to 5 and start shows the praise.
    ++stage;
    if (step() == 2)
        room.popupShown = false;
    else
        room.startTutorial();
}

void Tutorial::continueLater() {
    if (step() != 0) return;
    // Where the player is gets read when the timer fires, not now.
    room.scheduleOnce(
        "continueTutorial_timered", [this](float dt) { room.continueTutorial_timered(dt); }, 1.0f);
}

void Tutorial::continueTimered(float) {
    if (!bubble) return;
    const int shown = room.roomShown;
    switch (stage) {
    case 2:
        // In any other room the stage and the hand stay as they are, and the next report is
        // checked again.
        if (shown != HelloWorld::kBathroom) return;
        stage = 3;
        moveHand(318.5f, 40);
        break;
    // No check of what was done: this relies on allows, which lets only the bottom item or a
    // running drag through in stage 3.
    case 3:
        stage = 4;
        moveHand(153.5f, 40);
        break;
    case 6:
        if (shown != HelloWorld::kMedicRoom) return;
        stage = 7;
        moveHand(182.5f, 40);
        break;
    case 9:
        if (shown != HelloWorld::kFamilyRoom) return;
        stage = 10;
        moveHand(20.5f, 40);
        break;
    case 10:
        // The bubble is moved up by 72 rather than closed, so okDone does not run and stage stays
        // at 11. Step 1 makes the next start show the congratulation.
        stage = kLastStage;
        record()[recordSlot::tutorialStep] = 1;
        bubble->runAction(engine::MoveBy::create(0.5f, engine::Vec2(0, 72)));
        removeHand();
        break;
    // Stages 1, 4 and 7 end here once their action is reported; okDone then takes them to 2, 5 and
    // 8.
    default: closeBubble(); break;
    }
}

bool Tutorial::allows(engine::Sprite* e) const {
    // Step 1 is still gated. In a new scene it meets stage 0, where no element passes while the
    // congratulation is up.
    if (step() > 1) return true;
    // Once a drag has gone beyond a tap it may go on over anything, since the finger leaves the
    // item it started on.
    const bool dragRunning = room.dragGesture().isDragging() && room.dragGesture().isPastTap();
    // Testing e first keeps a touch on nothing from matching a button that is itself null.
    auto is = [e](engine::Sprite* wanted) { return e && e == wanted; };
    switch (stage) {
    case 1:
    case 3:
    case 7: return is(room.bottomItem) || dragRunning;
    case 4: return is(room.roomButton) || dragRunning;
    case 2: return is(room.leftArrow);
    case 6:
    case 9: return is(room.rightArrow);
    case 10: return is(room.roomButton);
    // The games button too: the back key may have closed the games page, and the button is
    // the only way back to it (while the page is up the room's buttons cannot be hit anyway).
    case kLastStage: return (e && e->getTag() > kGameIconTagsAbove) || is(room.roomButton);
    default: return false;
    }
}

void Tutorial::addHand(float x, float y, bool mirrored) {
    if (hand) hand->removeFromParent();
    hand = room.addSprite("ui/point.png", x, y, 1015);
    if (!hand) return;
    // The flip is also read back by animateHand to choose the side the hand bobs to.
    hand->setFlipX(mirrored);
    room.animateHandTutorial(hand);
}

void Tutorial::moveHand(float x, float y) {
    if (!hand) return;
    // The bobbing never ends by itself and would keep pulling the hand off its way to the target.
    hand->stopAllActions();
    hand->runAction(engine::Sequence::create(
        engine::MoveTo::create(kHandGlide, engine::Vec2(x, y)),
        engine::CallFuncN::create([this](engine::Node* node) { room.animateHandTutorial(node); }), nullptr));
}

void Tutorial::animateHand(engine::Node* node) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (!sprite) return;
    // A mirrored hand goes 20 right and 20 down, then the same distance back, so it does not drift
    // however long it repeats.
    const float dx = sprite->isFlipX() ? 20 : -20;
    sprite->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveBy::create(0.5f, engine::Vec2(dx, -20)),
                                 engine::MoveBy::create(0.28f, engine::Vec2(-dx, 20)), nullptr)));
}

void Tutorial::removeHand() {
    if (!hand) return;
    hand->stopAllActions();
    hand->runAction(
        engine::Sequence::create(engine::Spawn::create(engine::FadeTo::create(0.3f, 0),
                                                       engine::MoveBy::create(0.3f, engine::Vec2(0, -20)), nullptr),
                                 engine::RemoveSelf::create(), nullptr));
    // The stage keeps the fading sprite until it removes itself, so addHand can place a new hand
    // meanwhile.
    hand = nullptr;
}

void Tutorial::undim(float seconds) {
    engine::Node* dim = room.stage->getChildByTag(kDimTag);
    if (!dim) return;
    // Stops a fade towards 165 that may still be running against this one.
    dim->stopAllActions();
    dim->runAction(engine::Sequence::create(engine::FadeTo::create(seconds, 0), engine::RemoveSelf::create(), nullptr));
}
