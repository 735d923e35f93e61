#include "game/app/GameApp.h"

#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "game/games/rizov_ezedo/sceneGame_12.h"
#include "game/games/vovi_zaz_irodoz/sceneGame_11.h"
#include "game/room/HelloWorld.h"
#include "game/services/Kavro.h"
#include "game/stage/SceneFactory.h"

bool GameApp::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    director->setAnimationInterval(1.0 / 60.0);
    stageScenes::setRoomScene(&HelloWorld::scene);
    stageScenes::setGameScene(11, &sceneGame_11::scene);
    stageScenes::setGameScene(12, &sceneGame_12::scene);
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
        if (auto* room = dynamic_cast<HelloWorld*>(scene->getChildByTag(HelloWorld::kLayerTag)))
            room->funcMinuteRefresh();
    }
    Kavro::resumeMusic();
}
