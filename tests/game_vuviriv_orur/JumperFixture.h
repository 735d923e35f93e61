#pragma once
// The pot-jumping game under the director with a fixed seed: the scene's own clock seeding is
// followed by srand48(seed), so its rows are the same every run. Helpers start the round, steer
// the pot and read the platforms.

#include "engine/director/Director.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/games/vuviriv_orur/VuvirivRules.h"
#include "game/games/vuviriv_orur/sceneGame_9.h"
#include "game/record/RecordSlots.h"
#include "game/stage/StageRandom.h"
#include "game/stage/kavroPhysic.h"
#include "support/HeadlessGameTest.h"

#include <box2d/box2d.h>

#include <cstdlib>

namespace jumper_test {

constexpr int kBestHeight = recordSlot::bestScoreOf(9);

inline long& seed() {
    static long value = 9;
    return value;
}

class JumperTest : public testing_support::HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        stageRandom::setAfterSeedHook([] { srand48(seed()); });
        record()[recordSlot::currentGame] = kBestHeight;
        record()[kBestHeight] = 0;
        for (int k = 16718; k <= 16723; ++k) record()[k] = 0;
    }
    void TearDown() override {
        stageRandom::setAfterSeedHook(nullptr);
        HeadlessGameTest::TearDown();
    }

    /// Runs a new scene of the game (instruction up) and returns its layer.
    sceneGame_9* open() {
        engine::Scene* scene = sceneGame_9::scene();
        director()->runWithScene(scene);
        frames(1);
        return dynamic_cast<sceneGame_9*>(scene->getChildren().front());
    }
    /// Opens the game and presses start.
    sceneGame_9* start() {
        sceneGame_9* game = open();
        tap({240, 243});
        frames(1);
        return game;
    }

    static engine::Vec2 toWindow(engine::Vec2 design) { return design; }  // 480 x 860: scale 1
    static void touchDown(engine::Vec2 p) { director()->getTouchDispatcher()->touchBegan(1, toWindow(p)); }
    static void touchUp(engine::Vec2 p) { director()->getTouchDispatcher()->touchEnded(1, toWindow(p)); }
    static void tap(engine::Vec2 p) {
        touchDown(p);
        touchUp(p);
    }

    static b2Body* potBody(sceneGame_9* g) { return g->pot->getB2Body(); }
    static float potY(sceneGame_9* g) { return potBody(g)->GetPosition().y * 32; }
    static float potX(sceneGame_9* g) { return potBody(g)->GetPosition().x * 32; }
    /// Puts the pot at (x, y) points with the velocity given in m/s.
    static void placePot(sceneGame_9* g, float x, float y, b2Vec2 velocity) {
        potBody(g)->SetTransform({x / 32, y / 32}, 0);
        potBody(g)->SetLinearVelocity(velocity);
        potBody(g)->SetAwake(true);
        g->pot->syncFromBody();
    }
    /// Places a platform's centre (and body) at (x, y).
    static void placePlatform(kavroPhysic* p, float x, float y) { p->setPosition({x, y}); }

    /// The live platforms of a tag.
    static std::vector<kavroPhysic*> platformsTagged(sceneGame_9* g, int tag) {
        std::vector<kavroPhysic*> out;
        for (const auto& p : g->platformList)
            if (p->getTag() == tag && !p->removing) out.push_back(p.get());
        return out;
    }
};

}  // namespace jumper_test
