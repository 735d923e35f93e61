// Set-up, touches, the per-frame step with its scroll, and the end of the pot-jumping game.

#include "game/games/vuviriv_orur/sceneGame_9.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/label/LabelBMFont.h"
#include "engine/nodes/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/games/vuviriv_orur/VuvirivRules.h"
#include "game/services/Kavro.h"
#include "game/stage/kavroPhysic.h"
#include "game/stage/pomelin.h"

#include <box2d/box2d.h>

namespace {

constexpr float kPtm = kavro_stage::kPointsPerMetre;

constexpr const char* kFallSound = "sound/sfxBabyJumpingJatuh.mp3";
constexpr const char* kSparkle = "game_asset/10_blink.png";

constexpr float kFallLine = -150;   // the pot below it has fallen out
constexpr float kPush = 100;        // newtons, every second frame
constexpr float kNormalShift = 15;  // points a scroll frame
constexpr float kFlightShift = 75;
constexpr float kRemoveLine = -10;  // platforms at or below it leave
constexpr float kLaunchSpeed = 22;  // m/s at the end of a super flight
constexpr float kWrapLeft = -50, kWrapRight = 530;
constexpr float kWrapToRight = 529, kWrapToLeft = -49;
constexpr int kCloudUpper = 900;

enum MoveDir { noPush = 0, pushRight = 1, pushLeft = 2 };

}  // namespace

engine::Scene* sceneGame_9::scene() {
    engine::Scene* s = engine::Scene::create();
    // When create gives null, the scene comes back empty.
    if (sceneGame_9* layer = create()) s->addChild(layer);
    return s;
}

sceneGame_9* sceneGame_9::create() { return engine::createObject<sceneGame_9>(); }

bool sceneGame_9::init() {
    if (!engine::Layer::init()) return false;
    Kavro::setIsKeypadEnabled(this);
    Kavro::setIsTouchEnabled(this);
    score = 0;
    scoreSuffix = " m";
    higherIsBetter = true;
    coinRate = 0.0188f;
    landscape = false;
    gameScreen = engine::Node::create();
    stage->addChild(gameScreen, 100);

    // The first three paths repeat kSpringSound, kSuperSound and kThornSound of the platforms
    // source, so a renamed sound has to change in both places.
    for (const char* s :
         {"sound/sfxJumpingBaby_1.mp3", "sound/sfxJumpingBaby_2.mp3", "sound/sfxJumpingBabyDuri.mp3", kFallSound})
        Kavro::cacheSound(s);

    addSpriteTarget(gameScreen, "game_asset/10_bgGame.jpg", 240, 400, 0);
    addSpriteTarget(gameScreen, "game_asset/10_frame.png", 387, 755.5f, 70);
    heightLabel = addBMfontTarget(gameScreen, "0 m", "fonts/fntXX_25.fnt", 460, 755.5f, 72, staRight);
    // The shadow sits 2 points right of and below the label, and one layer under it but still
    // above the frame at 70.
    heightShadow = addBMfontTarget(gameScreen, "0 m", "fonts/fntXX_25.fnt", 462, 753.5f, 71, staRight);
    if (heightShadow) {
        heightShadow->setOpacity(68);
        heightShadow->setColor(engine::colors::black);
    }
    pauseButton = addSpriteTarget(gameScreen, "game_asset/9_pause.png", 44.5f, 755.5f, 72);
    if (pauseButton) gameButtons.push_back(pauseButton);

    petFigure = pomelin::createPomelin();
    petFigure->setScale(0.5f);
    petFigure->setPosition(239, 103);
    for (int part : {0, 7, 1, 10, 11, 8, 3, 4}) petFigure->addParts(part);
    gameScreen->addChild(petFigure, 49);

    // The world has to exist before the pot and the platforms, since addPlatform creates its
    // bodies in it.
    initPhysics();
    schedule("step", [this](float dt) { step(dt); });

    pot = addNewSpriteAtPosition("game_asset/10_panci.png", {240, 125.5f}, {64, 67});
    if (!pot) return false;
    // The pot stays upright while it bounces, so in PreSolve its angular velocity adds nothing to
    // the speed of a contact point.
    pot->getB2Body()->SetFixedRotation(true);

    // The start floor: five plain springs 96 points apart across the width, so the first falls
    // always meet a spring and not a trap.
    for (float x : {48.f, 144.f, 240.f, 336.f, 432.f}) addPlatform({x, 7}, vuvirivRules::normalSpring);
    // The lines lie kRowSpacing apart, the same step addLastPlatform uses later. The score is
    // still 0 here, so each trap draw succeeds in just 1 of 101 cases.
    for (float y : {187.f, 367.f, 547.f, 727.f, 907.f}) addRandomPlatform(y);

    const int a1 = Kavro::randomKavro(130, 200), b1 = Kavro::randomKavro(400, 750);
    engine::Sprite* upper =
        addSpriteTarget(gameScreen, "game_asset/10_cloud_1.png", static_cast<float>(-a1), static_cast<float>(b1), 9);
    const int a2 = Kavro::randomKavro(130, 200), b2 = Kavro::randomKavro(50, 400);
    engine::Sprite* lower =
        addSpriteTarget(gameScreen, "game_asset/10_cloud_2.png", static_cast<float>(-a2), static_cast<float>(b2), 9);
    // The tag tells callCloud later which height band the cloud returns to.
    for (auto [cloud, cloudTag] : {std::pair{upper, kCloudUpper}, std::pair{lower, kCloudUpper + 1}}) {
        if (!cloud) continue;
        cloud->setTag(cloudTag);
        cloud->runAction(
            engine::Sequence::create(engine::MoveBy::create(Kavro::randomFloat(10, 25), {814.5f, 0}),
                                     engine::CallFuncN::create([this](engine::Node* n) { callCloud(n); })));
    }

    showInstruction("Vuviriv Orur", "Jump higher than your dream, \nBy touch left or your right screen.");
    return true;
}

