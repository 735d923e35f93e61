#pragma once
// Ze Da Zudizad, a one-minute colour game: a gorilla carrying the pet in a bag climbs a tree studded
// with coloured rocks. Each press of the colour of the next rock above it scores and climbs one rock
// while the world scrolls down; a wrong colour makes it fall and ends the game, else the game ends
// when the minute is up.
//
// Flow: start -> ready, go (1.6 s) -> play with the countdown -> "Time's UP !!" at once, or the fall
// (2.2 s) and "Oops.. You touch the wrong color..". The countdown and the phase timers are calls on
// the layer; the climb, the scrolling and the clouds run on the pieces; a pause holds all of them.

#include "engine/base/Ref.h"
#include "engine/nodes/Sprite.h"
#include "game/games/shared/ContentPause.h"
#include "game/stage/kavro_stage.h"

#include <array>
#include <vector>

namespace engine {
class LabelBMFont;
class Scene;
}  // namespace engine

class pomelin;

class sceneGame_8 : public kavro_stage {
public:
    static engine::Scene* scene();
    static sceneGame_8* create();

    bool init() override;
    std::string className() const override { return "sceneGame_8"; }
    void onEnterTransitionDidFinish() override;
    void keyBackClicked() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches) override;

    /// One ready/go step; play starts after the last.
    void funcStartGame(float dt);
    /// Every second: the countdown, and the end when it runs out.
    void funcTimer(float dt);
    /// A colour button (1..4) pressed; counts only while the game runs.
    void userSubmitButton(int colour);
    void user_submit_button_helper(int colour);
    /// A new rock at the top.
    void funcAddThings();
    /// A cloud starts its drift across the sky again.
    void callCloud(engine::Node* cloud);
    /// The end after the fall.
    void funcGameOver(float dt);
    /// The tiers the score reached, and the experience.
    void trySubmitAchievement();

    /// The colour (1..4) of a rock, from its tag; 0 for none.
    static int rockColour(const engine::Node* rock);

    std::array<engine::RefPtr<engine::Sprite>, 4> colourButtons;
    std::vector<engine::RefPtr<engine::Sprite>> rockList;
    int nextRock = 0;
    std::vector<engine::RefPtr<engine::Sprite>> treeList;
    engine::RefPtr<engine::Sprite> newestTree;
    engine::RefPtr<engine::Sprite> groundPiece;
    int climbPose = 0;
    int secondsLeft = 60;
    int startSteps = 3;
    engine::RefPtr<engine::LabelBMFont> timerLabel;
    engine::RefPtr<engine::Sprite> gorillaHead, gorillaBody, gorillaLeftHand, gorillaRightHand;
    engine::RefPtr<engine::Sprite> gorillaLeftLeg, gorillaRightLeg, gorillaBag;
    engine::RefPtr<pomelin> petFigure;

    static constexpr int kFirstTier = 16712;
    static constexpr const char* kWrongText = "Oops.. You touch the wrong color..";
    static constexpr const char* kTimeText = "Time's UP !!";
    static constexpr int kCloudHighTag = 900;
    static constexpr int kCloudLowTag = 901;

protected:
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);
    sceneGame_8() = default;

private:
    engine::Sprite* addRock(float y);
    void climb();
    void scrollWorld();
    void startClouds();
    void driftCloud(engine::Node* cloud);
    void fall();
    /// The climbing nodes: the gorilla's seven pieces and the pet.
    std::vector<engine::Node*> climbers() const;

    ContentPause contentPause_;
};
