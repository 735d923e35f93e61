#include "Composition.h"

#include "engine/app/Application.h"
#include "game/games/lets_count/sceneGame_3.h"
#include "game/games/slide_puzzle/sceneGame_4.h"
#include "game/games/tap_the_number/sceneGame_5.h"
#include "game/room/HelloWorld.h"
#include "game/services/RoomHooks.h"
#include "game/stage/SceneFactory.h"
#include "game/stage/StageRandom.h"
#include "host/DesktopHost.h"

#include <cstdlib>
#include <string>

namespace {

/// The scenes the stage's back, quit and again buttons make. A mini-game adds its line here.
void registerScenes() {
    stageScenes::setRoomScene(&HelloWorld::scene);
    stageScenes::setGameScene(3, &sceneGame_3::scene);
    stageScenes::setGameScene(4, &sceneGame_4::scene);
    stageScenes::setGameScene(5, &sceneGame_5::scene);
}

/// The host's callbacks reach whichever room refreshed last; none while no room lives.
void connectRoomCallbacks() {
    RoomHooks& hooks = roomHooks();
    hooks.showDonePurchase = [](int pack) {
        if (thisScene) thisScene->showDonePurchase(pack);
    };
    hooks.editUI = [] {
        if (thisScene) thisScene->editUI();
    };
    hooks.timerRefreshRoom = [] {
        if (thisScene) thisScene->timerRefreshRoom();
    };
}

long scriptSeed = 0;

/// --seed: the game's random numbers are seeded again right after every seeding the game does.
void applySeedPolicy(const LaunchOptions& options) {
    if (!options.seed) {
        stageRandom::setAfterSeedHook(nullptr);
        return;
    }
    scriptSeed = *options.seed;
    srand48(scriptSeed);
    stageRandom::setAfterSeedHook([] { srand48(scriptSeed); });
}

/// A file dropped onto the window is a picture the desktop host offers as the chosen one.
void connectDroppedFiles() {
    engine::Application::setDropFileHook([](const std::string& path) { host::DesktopHost::shared().dropFile(path); });
}

}  // namespace

void composeGame(const LaunchOptions& options) {
    registerScenes();
    connectRoomCallbacks();
    applySeedPolicy(options);
    connectDroppedFiles();
}
