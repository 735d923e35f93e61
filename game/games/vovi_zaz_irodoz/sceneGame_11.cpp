/*
 * Plays a timed game in which the player clears the front stack by pulling its pillows from the
 * bottom and then sending its pet off. The state is stackList, one flat list with the front stack
 * bottom first and its pet last, then the waiting stack in the same order, so a press is judged on
 * the first item. buttonTrigger asks pillowRules, pullBottomPillow or sendPetAway edits the list
 * and starts the moves, and addShadow then fills in missing floor shadows. loopTime counts down,
 * and both a wrong press and the end of the time lead to finishRound.
 */
#include "game/games/vovi_zaz_irodoz/sceneGame_11.h"

#include "engine/actions/Actions.h"
#include "engine/label/LabelBMFont.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/nodes/Scene.h"
#include "game/games/vovi_zaz_irodoz/pillowRules.h"
#include "game/services/Kavro.h"
#include "game/stage/pomelin.h"

using engine::Node;
using engine::RefPtr;
using engine::Vec2;
using pillowRules::isPet;

namespace {

constexpr const char* kMovePillow = "sound/sfxMovePillow.mp3";
constexpr const char* kCorrect = "sound/sfxCorrect2.mp3";
constexpr const char* kWrong = "sound/sfxGorillaWrong.mp3";
constexpr const char* kTimeUp = "sound/sfxWrongPacifier.mp3";

constexpr float kMoveSeconds = 0.15f;
constexpr float kStagger = 0.01f;  // each further item of a stack starts its move this much later
constexpr float kShadowFadeSeconds = 0.2f;
constexpr float kPetScale = 0.75f;
constexpr int kPillowZ = 50;
constexpr int kPetZ = 60;
constexpr int kShadowZ = 39;
constexpr int kOutfitParts[] = {0, 7, 1, 10, 11, 8, 3, 4, 2, 5, 6};
constexpr int kFaceOverlays = 22;

/// Slides the node off to the left and removes it.
void slideOff(Node* node) {
    // The node stays a child until the slide is over; from the front place it ends at x 235 - 480
    // = -245.
    node->runAction(
        engine::Sequence::create(engine::MoveBy::create(kMoveSeconds, Vec2(-480, 0)), engine::RemoveSelf::create()));
}

engine::Action* staggeredMove(int index, Vec2 by) {
    return engine::Sequence::create(engine::DelayTime::create(index * kStagger),
                                    engine::MoveBy::create(kMoveSeconds, by));
}

}  // namespace

engine::Scene* sceneGame_11::scene() {
    engine::Scene* s = engine::Scene::create();
    if (sceneGame_11* layer = create()) s->addChild(layer);
    return s;
}

sceneGame_11* sceneGame_11::create() { return engine::createObject<sceneGame_11>(); }

bool sceneGame_11::init() {
    if (!engine::Layer::init()) return false;
    Kavro::setIsKeypadEnabled(this);
    Kavro::setIsTouchEnabled(this);
    score = 0;
    scoreSuffix = "";
    higherIsBetter = true;
    coinRate = 0.01f;
    landscape = false;
    gameScreen = Node::create();
    stage->addChild(gameScreen, 100);

    for (const char* sound : {kMovePillow, kCorrect, kWrong, kTimeUp}) Kavro::cacheSound(sound);
    secondsLeft = pillowRules::kRoundSeconds;
    stackList.clear();

    addSpriteTarget(gameScreen, "game_asset/12_bggame.jpg", 240, 400, 0);
    addSpriteTarget(gameScreen, "game_asset/9_score-bg.png", 403.5f, 761.5f, 70);
    addSpriteTarget(gameScreen, "game_asset/9_timeIcon.png", 354, 761.5f, 70);
    // Written out because countdownText has no minutes; the first tick of loopTime replaces it
    // with 00 : 59.
    timerLabel = addBMfontTarget(gameScreen, "01 : 00", "fonts/fntXX_25.fnt", 420, 761.5f, 72, staCenter);
    pauseButton = addSpriteTarget(gameScreen, "game_asset/11_pauseButt.png", 40.5f, 758.5f, 72);
    if (pauseButton) gameButtons.push_back(pauseButton);

    auto press = [this](engine::Ref* sender) { buttonTrigger(sender); };
    pillowButton =
        engine::MenuItemImage::create("game_asset/12_pillowButtnormal.png", "game_asset/12_pillowButtpress.png", press);
    babyButton =
        engine::MenuItemImage::create("game_asset/12_babyButtnormal.png", "game_asset/12_babyButtpress.png", press);
    buttonMenu = engine::Menu::create();
    buttonMenu->setPosition(0, 0);
    if (pillowButton) {
        pillowButton->setPosition(120, 45);
        buttonMenu->addItem(pillowButton, 50);
    }
    if (babyButton) {
        babyButton->setPosition(360, 45);
        buttonMenu->addItem(babyButton, 50);
    }
    gameScreen->addChild(buttonMenu, 50);

    // The front stack must come before the waiting one, because addNewLevel appends to stackList,
    // and addShadow needs both in the list.
    addNewLevel(0);
    addNewLevel(1);
    addShadow();
    schedule(
        "loopTime", [this](float dt) { loopTime(dt); }, 1.0f);
    showInstruction("Vovi Zaz Irodoz", "Move the pillow below Pomelin, and then move Pomelin.");
    syncButtonsWithPlay();
    return true;
}

