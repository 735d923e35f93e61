#include "Composition.h"

#include "engine/app/Application.h"
#include "game/games/great_race/sceneGame_6.h"
#include "game/games/lets_count/sceneGame_3.h"
#include "game/games/rizov_ezedo/sceneGame_12.h"
#include "game/games/rodizu_zizavo/sceneGame_1.h"
#include "game/games/slide_puzzle/sceneGame_4.h"
#include "game/games/tap_the_number/sceneGame_5.h"
#include "game/games/vavadu_zedo/sceneGame_2.h"
#include "game/games/voravi_vadoruzu/sceneGame_7.h"
#include "game/games/vovi_zaz_irodoz/sceneGame_11.h"
#include "game/games/vuviriv_orur/sceneGame_9.h"
#include "game/games/ze_da_zudizad/sceneGame_8.h"
#include "game/games/zezu_var/sceneGame_10.h"
#include "game/room/HelloWorld.h"
#include "game/services/PhotoFiles.h"
#include "game/services/RoomHooks.h"
#include "game/stage/SceneFactory.h"
#include "game/stage/StageRandom.h"
#include "host/DesktopHost.h"

#include <cstdlib>
#include <string>

namespace {

/// The scenes the stage's back, quit and again buttons make, and that scripts start.
void registerScenes() {
    stageScenes::setRoomScene(&HelloWorld::scene);
    stageScenes::setGameScene(1, &sceneGame_1::scene);
    stageScenes::setGameScene(2, &sceneGame_2::scene);
    stageScenes::setGameScene(3, &sceneGame_3::scene);
    stageScenes::setGameScene(4, &sceneGame_4::scene);
    stageScenes::setGameScene(5, &sceneGame_5::scene);
    stageScenes::setGameScene(6, &sceneGame_6::scene);
    stageScenes::setGameScene(7, &sceneGame_7::scene);
    stageScenes::setGameScene(8, &sceneGame_8::scene);
    stageScenes::setGameScene(9, &sceneGame_9::scene);
    stageScenes::setGameScene(10, &sceneGame_10::scene);
    stageScenes::setGameScene(11, &sceneGame_11::scene);
    stageScenes::setGameScene(12, &sceneGame_12::scene);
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
    engine::Application::setDropFileHook(
        [](const std::string& path) { host::DesktopHost::getInstance()->dropFile(path); });
}

/// Photos go where the desktop host keeps them (it stands in for the phone's shared storage).
void placePhotos() { photoFiles::setFolder(host::DesktopHost::getInstance()->photoFolder()); }

}  // namespace

void composeGame(const LaunchOptions& options) {
    placePhotos();
    registerScenes();
    connectRoomCallbacks();
    applySeedPolicy(options);
    connectDroppedFiles();
}
