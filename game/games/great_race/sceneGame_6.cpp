/*
 * Runs the road race as a layer, from the instruction screen to the reward. Releasing the start
 * button resets the run and schedules funcLoop(), which scrolls the road, counts distance, adds
 * traffic, steers and tests for hits. Touches and the accelerometer only store a direction and a
 * speed for the next frame to use. The flags gameRunning and crashed decide which of these steps
 * still run. A hit sets crashed, and one second later timerGameOver() clears gameRunning and ends
 * the game.
 */
#include "game/games/great_race/sceneGame_6.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/label/LabelBMFont.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/games/great_race/RaceRules.h"
#include "game/services/Kavro.h"

#include <algorithm>

namespace {

constexpr const char* kRoad = "game_asset/7_bg.jpg";
constexpr const char* kLaneLine = "game_asset/7_line.png";
constexpr const char* kHitSound = "sound/sfxHit.mp3";
constexpr const char* kBrakeSound = "sound/sfxBrake.mp3";
constexpr const char* kClick = "sound/sfxClick.mp3";

/// Standard gravity as the device reports it, in m/s^2 per g.
constexpr double kGravity = 9.8100004196167;
constexpr std::uint8_t kLineOpacity = 100;
constexpr float kScreenMiddle = 240;
/// Traffic spawns at y 880; beyond this, a screen further up, it is dropped.
constexpr float kTrafficCeiling = 1680;

// The bound is exclusive, so a score of 9999 earns nothing and 10000 earns the first achievement.
struct Tier {
    int above;
    int achievement;
};
//  score above  achievement
constexpr Tier kTiers[] = {
    {9999, 16700}, {14999, 16701}, {19999, 16702}, {24999, 16703}, {34999, 16704}, {49999, 16705},
};

}  // namespace

engine::Scene* sceneGame_6::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (sceneGame_6* layer = create()) scene->addChild(layer);
    return scene;
}

sceneGame_6* sceneGame_6::create() { return engine::createObject<sceneGame_6>(); }

bool sceneGame_6::init() {
    if (!engine::Layer::init()) return false;
    Kavro::setIsKeypadEnabled(this);
    Kavro::setIsTouchEnabled(this);
    score = 0;
    scoreSuffix = " Km";
    higherIsBetter = true;
    coinRate = 0.00128f;
    landscape = false;
    showScore();
    editScore();
    gameScreen = engine::Node::create();
    stage->addChild(gameScreen, 100);
    pauseButton = addSprite("game_asset/0_buttPause.png", 53, 750, 120);
    if (pauseButton) gameButtons.push_back(pauseButton);

    setAccelerometerEnabled(true);
    Kavro::cacheSound(kHitSound);
    Kavro::cacheSound(kBrakeSound);

    // The tag marks the topmost road piece. scrollAll() waits for that piece to come down before
    // adding the next, so one piece at a time must carry it. The lane lines work the same way, 350
    // points apart.
    addScrolling(kRoad, 240, 400, 0, kTagNextRoad);
    if (engine::Sprite* line = addScrolling(kLaneLine, 240, 290, 1, kTagOther)) line->setOpacity(kLineOpacity);
    if (engine::Sprite* line = addScrolling(kLaneLine, 240, 640, 1, kTagNextLine)) line->setOpacity(kLineOpacity);

    speedLabel = addBMfont("60 km/h", "fonts/fntPixel_25.fnt", 12, 700, 100, staLeft);
    if (speedLabel) speedLabel->setVisible(false);

    showInstruction("Great Race",
                    "Tap the screen to where you want to go. \nAnd tilt upward your devices to go faster!");
    return true;
}

void sceneGame_6::onEnterTransitionDidFinish() {
    kavro_stage::onEnterTransitionDidFinish();
    Kavro::playMusic("sound/musicGoCart.mp3");
}

// Besides creating the sprite, this lists it in scrollList, which makes scrollAll() move and later
// remove it. The tag selects its speed and whether it brings in a successor. A sprite that can't
// be created is not listed.
engine::Sprite* sceneGame_6::addScrolling(const char* file, float x, float y, int z, int tag) {
    engine::Sprite* sprite = addSprite(file, x, y, float(z));
    if (!sprite) return nullptr;
    sprite->setTag(tag);
    scrollList.emplace_back(sprite);
    return sprite;
}

void sceneGame_6::didAccelerate(const engine::Acceleration& reading) {
    // Stored even when no run is on, so that resetVar() has a current tilt to use as its baseline.
    tiltNow = static_cast<float>(reading.y * kGravity);
    engine::log("accel %f", tiltNow);
    if (!gameRunning) return;
    speed = raceRules::speedForTilt(baseSpeed, tiltNow - tiltBaseline);
}