void sceneGame_11::onEnterTransitionDidFinish() {
    kavro_stage::onEnterTransitionDidFinish();
    Kavro::playMusic("sound/musicWallpaper.mp3");
}

void sceneGame_11::keyBackClicked() {
    showPause();
    syncButtonsWithPlay();
}

void sceneGame_11::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    checkButton(staTouchLocation(touches));
}

void sceneGame_11::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    checkButton(staTouchLocation(touches));
}

void sceneGame_11::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    engine::Sprite* b = initButton(staTouchLocation(touches));
    dispatchFlowButton(b, &sceneGame_11::scene);
    syncButtonsWithPlay();
}

// The two play buttons belong to a Menu and not to gameButtons, so they have to be brought in line
// by a call here after whatever may change gameRunning.
void sceneGame_11::syncButtonsWithPlay() {
    if (buttonMenu) buttonMenu->setEnabled(gameRunning);
}

// Builds a stack of 0 to 10 pillows and a pet and appends it bottom first, the order the presses
// rely on. With 0 pillows the pet sits at y 103 and is itself the bottom item; with 3 it sits at
// 103 + 3 x 71 = 316.
void sceneGame_11::addNewLevel(int column) {
    const float x = pillowRules::stackX(column);
    const int pillows = Kavro::randomKavro(0, pillowRules::kMaxPillows);
    for (int i = 0; i < pillows; ++i) {
        engine::Sprite* pillow =
            addSpriteTarget(gameScreen, "game_asset/12_pillow.png", x, pillowRules::pillowY(i), kPillowZ);
        if (!pillow) continue;
        pillow->setTag(pillowRules::kPillowTagBase + i);
        stackList.emplace_back(pillow);
    }
    pomelin* pet = pomelin::createPomelin();
    if (!pet) return;
    pet->setScale(kPetScale);
    pet->setPosition(x, pillowRules::petY(pillows));
    for (int part : kOutfitParts) pet->addParts(part);
    gameScreen->addChild(pet, kPetZ, pillowRules::kPetTag);
    stackList.emplace_back(pet);
    pet->addFaces(Kavro::randomKavro(1, kFaceOverlays));
}

void sceneGame_11::addShadowFor(int shadowTag, float x, int bottomTag) {
    engine::Sprite* shadow =
        addSpriteTarget(gameScreen, pillowRules::shadowImage(bottomTag), x, pillowRules::shadowY(bottomTag), kShadowZ);
    if (!shadow) return;
    shadow->setTag(shadowTag);
    Kavro::actionFadeIn(shadow, kShadowFadeSeconds);
}

// Adds a shadow only where its tag is missing, so it can be called after any change to the list.
// The waiting stack begins after the first pet: tags 100, 101, 999, 100, 999 lead to index 3, a
// pillow, and so to the pillow shadow.
void sceneGame_11::addShadow() {
    if (stackList.empty()) return;
    if (!gameScreen->getChildByTag(kFrontShadowTag))
        addShadowFor(kFrontShadowTag, pillowRules::stackX(0), stackList.front()->getTag());
    if (gameScreen->getChildByTag(kWaitingShadowTag)) return;
    for (std::size_t i = 0; i + 1 < stackList.size(); ++i) {
        if (!isPet(stackList[i]->getTag())) continue;
        addShadowFor(kWaitingShadowTag, pillowRules::stackX(1), stackList[i + 1]->getTag());
        return;
    }
}

