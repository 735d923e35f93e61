// Set-up, touches, the jump and the pause of the wagon runner.

#include "game/games/zezu_var/sceneGame_10.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/label/LabelBMFont.h"
#include "engine/nodes/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/games/zezu_var/ZezuRules.h"
#include "game/services/Kavro.h"
#include "game/stage/kavroPhysic.h"
#include "game/stage/pomelin.h"

#include <box2d/box2d.h>

namespace {

constexpr float kPtm = kavro_stage::kPointsPerMetre;
// Up is +x, as the game is played sideways. Against the gravity of 40 along -x, and without
// damping, the wagon rises about 19 x 19 / 80 = 4.5 metres and peaks after about half a second.
constexpr float kJumpSpeed = 19;  // m/s along +x
constexpr float kGroundX = 60;
constexpr int kFirstGroupFrames = 150;
constexpr int kWheelSpinTag = 11;

constexpr const char* kJumpSound = "sound/sfxGorilla.mp3";

}  // namespace

engine::Scene* sceneGame_10::scene() {
    engine::Scene* s = engine::Scene::create();
    if (sceneGame_10* layer = create()) s->addChild(layer);
    return s;
}

sceneGame_10* sceneGame_10::create() { return engine::createObject<sceneGame_10>(); }

bool sceneGame_10::init() {
    if (!engine::Layer::init()) return false;
    Kavro::setIsKeypadEnabled(this);
    Kavro::setIsTouchEnabled(this);
    score = 0;
    scoreSuffix = "";
    higherIsBetter = true;
    coinRate = 0.4f;
    landscape = true;
    gameScreen = engine::Node::create();
    stage->addChild(gameScreen, 100);

    for (const char* s : {"sound/sfxCorrect2.mp3", "sound/sfxOtwHit.mp3", kJumpSound}) Kavro::cacheSound(s);
    jumpCount = 0;
    hitKind = 0;
    groupCountdown = kFirstGroupFrames;

    addSpriteTarget(gameScreen, "game_asset/11_bgGame.jpg", 240, 400, 0);
    addSpriteTarget(gameScreen, "game_asset/11_frame.png", 40.5f, 718.5f, 70);
    scoreLabel = addBMfontTarget(gameScreen, "0", "fonts/fntXX_25.fnt", 44, 770, 72, staRight);
    scoreShadow = addBMfontTarget(gameScreen, "0", "fonts/fntXX_25.fnt", 44, 772, 71, staRight);
    if (scoreShadow) {
        scoreShadow->setOpacity(68);
        scoreShadow->setColor(engine::colors::black);
    }
    pauseButton = addSpriteTarget(gameScreen, "game_asset/11_pauseButt.png", 40.5f, 42.5f, 72);
    if (pauseButton) gameButtons.push_back(pauseButton);

    petFigure = pomelin::createPomelin();
    petFigure->lookWay(2);
    petFigure->setRotation(90);
    petFigure->setScale(0.4f);
    petFigure->setPosition(90, 690);
    for (int part : {0, 7, 1, 10, 11, 8, 3, 4, 2, 6, 5}) petFigure->addParts(part);
    gameScreen->addChild(petFigure, 49);

    // The world must exist before the wagon is made, since the wagon is a sprite with a body.
    initPhysics_10();
    schedule("step", [this](float dt) { step(dt); });

    wagon = addNewSpriteAtPosition("game_asset/11_waggon.png", {92, kWagonY}, {146, 64});
    if (!wagon) return false;
    b2Body* body = wagon->getB2Body();
    // A quarter turn clockwise, in radians, to suit the sideways view; the pet gets the same turn
    // as 90 degrees. The rotation is then fixed so that contacts can't tip the wagon over.
    body->SetTransform(body->GetPosition(), -1.5707964f);
    body->SetFixedRotation(true);
    // Brings the sprite into line with the turned body at once, without waiting for a physics
    // step.
    wagon->syncFromBody();

    wheel1 = addSpriteTarget(gameScreen, "game_asset/11_wheel.png", 417, 138.5f, 55);
    wheel2 = addSpriteTarget(gameScreen, "game_asset/11_wheel.png", 417, 67.5f, 55);
    for (engine::Sprite* wheel : {wheel1.get(), wheel2.get()}) {
        if (!wheel) continue;
        // Random starting angles keep the two wheels from turning in unison.
        wheel->setRotation(static_cast<float>(Kavro::randomKavro(0, 360)));
        engine::Action* spin = engine::RepeatForever::create(engine::RotateBy::create(1, 360));
        spin->setTag(kWheelSpinTag);
        wheel->runAction(spin);
    }
    // The spin is created once and from then on only paused and resumed; here it waits for the
    // start press.
    pauseWheels();

    // The run goes along y. The tiles' centres lie from 41 to 41 + 11 x 82 = 943, beyond the 800
    // points that the ground edge spans.
    for (int k = 0; k < 12; ++k)
        if (engine::Sprite* s = addSpriteTarget(gameScreen, "game_asset/11_repeatroad.png", 458.5f, 41 + 82.0f * k, 8))
            roadTiles.push_back(s);
    for (float y : {400.f, -400.f})
        if (engine::Sprite* s = addSpriteTarget(gameScreen, "game_asset/11_cloud.png", 251, y, 5))
            cloudList.push_back(s);
    for (int k = 0; k < 3; ++k)
        if (engine::Sprite* s = addSpriteTarget(gameScreen, "game_asset/11_treeRepeat.png", 385, 323 + 658.0f * k, 7))
            treeRow.push_back(s);
    for (int k = 0; k < 3; ++k)
        if (engine::Sprite* s = addSpriteTarget(gameScreen, "game_asset/11_pole.png", 258.5f, 311 + 621.0f * k, 9))
            poleRow.push_back(s);

    showInstruction("Zezu VAR", "Collect the stars while avoiding obstacles.. \nTap screen to jump.");
    return true;
}