// --- Touches ---------------------------------------------------------------------------------------

bool sceneGame_6::checkDirection(engine::Vec2 point) {
    engine::Sprite* b = checkButton(point);
    if (!gameRunning || b) return false;
    // A point at exactly 240 counts as right.
    steer = point.x >= kScreenMiddle ? 2 : 1;
    return true;
}

void sceneGame_6::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    const engine::Vec2 p = staTouchLocation(touches);
    checkButton(p);
    if (gameRunning) {
        for (engine::Touch* touch : touches) {
            // An id already held is skipped, which keeps heldTouches equal to the length of
            // heldIds_.
            if (std::find(heldIds_.begin(), heldIds_.end(), touch->getID()) != heldIds_.end()) continue;
            heldIds_.push_back(touch->getID());
            ++heldTouches;
        }
    }
    // The sound belongs to a new press that steers; dragging changes direction silently.
    if (checkDirection(p)) Kavro::playSound(kBrakeSound);
}

void sceneGame_6::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    const engine::Vec2 p = staTouchLocation(touches);
    checkButton(p);
    checkDirection(p);
}

void sceneGame_6::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    const engine::Vec2 p = staTouchLocation(touches);
    engine::Sprite* b = initButton(p);
    // Taken before the release, because the choice below needs the number of fingers both before
    // and after it.
    const int before = heldTouches;
    releaseTouches(touches);

    if (b && b == startButton.get()) {
        Kavro::playSound(kClick);
        endInstruction();
        startRun();
        return;
    }
    if (dispatchFlowButton(b, &sceneGame_6::scene)) return;
    if (b || !gameRunning) return;

    engine::log("isPlaying true");
    // Lifting one of two fingers hands the steering to the other side; lifting the last stops it.
    if (heldTouches >= 1 && before >= 2) {
        if (steer != 0) steer = steer == 1 ? 2 : 1;
    } else {
        steer = 0;
    }
    // The new direction builds up from rest instead of first working off the old sideways speed.
    sideSpeed = 0;
}

// A cancelled touch triggers no button and does not switch sides; a finger still held keeps the
// current direction.
void sceneGame_6::onTouchesCancelled(const std::vector<engine::Touch*>& touches) {
    initButton(staTouchLocation(touches));
    releaseTouches(touches);
}

void sceneGame_6::releaseTouches(const std::vector<engine::Touch*>& touches) {
    for (engine::Touch* touch : touches) {
        auto held = std::find(heldIds_.begin(), heldIds_.end(), touch->getID());
        // Touches that began outside a run were never counted, such as the one that pressed the
        // start button, so their release must not lower the count.
        if (held == heldIds_.end()) continue;
        heldIds_.erase(held);
        --heldTouches;
    }
    if (heldIds_.empty()) {
        heldTouches = 0;
        steer = 0;
        sideSpeed = 0;
    }
}

// --- A run -----------------------------------------------------------------------------------------

void sceneGame_6::startRun() {
    resetVar();
    if (speedLabel) speedLabel->setVisible(true);
    addUserCar();
    schedule("funcLoop", [this](float dt) { funcLoop(dt); });
}

void sceneGame_6::resetVar() {
    gameRunning = true;
    // The way the device is held at the start counts as level. Starting at -5 and later reading 0
    // gives a difference of 5, which turns a base speed of 80 into 160.
    tiltBaseline = tiltNow;
    distance = 0;
    frameCount = 0;
    // Both countdowns start at zero, so the first frame of the run already sends traffic.
    carCountdown = 0;
    bikeCountdown = 0;
    heldTouches = 0;
    heldIds_.clear();
    sideSpeed = 0;
    steer = 0;
    baseSpeed = 80;
    speed = 80;
    crashed = false;
    if (speedLabel) speedLabel->setString("0 km/h");
}

void sceneGame_6::addUserCar() {
    playerCar = addSprite("game_asset/7_car_0.png", 195, -45, 30);
    if (!playerCar) return;
    playerCar->runAction(engine::EaseIn::create(engine::MoveTo::create(0.8f, {195, 130}), 2));
    // Pulses the car for as long as it drives, until gameOver() stops its actions.
    playerCar->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.02f), engine::ScaleTo::create(0.1f, 1.0f))));
}

