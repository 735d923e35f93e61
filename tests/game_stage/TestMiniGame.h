#pragma once
// A mini-game for tests only: it follows the calling order every game follows (set-up, instruction,
// music after the entry transition, touches through the stage's buttons, the back key, game over
// with tiers, end screen and experience). Each tap in play scores one point; the game ends when the
// score reaches the target.

#include "engine/input/Touch.h"
#include "engine/nodes/Scene.h"
#include "game/record/RecordSlots.h"
#include "game/services/Kavro.h"
#include "game/stage/kavro_stage.h"

#include <vector>

namespace stage_test {

class TestMiniGame : public kavro_stage {
public:
    static inline int target = 3;
    static inline int expOnEnd = 0;
    static inline int scenesMade = 0;

    TestMiniGame() = default;
    static TestMiniGame* create() { return engine::createObject<TestMiniGame>(); }
    static engine::Scene* scene() {
        ++scenesMade;
        engine::Scene* s = engine::Scene::create();
        s->addChild(create());
        return s;
    }

    bool init() override {
        if (!engine::Layer::init()) return false;
        Kavro::setIsKeypadEnabled(this);
        Kavro::setIsTouchEnabled(this);
        score = 0;
        higherIsBetter = true;
        coinRate = 1.0f;
        scoreSuffix = " taps";
        showScore();
        editScore();
        gameScreen = engine::Node::create();
        stage->addChild(gameScreen, 100);
        pauseButton = addSprite("game_asset/0_buttPause.png", 53, 750, 120);
        gameButtons.push_back(pauseButton);
        schedule("tick", [this](float) {
            if (gameRunning) ++ticksPlayed;
        });
        showInstruction("Test Game", "Tap anywhere to score.\nReach the target to win.");
        return true;
    }

    void onEnterTransitionDidFinish() override {
        kavro_stage::onEnterTransitionDidFinish();
        Kavro::playMusic("sound/musicMontauk.mp3");
    }

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override { checkButton(staTouchLocation(touches)); }
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override { checkButton(staTouchLocation(touches)); }
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override {
        engine::Sprite* b = initButton(staTouchLocation(touches));
        if (dispatchFlowButton(b, &TestMiniGame::scene)) return;
        if (b || !gameRunning) return;
        ++score;
        editScore();
        if (score >= target) gameOver();
    }

    void gameOver() {
        for (int tier = 0; tier < 6; ++tier)
            if (score >= (tier + 1) * 2) setGameAchievement(recordSlot::gameAchievement + tier);
        endGame("Well done!");
        getExp(expOnEnd);
    }

    int ticksPlayed = 0;
};

}  // namespace stage_test
