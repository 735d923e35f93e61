// The per-frame run of the wagon game: groups of obstacles and stars, the scenery rows, the hit
// test with its star pick-up and crash.

#include "game/games/zezu_var/sceneGame_10.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/label/LabelBMFont.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/games/zezu_var/ZezuRules.h"
#include "game/services/Kavro.h"
#include "game/stage/kavroPhysic.h"
#include "game/stage/pomelin.h"

#include <box2d/box2d.h>

#include <algorithm>

using namespace zezuRules;

namespace {

constexpr float kEnterY = 900;  // through the sideways placement: y -100 in the scene's frame
// This is the same number as kEnterY but in another frame: it is compared with a node's scene y,
// well past the wagon at 704, while kEnterY first goes through the sideways placement.
constexpr float kLeaveY = 900;
constexpr int kObstacleZ = 60;
constexpr float kCrashRise = 214;
constexpr float kGameOverDelay = 1.5f;

constexpr const char* kStarSound = "sound/sfxCorrect2.mp3";
constexpr const char* kHitSound = "sound/sfxOtwHit.mp3";

}  // namespace

// Runs one frame in a fixed order: spawn, physics, figures, scenery. After a crash gameRunning is
// false, so nothing here overwrites the positions that the crash animation moves.
void sceneGame_10::step(float dt) {
    if (!gameRunning || !wagon || !wagon->getB2Body()) return;

    // The countdown is in frames: a value of 90 brings the next group on the 90th frame after this
    // one.
    if (--groupCountdown <= 0) {
        groupCountdown = nextGroupCountdown(score);
        addRandomObstacle();
    }
    runSpeed = runSpeedFor(score);
    world->Step(dt, 8, 1);

    const engine::Vec2 w = wagon->getPosition();
    // The pet and wheels are not bodies, so they are set at fixed offsets from the wagon once the
    // physics has moved it.
    petFigure->setPosition(w.x - 18.5f, w.y - 0.5f);
    if (wheel1) wheel1->setPosition(w.x - 29, w.y + 28.5f);
    if (wheel2) wheel2->setPosition(w.x - 29, w.y - 42);

    if (wagon->getB2Body()->GetLinearVelocity().x == 0) {  // standing on the ground
        petFigure->funcChangeMouth(1);
        jumpCount = 0;
        resumeWheels();
    }

    scrollRow(roadTiles, runSpeed, 842, 82);
    passObstacles();
    if (crashed) return;  // the run stands still from the crash on
    scrollRow(cloudList, runSpeed * 0.7, 1200, 800);
    scrollRow(treeRow, runSpeed * 1.3, 1129, 658);
    scrollRow(poleRow, runSpeed * 1.6, 1114, 621);
}

// Speed is in units per frame, not scaled by dt. The wrapped node goes period - speed behind the
// smallest y because a last node later in the row has yet to take this frame's step: at speed 5
// and period 82, a last node at -60 puts the wrapped one at -137, then moves to -55, 82 away.
void sceneGame_10::scrollRow(SpriteRow& row, double speed, float wrapAt, float period) {
    for (const auto& node : row) {
        node->setPositionY(static_cast<float>(node->getPositionY() + speed));
        if (node->getPositionY() >= wrapAt)
            node->setPositionY(static_cast<float>(findLastObject(row)->getPositionY() - (period - speed)));
    }
}

engine::Sprite* sceneGame_10::findLastObject(const SpriteRow& row) {
    engine::Sprite* last = nullptr;
    for (const auto& node : row)
        if (!last || node->getPositionY() < last->getPositionY()) last = node.get();
    return last;
}