void sceneGame_6::funcLoop(float) {
    ++frameCount;
    if (!gameRunning) return;

    // Litter needs 45 frames since the last piece, a frame number divisible by three and a low
    // draw. The draw comes last, so it is made only when the other two hold.
    if (frameCount - lastTrashFrame >= 45 && frameCount % 3 == 0 && Kavro::randomKavro(0, 100) <= 5) {
        lastTrashFrame = float(frameCount);
        const int kind = Kavro::randomKavro(1, 5);
        const int x = Kavro::randomKavro(40, 440);
        addScrolling(Kavro::eChar("game_asset/7_sampah_%d.png", kind), float(x), 815, 2, kTagOther);
    }
    // Runs before the crash check, so that traffic keeps moving during the second between the hit
    // and the end.
    scrollAll();
    if (!gameRunning || crashed) return;

    // Sixty frames stand for one second at the 1/60 s interval. At speed 80 the distance grows by
    // 144.
    if (frameCount % 60 == 0) {
        distance = raceRules::distanceAfterSecond(distance, speed);
        score = distance;
        editScore();
        // The new base speed reaches speed with the next accelerometer reading.
        baseSpeed = raceRules::baseSpeedFor(distance);
    }
    if (frameCount % 3 == 0 && speedLabel) speedLabel->setString(Kavro::eChar("%d km/h", static_cast<int>(speed)));
    spawnTraffic();
    // Steering comes before the hit test, so the test uses the position the car has in this frame.
    steerCar();
    testCollisions();
    if (frameCount % 8 == 0) puffSmoke();
}

void sceneGame_6::scrollAll() {
    // Pieces appended during the pass move in the same pass.
    for (std::size_t i = 0; i < scrollList.size(); ++i) {
        // A counted copy, since addScrolling() below may grow the vector and move its storage,
        // which would leave a reference dangling.
        engine::RefPtr<engine::Node> node = scrollList[i];
        // A leaving piece stays listed until its delayed removal; without this check it would be
        // scheduled for removal again in the next frame.
        if (node->getTag() == kTagLeaving) continue;
        const float y = node->getPositionY() - raceRules::scrollStep(speed, node->getTag(), crashed);
        node->setPositionY(y);

        if (node->getTag() == kTagNextRoad && y <= 400) {
            node->setTag(kTagOther);
            // Placed relative to y and not at a fixed height, so overshooting 400 opens no gap: a
            // piece at 396 puts the next at 1196. Every other new piece is mirrored.
            if (engine::Sprite* road = addScrolling(kRoad, 240, y + 800, 0, kTagNextRoad)) {
                if (bgFlip != 0) {
                    road->setFlipY(true);
                    bgFlip = 0;
                } else {
                    bgFlip = 1.0f;
                }
            }
        }
        // Equivalent to y at or below 520. The marker passes to the new line, so this one adds no
        // further successor.
        if (node->getTag() == kTagNextLine && y + 350 <= 870) {
            node->setTag(kTagOther);
            if (engine::Sprite* line = addScrolling(kLaneLine, 240, y + 350, 1, kTagNextLine))
                line->setOpacity(kLineOpacity);
        }
        const float halfHeight = node->getContentSize().height / 2;
        // Traffic that a slow car lets pull far ahead is gone for good, so the lists stay short.
        const bool farAhead = node->getTag() > raceRules::kTrafficTags && y - halfHeight > kTrafficCeiling;
        if (y + halfHeight < 0 || farAhead) {
            node->setTag(kTagLeaving);
            node->setVisible(false);
            // The half-second delay moves the removal out of this pass. Erasing from scrollList
            // here would shift the entries the loop has yet to reach.
            node->runAction(engine::Sequence::create(
                engine::DelayTime::create(0.5f),
                engine::CallFuncN::create([this](engine::Node* gone) { destroyObjectAfter(gone); })));
        }
    }
}

void sceneGame_6::destroyObjectAfter(engine::Node* node) {
    // Holds the node while both lists drop their references, so it is still alive for
    // removeFromParent().
    engine::RefPtr<engine::Node> keep = node;
    auto drop = [node](NodeList& list) {
        list.erase(std::remove_if(list.begin(), list.end(), [node](const auto& n) { return n.get() == node; }),
                   list.end());
    };
    drop(scrollList);
    drop(obstacleList);
    node->removeFromParent();
}

void sceneGame_6::spawnTraffic() {
    // The countdown is measured in road travelled, so faster driving meets waves sooner. At speed
    // 80 it drops by 8 a frame and 400 lasts 50 frames. The cast cuts fractions: at 85, 400
    // becomes 391.
    carCountdown = static_cast<int>(carCountdown - speed / 10);
    if (carCountdown <= 0) {
        const int draw = Kavro::randomKavro(0, 100);
        carCountdown = Kavro::randomKavro(400, 540);
        Kavro::shuffleArray(lanes, 7);
        const int cars = raceRules::carsInWave(draw);
        // Reading the shuffled list from its front uses a different entry for each car. A wave has
        // at most four cars, within the seven entries shuffled.
        for (int i = 0; i < cars; ++i) addObstacle(0, lanes[i]);
    }
    bikeCountdown = static_cast<int>(bikeCountdown - speed / 10);
    if (bikeCountdown <= 0) {
        bikeCountdown = Kavro::randomKavro(800, 2000);
        addObstacle(1, 0);
    }
}