void sceneGame_11::buttonTrigger(engine::Ref* button) {
    if (!gameRunning || stackList.empty()) return;
    pillowRules::pressedButton which;
    if (button == pillowButton.get())
        which = pillowRules::pressedButton::pillow;
    else if (button == babyButton.get())
        which = pillowRules::pressedButton::baby;
    else
        return;

    // Judged before anything changes, so a wrong press scores nothing and leaves the list as it
    // was.
    const pillowRules::pressVerdict verdict = pillowRules::judgePress(which, stackList.front()->getTag());
    if (!verdict.right) {
        finishRound(verdict.wrongText, kWrong);
        // This is the front stack's pet, even when pillows still lie below it.
        if (Node* pet = firstPet()) deadAnimation(pet);
        return;
    }
    score += verdict.points;
    if (which == pillowRules::pressedButton::pillow) {
        Kavro::playSound(kMovePillow);
        pullBottomPillow();
    } else {
        Kavro::playSound(kCorrect);
        sendPetAway();
    }
    // Comes after the list has changed, so a new shadow fits the new bottom item.
    addShadow();
}

void sceneGame_11::pullBottomPillow() {
    RefPtr<Node> pillow = stackList.front();
    stackList.erase(stackList.begin());
    slideOff(pillow);
    for (std::size_t i = 0; i < stackList.size(); ++i) {
        // Item i starts i x 0.01 s late, so the drop runs up the stack; the fourth item left
        // starts after 0.03 s.
        stackList[i]->runAction(staggeredMove(static_cast<int>(i), Vec2(0, -pillowRules::kPillowStep)));
        // The first pet tops the front stack; going further would drop the waiting stack too.
        if (isPet(stackList[i]->getTag())) break;
    }
    if (Node* shadow = gameScreen->getChildByTag(kFrontShadowTag)) {
        // The old shadow loses its tag while it slides out, or addShadow would still find it and
        // add none for the new bottom item.
        shadow->setTag(-1);
        slideOff(shadow);
    }
}

void sceneGame_11::sendPetAway() {
    // Built at x 755 before the shift, so the loop below carries it to 495 while the waiting stack
    // goes from 495 to 235. It is appended at the end, so the front item is still the pet to send
    // off.
    addNewLevel(2);
    RefPtr<Node> pet = stackList.front();
    stackList.erase(stackList.begin());
    slideOff(pet);
    if (Node* shadow = gameScreen->getChildByTag(kFrontShadowTag)) {
        shadow->setTag(-1);
        slideOff(shadow);
    }
    const Vec2 onePlace(-(pillowRules::stackX(1) - pillowRules::stackX(0)), 0);
    for (std::size_t i = 0; i < stackList.size(); ++i) {
        const int index = static_cast<int>(i);
        stackList[i]->runAction(staggeredMove(index, onePlace));
        if (!isPet(stackList[i]->getTag())) continue;
        // The first pet reached belongs to the former waiting stack, whose shadow moves along with
        // it and becomes the front shadow. At the second pet the waiting tag is gone, so nothing
        // more moves and addShadow makes a shadow for the new stack.
        if (Node* shadow = gameScreen->getChildByTag(kWaitingShadowTag)) {
            shadow->setTag(kFrontShadowTag);
            shadow->runAction(staggeredMove(index, onePlace));
        }
    }
}

Node* sceneGame_11::firstPet() const {
    for (const RefPtr<Node>& item : stackList)
        if (isPet(item->getTag())) return item.get();
    return nullptr;
}

void sceneGame_11::deadAnimation(Node* pet) {
    if (!pet) return;
    pet->runAction(engine::Spawn::create(engine::RotateTo::create(kMoveSeconds, -90),
                                         engine::MoveBy::create(kMoveSeconds, Vec2(0, 40))));
}

void sceneGame_11::loopTime(float) {
    // Ticks outside play are ignored, so a pause costs no seconds.
    if (!gameRunning) return;
    --secondsLeft;
    if (timerLabel) timerLabel->setString(pillowRules::countdownText(secondsLeft));
    if (secondsLeft > 0) return;
    // The layer's own actions and timers, this one included, are cleared first, so whatever
    // finishRound starts on the layer is kept.
    stopAllActions();
    unscheduleAllSelectors();
    finishRound("Time's UP !!", kTimeUp);
}

// The guard keeps a game that has already ended from earning its tiers and experience again. The
// buttons are synced last, after endGame has had its effect on gameRunning.
void sceneGame_11::finishRound(const char* text, const char* sound) {
    if (gameEnded) return;
    trySubmitAchievement();
    Kavro::playSound(sound);
    endGame(text);
    syncButtonsWithPlay();
}

void sceneGame_11::trySubmitAchievement() {
    for (int flag : pillowRules::reachedTiers(score)) setGameAchievement(flag);
    getExp(pillowRules::expForScore(score));
}