void sceneGame_9::onEnterTransitionDidFinish() {
    kavro_stage::onEnterTransitionDidFinish();
    Kavro::playMusic("sound/musicHappyBee.mp3");
}

void sceneGame_9::keyBackClicked() {
    showPause();
    followPauseScreen();
}

void sceneGame_9::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    const engine::Vec2 p = staTouchLocation(touches);
    checkButton(p);
    // x = 239 pushes left and x = 240 pushes right. The direction stays set until a touch ends or
    // is cancelled, and step applies it.
    if (gameRunning) moveDir = p.x < 240 ? pushLeft : pushRight;
}

void sceneGame_9::onTouchesMoved(const std::vector<engine::Touch*>& touches) { checkButton(staTouchLocation(touches)); }

void sceneGame_9::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    // Any finger that lifts stops the push, even if another one is still down.
    moveDir = noPush;
    engine::Sprite* b = initButton(staTouchLocation(touches));
    dispatchFlowButton(b, &sceneGame_9::scene);
    // Has to come after the button is handled, because that may have opened or closed the pause
    // screen.
    followPauseScreen();
}

void sceneGame_9::onTouchesCancelled(const std::vector<engine::Touch*>&) {
    // A touch the system takes away lifts the finger: no push, no pressed button, no press.
    moveDir = noPush;
    buttonGoNormal(selectedButton.get());
    selectedButton = nullptr;
}

void sceneGame_9::followPauseScreen() {
    // The resume button exists just while the pause screen shows, so it serves as the pause flag.
    // The step itself is scheduled on the layer, not under gameScreen, and stops through
    // gameRunning instead.
    const bool paused = resumeButton != nullptr;
    for (engine::Node* child : gameScreen->getChildren()) {
        if (paused) {
            child->pauseSchedulerAndActions();
        } else {
            child->resumeSchedulerAndActions();
        }
    }
}