void sceneGame_6::addObstacle(int kind, int lane) {
    if (kind == 0) {
        const int look = Kavro::randomKavro(1, 14);
        engine::Sprite* car =
            addScrolling(Kavro::eChar("game_asset/7_car_%d.png", look), float(lane * 56 + 16), 880, 25, kTagCar);
        if (car) obstacleList.emplace_back(car);
    } else {
        const int look = Kavro::randomKavro(1, 4);
        // Motorbikes ignore the lane and are left out of obstacleList, so testCollisions() does
        // not consider them.
        addScrolling(Kavro::eChar("game_asset/7_motor_%d.png", look), 19, 880, 25, kTagBike);
    }
}

void sceneGame_6::steerCar() {
    if (!playerCar) return;
    // The lean is kept in the sprite's rotation, the sideways speed in the layer; both must go in
    // and come back together.
    const raceRules::Steering next = raceRules::steerStep({sideSpeed, playerCar->getRotation()}, steer, speed);
    sideSpeed = next.sideSpeed;
    playerCar->setRotation(next.rotation);
    playerCar->setPositionX(raceRules::steeredX(playerCar->getPositionX(), sideSpeed));
}

void sceneGame_6::testCollisions() {
    if (!playerCar) return;
    // A box of fixed size keeps the hit area the same while the sprite leans and pulses.
    const engine::Rect player = raceRules::playerBox(playerCar->getPosition());
    const NodeList cars = obstacleList;  // the crash changes the hit car
    for (const engine::RefPtr<engine::Node>& car : cars) {
        if (!raceRules::hitsCar(player, car->getPosition(), car->boundingBox())) continue;
        engine::log("xy %f, %f", player.origin.x, player.origin.y);
        engine::log("hit %f, %f", player.size.width, player.size.height);
        gameOver(car);
        // One crash ends the run: a second car touched in the same frame changes nothing.
        return;
    }
}

void sceneGame_6::puffSmoke() {
    const engine::Vec2 car = playerCar->getPosition();
    engine::Sprite* smoke = addSprite("game_asset/7_smoke.png", car.x + 13, car.y - 30, 22);
    const int a = Kavro::randomKavro(0, 40);
    const int b = Kavro::randomKavro(30, 75);
    const float t = static_cast<float>(Kavro::randomKavro(50, 250)) / 100;
    const float s = static_cast<float>(Kavro::randomKavro(200, 700)) / 1000;
    const int d = Kavro::randomKavro(0, 180);
    if (!smoke) return;
    // The four changes run together for t seconds, then the puff is removed. It is not in
    // scrollList, so its drift comes from this action alone.
    smoke->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::FadeTo::create(t, 0), engine::MoveBy::create(t, {float(a - 20), float(-b)}),
                              engine::ScaleTo::create(t, s), engine::RotateTo::create(t, float(d))),
        engine::CallFuncN::create([this](engine::Node* done) { destroyAfterCall(done); })));
}

// --- The crash -------------------------------------------------------------------------------------

void sceneGame_6::gameOver(engine::Node* car) {
    if (crashed || !car) return;  // one crash, one end, one reward
    crashed = true;
    Kavro::playSound(kHitSound);
    // With this tag scrollStep() returns 0, which leaves the car's movement to the actions below.
    car->setTag(kTagHitCar);
    // The hit car is pushed away from the player: with the player at 200 and the car at 150 it
    // slides 20 to the left. Equal positions push it right.
    const bool playerOnTheRight = playerCar && playerCar->getPositionX() > car->getPositionX();
    car->runAction(engine::Spawn::create(engine::RotateTo::create(1.0f, playerOnTheRight ? 15.0f : -15.0f),
                                         engine::MoveBy::create(1.0f, {playerOnTheRight ? -20.0f : 20.0f, 25.0f})));
    if (playerCar) {
        // Ends the pulse, and the drive-in if it is still running, before the spin starts.
        playerCar->stopAllActions();
        playerCar->runAction(engine::Repeat::create(engine::RotateBy::create(0.7f, 360), 2));
    }
    scheduleOnce(
        "timerGameOver", [this](float dt) { timerGameOver(dt); }, 1.0f);
}

void sceneGame_6::timerGameOver(float) {
    gameRunning = false;
    // The loop does not stop at the first match, so a score of 20000 sets three achievements.
    for (const Tier& tier : kTiers)
        if (score > tier.above) setGameAchievement(tier.achievement);
    endGame("You hit another car!");
    // The fraction is dropped: 20000 gives 4.8 and passes 4.
    getExp(static_cast<int>(static_cast<float>(score) / 25000.0f * 6.0f));
}
