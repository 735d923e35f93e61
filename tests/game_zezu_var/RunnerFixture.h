#pragma once
// The wagon runner under the director with a fixed seed after the scene's own clock seeding.
// Helpers start the round, tap, and put obstacles and stars where the test wants them.

#include "engine/director/Director.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/label/LabelBMFont.h"
#include "engine/nodes/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/games/zezu_var/ZezuRules.h"
#include "game/games/zezu_var/sceneGame_10.h"
#include "game/record/RecordSlots.h"
#include "game/stage/StageRandom.h"
#include "game/stage/kavroPhysic.h"
#include "support/HeadlessGameTest.h"

#include <box2d/box2d.h>

#include <cstdlib>
#include <string>

namespace runner_test {

constexpr int kBest = recordSlot::bestScoreOf(10);

class RunnerTest : public testing_support::HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        stageRandom::setAfterSeedHook([] { srand48(5); });
        record()[recordSlot::currentGame] = kBest;
        record()[kBest] = 0;
        record()[recordSlot::playerLevel] = 1;
        record()[recordSlot::playerExp] = 0;
        record()[recordSlot::coins] = 100;
        record()[recordSlot::needFun] = 20;
        for (int k = 16724; k <= 16729; ++k) record()[k] = 0;
    }
    void TearDown() override {
        stageRandom::setAfterSeedHook(nullptr);
        HeadlessGameTest::TearDown();
    }

    sceneGame_10* open() {
        engine::Scene* scene = sceneGame_10::scene();
        director()->runWithScene(scene);
        frames(1);
        return dynamic_cast<sceneGame_10*>(scene->getChildren().front());
    }
    /// Opens the game, presses start and lets the wagon settle on the road.
    sceneGame_10* start() {
        sceneGame_10* g = open();
        tap({72, 388});
        frames(2);
        return g;
    }

    static void tap(engine::Vec2 p) {  // 480 x 860: design and window points agree
        director()->getTouchDispatcher()->touchBegan(1, p);
        director()->getTouchDispatcher()->touchEnded(1, p);
    }
    static void tapToJump() { tap({240, 400}); }
    static void backKey() { director()->getKeypadDispatcher()->dispatchBackClicked(); }

    /// Adds an obstacle or star and puts it at y in the scene's frame (its x is its kind's).
    static engine::Sprite* place(sceneGame_10* g, int kind, float y) {
        g->addObstacle(kind, 0);
        engine::Sprite* node = g->obstacleGroupList.back().get();
        node->setPositionY(y);
        return node;
    }
    /// A y where a road-level thing overlaps the wagon's box after this frame's move.
    static float touchingY(sceneGame_10* g) { return sceneGame_10::kWagonY - zezuRules::runSpeedFor(g->score); }
    /// Holds off the random groups.
    static void noGroups(sceneGame_10* g) { g->groupCountdown = 1000000; }

    static bool showsLabel(engine::Node* node, const std::string& text) {
        if (auto* label = dynamic_cast<engine::LabelBMFont*>(node);
            label && label->isVisible() && label->getString() == text)
            return true;
        for (engine::Node* child : node->getChildren())
            if (showsLabel(child, text)) return true;
        return false;
    }
};

}  // namespace runner_test
