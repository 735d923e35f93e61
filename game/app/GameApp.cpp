/*
 * Connects the application's life cycle to the director and the audio. Launch registers the room
 * and two game scenes before the room starts running. Going to the background stops animation and
 * sound, and returning restarts them and refreshes the room.
 */
#include "game/app/GameApp.h"

#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "game/games/vuviriv_orur/sceneGame_9.h"
#include "game/games/zezu_var/sceneGame_10.h"
#include "game/room/HelloWorld.h"
#include "game/services/Kavro.h"
#include "game/stage/SceneFactory.h"

bool GameApp::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    director->setAnimationInterval(1.0 / 60.0);
    stageScenes::setRoomScene(&HelloWorld::scene);
    stageScenes::setGameScene(9, &sceneGame_9::scene);
    stageScenes::setGameScene(10, &sceneGame_10::scene);
    director->runWithScene(HelloWorld::scene());
    return true;
}

void GameApp::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    Kavro::pauseMusic();
    Kavro::stopAllSounds();
}

void GameApp::applicationWillEnterForeground() {
    engine::Director* director = engine::Director::getInstance();
    director->startAnimation();
    if (engine::Scene* scene = director->getRunningScene()) {
        // The cast gives null for a missing child or another type, so other scenes skip the
        // refresh.
        if (auto* room = dynamic_cast<HelloWorld*>(scene->getChildByTag(HelloWorld::kLayerTag)))
            room->funcMinuteRefresh();
    }
    Kavro::resumeMusic();
}