void sceneGame_10::passObstacles() {
    const engine::Vec2 w = wagon->getPosition();
    const engine::Rect wagonBox(w.x - 31, w.y - 73, 123, 127);
    // A copy: a node that leaves is dropped from the list during the pass.
    const SpriteRow nodes = obstacleGroupList;
    for (const auto& node : nodes) {
        // A collected star stays listed while it fades, but is neither scrolled nor tested.
        if (node->getTag() > kLastLiveTag) continue;
        node->setPositionY(node->getPositionY() + runSpeed);
        if (node->getPositionY() >= kLeaveY) {
            // The node leaves the list at once and the scene 0.05 s later, when destroyObstacle
            // finds nothing more to erase.
            std::erase_if(obstacleGroupList, [&node](const engine::RefPtr<engine::Sprite>& s) { return s == node; });
            node->runAction(
                engine::Sequence::create(engine::DelayTime::create(0.05f),
                                         engine::CallFuncN::create([this](engine::Node* n) { destroyObstacle(n); })));
            continue;
        }
        if (!node->boundingBox().intersectsRect(wagonBox)) continue;
        if (isStarTag(node->getTag())) {
            collectStar(node.get());
        } else if (isObstacleTag(node->getTag())) {
            crash(node.get());
            return;  // the first hit ends the run: nothing after it counts
        }
    }
}

void sceneGame_10::collectStar(engine::Sprite* star) {
    Kavro::playSound(kStarSound);
    // The offset has to lift the tag above kLastLiveTag; otherwise the star would score again on
    // every frame it overlaps the wagon.
    star->setTag(star->getTag() + kCollectedTagOffset);
    ++score;
    const char* text = Kavro::eChar("%d", score);
    if (scoreLabel) scoreLabel->setString(text);
    if (scoreShadow) scoreShadow->setString(text);
    star->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::FadeOut::create(0.5f), engine::MoveTo::create(0.5f, {430, 57})),
        engine::CallFuncN::create([this](engine::Node* n) { destroyObstacle(n); })));
}

void sceneGame_10::crash(engine::Sprite* obstacle) {
    Kavro::playSound(kHitSound);
    gameRunning = false;
    crashed = true;
    hitKind = obstacle->getTag() - kKindTagBase;
    scheduleOnce(
        "gameOver", [this](float) { gameOver(); }, kGameOverDelay);

    // runSpeed is per frame, so the factor 60 turns it into units per second at 60 frames a
    // second: at runSpeed 10, the 214 units take about 0.36 s.
    const float t = kCrashRise / (runSpeed * 60);
    if (hitKind == poop) {
        petFigure->addFaces(8);
        petFigure->runAction(engine::Sequence::create(
            engine::MoveBy::create(t, {30, 0}), engine::EaseOut::create(engine::MoveBy::create(0.3f, {-77, 40}), 2)));
    } else {
        petFigure->runAction(engine::MoveBy::create(t, {100, kCrashRise}));
    }
    for (engine::Sprite* wheel : {wheel1.get(), wheel2.get()}) {
        if (!wheel) continue;
        wheel->stopAllActions();
        // A crash in mid-jump can find the wheels paused, and a paused node would not run the move
        // below.
        wheel->resumeSchedulerAndActions();
        wheel->runAction(engine::MoveBy::create(t, {0, kCrashRise}));
    }
    wagon->runAction(engine::MoveBy::create(t, {0, kCrashRise}));
}

void sceneGame_10::addRandomObstacle() {
    // All three draws are made whatever the group, so each group takes the same number from the
    // random stream.
    const int g = Kavro::randomKavro(0, 12);
    const int e = Kavro::randomKavro(0, 120);
    const int f = Kavro::randomKavro(0, 120);
    engine::log("rdObstacle %d", g);
    for (const Placement& p : groupFor(g, e, f)) addObstacle(p.kind, p.slot);
}

void sceneGame_10::addObstacle(int kind, int slot) {
    const KindInfo& info = kindInfo(kind);
    engine::Sprite* node = addSpriteTarget(gameScreen, info.image, info.x, kEnterY, kObstacleZ);
    if (!node) return;
    node->setTag(kKindTagBase + kind);
    // The world scrolls toward +y, so a higher slot starts at a lower y and reaches the wagon
    // later.
    node->setPositionY(node->getPositionY() - slot * info.spacing);
    if (info.bobs)
        node->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::MoveBy::create(1, {4, 0}), engine::MoveBy::create(1, {-4, 0}))));
    obstacleGroupList.push_back(node);
}

void sceneGame_10::destroyObstacle(engine::Node* node) {
    if (!node) return;
    // Holds the node through both removals, since the list and the parent may own the last
    // references.
    engine::RefPtr<engine::Node> keep(node);
    std::erase_if(obstacleGroupList, [node](const engine::RefPtr<engine::Sprite>& s) { return s.get() == node; });
    node->removeFromParent();
}
