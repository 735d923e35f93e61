#pragma once
// Rizov Ezedo, a sequence-memory game with four singers: the pet (top left), a pig (top right), a
// dog (bottom left) and a chicken (bottom right). Each round the choir sings the sequence, one
// singer every 0.8 s with its sound, pose and note; then the player taps the singers in the same
// order. A complete repetition scores a point and the sequence grows by one random singer; the first
// wrong singer ends the game a second later.
//
// Taps count only in the player's turn (gameRunning): never while the choir sings, in the second
// before the end or after it. The playback, the poses' ends and the end itself are scheduled on the
// layer, which the stage freezes under its pause screen, so a pause in any phase resumes into the
// same phase. A singer that is still in its pose ignores taps, so a quick double tap counts once.

#include "engine/base/Ref.h"
#include "game/stage/kavro_stage.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class LabelBMFont;
class Scene;
class Sprite;
}  // namespace engine

class pomelin;

class sceneGame_12 : public kavro_stage {
public:
    static engine::Scene* scene();
    static sceneGame_12* create();

    bool init() override;
    std::string className() const override { return "sceneGame_12"; }

    void onEnterTransitionDidFinish() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    /// The singer sings (unless still in its pose); in the player's turn the tap is judged.
    virtual void touchAnimals(int singerNumber);
    /// A note rising and fading by the point.
    virtual void callNote(engine::Vec2 point);
    /// The tiers, experience and end screen, once.
    virtual void onGameOver();
    // The end of each singer's pose: the idle look back and the singer ready again.
    virtual void funcPomelin();
    virtual void funcBabi();
    virtual void funcAnjing();
    virtual void anjingChangeMouth();
    virtual void funcAyam();
    virtual void ayamBlink();
    virtual void ayamNeutral();
    /// A new round: one more singer, playback 1 s later.
    virtual void resetGame();
    virtual void resetGameTimered();
    /// One playback tick: the next singer, or the player's turn when all have sung.
    virtual void choirTimered(float dt);
    virtual void playCorrect();
    /// The cloud drifts in again from the left, in one of three shapes.
    void callCloud(engine::Node* cloud);

    /// Positions 1..choirLength hold singer numbers 1..4; position 0 holds none.
    std::vector<int> choirSequence;
    int choirLength = 0;
    int playIndex = 0;
    int inputIndex = 0;
    /// Indexed by singer number (0 unused).
    std::array<bool, 5> singerReady{};
    engine::RefPtr<engine::LabelBMFont> scoreLabel;
    engine::RefPtr<engine::LabelBMFont> scoreShadow;
    engine::RefPtr<pomelin> petFigure;

    engine::RefPtr<engine::Sprite> pigHead, pigEyes, pigNose, pigBody, pigHand1, pigHand2, pigLeg1, pigLeg2;
    engine::RefPtr<engine::Sprite> dogHead, dogBody, dogMouth, dogOpenMouth;
    engine::RefPtr<engine::Sprite> chickenHead, chickenMouth, chickenEyes, chickenBody, chickenWing1, chickenWing2,
        chickenLeg1, chickenLeg2;

    static constexpr int kCloudTag = 900;

protected:
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);
    sceneGame_12() = default;

private:
    // Building the choir (sceneGame_12_singers.cpp).
    void addScenery();
    void addPet();
    void addPig();
    void addDog();
    void addChicken();
    void startCloud();
    /// The singer's sound, pose and note; its pose ends kPoseSeconds later.
    void sing(int singerNumber);

    /// The pet's head rests here; it rises while the pet sings.
    float petHeadRestY_ = 0;
};