void sceneGame_10::initPhysics_10() {
    // The ground body belongs to the world, so the old pointer is cleared before a new world
    // replaces the one that owns it.
    groundBody = nullptr;
    // Gravity pulls towards -x, which is down in the sideways view, and holds the wagon against
    // the edge at x = 60.
    world = std::make_unique<engine::PhysicsWorld>(b2Vec2(-40, 0));
    world->SetContactListener(this);
    world->SetAllowSleeping(true);

    b2BodyDef def;
    def.type = b2_staticBody;
    def.position.Set(0, 0);
    groundBody = world->CreateBody(&def);
    b2EdgeShape edge;
    // Box2D works in metres, so the points are divided by kPtm. The edge runs along y, the
    // direction of travel, and collides from both sides.
    edge.SetTwoSided({kGroundX / kPtm, 800 / kPtm}, {kGroundX / kPtm, 0});
    edge.m_radius = 0.01f;
    b2FixtureDef fixture;
    fixture.shape = &edge;
    fixture.density = 0;
    // CreateFixture copies the shape, so the local edge may go out of scope afterwards.
    groundBody->CreateFixture(&fixture);
}

void sceneGame_10::onEnter() {
    kavro_stage::onEnter();
    // Entering the scene resumes every node; the wheels wait for the start.
    if (!gameRunning) pauseWheels();
}

void sceneGame_10::onEnterTransitionDidFinish() {
    kavro_stage::onEnterTransitionDidFinish();
    Kavro::playMusic("sound/musicCarefree.mp3");
}

void sceneGame_10::keyBackClicked() {
    // Shown first, because followPauseScreen decides by whether resumeButton exists.
    showPause();
    followPauseScreen();
}

void sceneGame_10::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    checkButton(staTouchLocation(touches));
}

void sceneGame_10::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    checkButton(staTouchLocation(touches));
}

void sceneGame_10::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    engine::Sprite* b = initButton(staTouchLocation(touches));
    // Read before the dispatch, so that nothing the dispatch does to startButton can change the
    // answer.
    const bool startPressed = b && b == startButton.get();
    if (dispatchFlowButton(b, &sceneGame_10::scene)) {
        if (startPressed) resumeWheels();
        followPauseScreen();
        return;
    }
    // Allows a second jump in the air: the count goes from 0 to 1 to 2, and at 2 further touches
    // do nothing. A touch on a button never jumps.
    if (!b && gameRunning && jumpCount <= 1) jump();
}

void sceneGame_10::onTouchesCancelled(const std::vector<engine::Touch*>&) {
    // A touch the system takes away presses nothing and jumps nothing.
    buttonGoNormal(selectedButton.get());
    selectedButton = nullptr;
}

void sceneGame_10::jump() {
    Kavro::playSound(kJumpSound);
    ++jumpCount;
    b2Body* body = wagon->getB2Body();
    // The speed is set, not added, so a second jump rises just as fast even when the wagon is
    // already falling. The speed along y is kept.
    body->SetLinearVelocity({kJumpSpeed, body->GetLinearVelocity().y});
    petFigure->funcChangeMouth(2);
    // The wheels stand still in the air; followPauseScreen keeps to this by testing jumpCount.
    pauseWheels();
}

void sceneGame_10::pauseWheels() {
    for (engine::Sprite* wheel : {wheel1.get(), wheel2.get()})
        if (wheel) wheel->pauseSchedulerAndActions();
}

void sceneGame_10::resumeWheels() {
    for (engine::Sprite* wheel : {wheel1.get(), wheel2.get()})
        if (wheel) wheel->resumeSchedulerAndActions();
}

// Brings the children of gameScreen into line with the pause screen, which counts as open while
// resumeButton is set. Call it after anything that may open or close that screen.
void sceneGame_10::followPauseScreen() {
    const bool paused = resumeButton != nullptr;
    for (engine::Node* child : gameScreen->getChildren()) {
        // The wheels are left out because a plain resume would set them spinning in mid-jump.
        // Pausing with jumpCount at 1 and going on leaves them still.
        if (child == wheel1.get() || child == wheel2.get()) continue;
        if (paused) {
            child->pauseSchedulerAndActions();
        } else {
            child->resumeSchedulerAndActions();
        }
    }
    if (paused) {
        pauseWheels();
    } else if (crashed || (gameRunning && jumpCount == 0)) {
        resumeWheels();  // after a crash only their fall is left to play
    }
}

void sceneGame_10::gameOver() {
    // Lets the flags and the experience be given only once, however often a hit leads here.
    if (gameEnded) return;
    // A score of 85 is above 69 and 79, so it sets 16724 and 16725; its experience is 85 / 100 x 6
    // = 5.1, cut to 5.
    for (int flag : zezuRules::reachedTiers(score)) setGameAchievement(flag);
    endGame(hitKind != zezuRules::poop ? "Boom, you hit a plane-ish." : "Oops you hit a Poopy");
    getExp(zezuRules::experienceFor(score));
}
