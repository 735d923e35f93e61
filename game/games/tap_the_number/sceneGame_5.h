#pragma once
// Tap The Number, played sideways: wave after wave, numbered circles show up at random places that
// do not overlap, and the player taps them from the biggest number to the smallest before the
// countdown runs out. Clearing a wave deals the next, with more circles, 0.3 s later and restarts the
// clock; every fifth wave the clock starts one second shorter. The dressed pet watches from the
// corner: a random face for a right tap, a sad overlay for two seconds after a wrong one.
//
// Circles are stage buttons (their tags, 10000 + the number, keep them from the press animation);
// each number label is a separate node in gameScreen tagged 11000 + the number.

#include "engine/base/Ref.h"
#include "engine/input/Touch.h"
#include "engine/label/LabelBMFont.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/record/RecordSlots.h"
#include "game/stage/kavro_stage.h"
#include "game/stage/pomelin.h"

#include <vector>

class sceneGame_5 : public kavro_stage {
public:
    static constexpr int kBestScoreEntry = recordSlot::bestScoreOf(5);
    static constexpr int kNumbers = 500;
    static constexpr int kCircleTagBase = 10000;
    static constexpr int kLabelTagBase = 11000;
    static constexpr int kSadFace = 8;

    static sceneGame_5* create() { return engine::createObject<sceneGame_5>(); }
    static engine::Scene* scene();
    bool init() override;
    std::string className() const override { return "sceneGame_5"; }
    void onEnterTransitionDidFinish() override;

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    /// The tiers and the experience of the final score.
    void gameSubmitAchievement() override;
    // Operations in their slot order
    virtual void resetGameDelayed(float dt);
    /// Deals the next wave.
    virtual void resetGame();
    virtual void thisEditScore();
    /// Removes the circle and its number label.
    virtual void destroyCircle(engine::Node* circle);
    /// Every second of play: the countdown; at 0 the game ends.
    virtual void loopTime(float dt);
    /// The clock starts again at the wave time.
    virtual void resetTime_5();
    virtual void restoreFace(float dt);

    /// A tap on a circle in play: right (the biggest left) or wrong.
    void tapCircle(engine::Sprite* circle);

    int wave = 0;
    std::vector<engine::RefPtr<engine::Sprite>> circles;
    engine::RefPtr<engine::LabelBMFont> timeLabel;
    engine::RefPtr<engine::LabelBMFont> scoreLabel;
    int numberPool[kNumbers] = {};
    engine::RefPtr<pomelin> pet;
    int waveTime = 0;
    int timeLeft = 0;

protected:
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);
    sceneGame_5() = default;

private:
    /// Puts a new circle where it overlaps no button, within 100 tries (else the last try stays).
    void placeCircle(engine::Sprite* circle);
};
