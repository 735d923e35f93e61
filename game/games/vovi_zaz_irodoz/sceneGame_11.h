#pragma once
// Vovi Zaz Irodoz, a one-minute reaction game. The pet sits on a stack of 0..10 pillows and the next
// stack waits to the right. The pillow button pulls the bottom pillow out (the stack drops by one),
// the baby button sends the pet away once it sits on the floor, and the next stack slides in. Every
// press is judged by the first item of stackList, which changes at once, so quick presses keep their
// order while the moves still run. A wrong press ends the game at once, otherwise the 60 s do.
//
// The two game buttons are an engine menu. They take presses exactly while play is live: the menu
// follows gameRunning after every start, pause, resume (pause button, resume button or back key)
// and end, so no way of pausing and resuming can leave them dead.

#include "engine/base/Ref.h"
#include "game/stage/kavro_stage.h"

#include <string>
#include <vector>

namespace engine {
class LabelBMFont;
class Menu;
class MenuItemImage;
class Scene;
}  // namespace engine

class sceneGame_11 : public kavro_stage {
public:
    static engine::Scene* scene();
    static sceneGame_11* create();

    bool init() override;
    std::string className() const override { return "sceneGame_11"; }

    void onEnterTransitionDidFinish() override;
    void keyBackClicked() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    /// A new stack in column 0 (front), 1 (waiting) or 2 (off screen, about to slide in): 0..10
    /// pillows with a dressed pet on top, appended to stackList.
    virtual void addNewLevel(int column);
    /// The pillow or baby button, judged by the first item of stackList (only while play is live).
    virtual void buttonTrigger(engine::Ref* button);
    /// The floor shadows under the front stack (tag 700) and the waiting stack (tag 701), where
    /// missing.
    virtual void addShadow();
    /// Every second of play: the countdown, and the end when it runs out.
    virtual void loopTime(float dt);
    /// The pet topples.
    virtual void deadAnimation(engine::Node* pet);
    /// The tiers the score reached, and the experience it earns.
    virtual void trySubmitAchievement();

    /// Pillows and pets in order: each stack's pillows bottom to top, then its pet; stacks in the
    /// order they were added.
    std::vector<engine::RefPtr<engine::Node>> stackList;
    int secondsLeft = 0;
    engine::RefPtr<engine::LabelBMFont> timerLabel;
    engine::RefPtr<engine::Menu> buttonMenu;
    engine::RefPtr<engine::MenuItemImage> pillowButton;
    engine::RefPtr<engine::MenuItemImage> babyButton;

    static constexpr int kFrontShadowTag = 700;
    static constexpr int kWaitingShadowTag = 701;

protected:
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);
    sceneGame_11() = default;

private:
    /// The game buttons take presses exactly while play is live.
    void syncButtonsWithPlay();
    /// The pillow under the front stack leaves; the rest of the front stack drops one pillow.
    void pullBottomPillow();
    /// The pet on the floor leaves; every stack moves one place left and a new one comes in.
    void sendPetAway();
    /// Tiers, experience, the end sound and the end screen, once.
    void finishRound(const char* text, const char* sound);
    /// The first pet of stackList, or nullptr.
    engine::Node* firstPet() const;
    void addShadowFor(int shadowTag, float x, int bottomTag);
};