// The order within a frame matters: the world step runs the contact callbacks, which may lose the
// run or start a scroll, and the scroll, the wrap and the pet's position then build on that
// result.
void sceneGame_9::step(float dt) {
    if (!gameRunning || !pot || !pot->getB2Body()) return;
    b2Body* body = pot->getB2Body();

    ++frameCount;
    world->Step(dt, 8, 1);
    if (runLost) return;  // thorns met in this step: the trap animation takes over

    // A force lasts for one world step, so pushing on even frames alone halves the average push to
    // 50 newtons.
    if (frameCount % 2 == 0 && body->GetType() == b2_dynamicBody) {
        if (moveDir == pushRight) body->ApplyForce({kPush, 0}, body->GetWorldCenter(), true);
        if (moveDir == pushLeft) body->ApplyForce({-kPush, 0}, body->GetWorldCenter(), true);
    }

    // During a super flight the face set by landOn stays; endScroll puts eyes and mouth back.
    if (!superFlight) {
        const bool rising = body->GetLinearVelocity().y > 0;
        petFigure->lookWay(rising ? 3 : 0);
        petFigure->funcChangeMouth(rising ? 2 : 1);
    }

    if (body->GetPosition().y * kPtm <= kFallLine) {
        fallOut();
        return;  // the run is over: no scroll or height after the fall
    }

    // Counts down before the test, so a scroll of 12 frames makes 11 shifts of 15 points, 165 in
    // all, and the twelfth frame ends it. The count also runs on below zero between scrolls, which
    // is why each start of a scroll sets it anew.
    --scrollFrames;
    if (scrollFrames > 0 && scrolling) {
        scrollStep();
    } else if (scrolling) {
        endScroll();
    }

    wrapPot();
    // Keeps the offset from init: a pot at (240, 125.5) puts the pet at (239, 103).
    petFigure->setPosition(pot->getPositionX() - 1, pot->getPositionY() - 22.5f);
}

// One frame of a scroll. In a normal scroll the pot sinks together with the platforms; in a super
// flight it is held near one height while the platforms rush past five times as fast.
void sceneGame_9::scrollStep() {
    b2Body* body = pot->getB2Body();
    float shift = 0;
    if (superFlight) {
        // A new height from a band of 5 points in each frame makes the pot tremble in flight. Its
        // x is kept, so the player can still steer.
        const int r = Kavro::randomKavro(467, 472);
        body->SetTransform({body->GetPosition().x, r / kPtm - 2.34375f}, 0);
        pot->syncFromBody();
        if (Kavro::randomKavro(0, 100) <= 50) {
            if (engine::Sprite* blink =
                    addSpriteTarget(gameScreen, kSparkle, pot->getPositionX(), pot->getPositionY(), 48)) {
                blink->setScale(Kavro::randomFloat(0.8f, 1.2f));
                // The sparkle drifts between 50 points left and 100 right, and 100 to 200 down, so
                // it seems to trail behind the rising pot.
                const float dx = static_cast<float>(Kavro::randomKavro(0, 150) - 50);
                const float dy = static_cast<float>(-Kavro::randomKavro(100, 200));
                const float d = Kavro::randomFloat(0.5f, 1);
                blink->runAction(engine::Sequence::create(
                    engine::Spawn::create(engine::MoveBy::create(d, {dx, dy}), engine::FadeOut::create(d)),
                    engine::CallFuncN::create([this](engine::Node* n) { destroyAfterCall(n); })));
            }
        }
        shift = -kFlightShift / kPtm;
    } else {
        // The shift is added to the pot's own motion: its velocity is untouched, so the bounce
        // that started the scroll carries on.
        body->SetTransform(body->GetPosition() + b2Vec2(0, -kNormalShift / kPtm), 0);
        pot->syncFromBody();
        shift = -kNormalShift / kPtm;
    }

    bool leftTheBottom = false;
    // Copies: destroying a platform later changes the list.
    const std::vector<engine::RefPtr<kavroPhysic>> platforms = platformList;
    for (const auto& platform : platforms) {
        if (platform->removing) continue;
        // Holds the traps' turning until endScroll releases it.
        platform->loopStopped = true;
        if (b2Body* pb = platform->getB2Body()) {
            pb->SetTransform(pb->GetPosition() + b2Vec2(0, shift), pb->GetAngle());
            platform->syncFromBody();
        }
        if (platform->getPositionY() <= kRemoveLine) {
            // Marked at once but destroyed 0.1 s later: the flag keeps this loop and
            // platformOfContact from using the platform in between. stopAllActions also drops a
            // pending change of its picture, and must come before the new action is started.
            platform->removing = true;
            leftTheBottom = true;
            platform->stopAllActions();
            kavroPhysic* p = platform.get();
            platform->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f),
                                                         engine::CallFunc::create([this, p] { destroyPlatform(p); })));
        }
    }
    // A flight passes many rows, so new ones are added on the way, one for a frame in which
    // platforms left, however many did. A normal scroll gets its single row in endScroll.
    if (leftTheBottom && superFlight) {
        addLastPlatform();
        addHeight();
    }
}

