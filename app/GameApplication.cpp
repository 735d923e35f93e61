// The executable's application object is the game's, and scripts name the running scene.

#include "GameApplication.h"

#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "game/app/GameApp.h"
#include "game/record/RecordSlots.h"
#include "game/record/qwerty.h"
#include "game/room/HelloWorld.h"
#include "game/stage/SceneFactory.h"
#include "game/stage/kavro_stage.h"

std::unique_ptr<engine::Application> createGameApplication() { return std::make_unique<GameApp>(); }

std::string runningSceneName() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) return "";
    for (engine::Node* child : running->getChildren()) {
        if (dynamic_cast<HelloWorld*>(child)) return "room";
        if (dynamic_cast<kavro_stage*>(child)) {
            // A mini-game runs as the game whose best score the record names as the current one.
            const int game = stageScenes::gameForBestScore(qwerty::dataGet(recordSlot::currentGame));
            return game > 0 ? "game " + std::to_string(game) : "game";
        }
    }
    return "";
}