void sceneGame_9::endScroll() {
    b2Body* body = pot->getB2Body();
    if (superFlight) {
        // Sets the upward speed afresh, because the height was forced during the flight and the
        // falling speed gathered meanwhile must not count.
        body->SetLinearVelocity({body->GetLinearVelocity().x, kLaunchSpeed});
        body->SetAwake(true);
        petFigure->funcChangeEyes(1);
        petFigure->funcChangeMouth(1);
    } else {
        addLastPlatform();
    }
    scrolling = false;
    superFlight = false;
    addHeight();
    // Platforms about to be destroyed stay stopped; the others may turn again.
    for (const auto& platform : platformList)
        if (!platform->removing) platform->loopStopped = false;
}

void sceneGame_9::addHeight() {
    score += vuvirivRules::kMetresPerRow;
    showHeight();
}

void sceneGame_9::showHeight() {
    const char* text = Kavro::eChar("%d m", score);
    if (heightLabel) heightLabel->setString(text);
    if (heightShadow) heightShadow->setString(text);
}

// Both targets lie one point inside the opposite limit, so the pot is not sent straight back: x =
// -51 becomes 529, which is not above 530.
void sceneGame_9::wrapPot() {
    const float x = pot->getPositionX();
    float to = x;
    if (x < kWrapLeft) {
        to = kWrapToRight;
    } else if (x > kWrapRight) {
        to = kWrapToLeft;
    }
    if (to == x) return;
    pot->setPosition({to, pot->getPositionY()});
    pot->setRotation(0);
}

// runLost is set first, so no later contact can bounce the pot or score.
void sceneGame_9::fallOut() {
    runLost = true;
    trySubmitAchievement();
    Kavro::playSound(kFallSound);
    endGame("Huwaaaa, Pomelin is falling!!");
}

// Runs at the end of the pot's action in hurtByTrap, about 2.35 s after the thorns were hit.
void sceneGame_9::gameOver() {
    if (gameEnded) return;  // a fall ended the run first; its reward is paid
    trySubmitAchievement();
    endGame("Ouch, That's Hurt!! ");
}

// A run of 1700 m sets four flags and earns 6 experience. Both callers make sure this happens once
// in a run.
void sceneGame_9::trySubmitAchievement() {
    for (int flag : vuvirivRules::reachedTiers(score)) setGameAchievement(flag);
    getExp(vuvirivRules::experienceFor(score));
}

// Puts a cloud that finished its drift back beyond the left edge and sends it off again with a new
// height and duration. The action ends by calling this method, so the cloud keeps coming round.
void sceneGame_9::callCloud(engine::Node* cloud) {
    if (!cloud) return;
    engine::log("call cloud %d", cloud->getTag());
    const int x = -Kavro::randomKavro(130, 200);
    const int y = cloud->getTag() == kCloudUpper ? Kavro::randomKavro(505, 761) : Kavro::randomKavro(210, 505);
    cloud->setPosition(static_cast<float>(x), static_cast<float>(y));
    cloud->runAction(engine::Sequence::create(engine::MoveBy::create(Kavro::randomFloat(10, 25), {814.5f, 0}),
                                              engine::CallFuncN::create([this](engine::Node* n) { callCloud(n); })));
}
