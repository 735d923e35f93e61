#pragma once
// Let's Count: bubbles carrying a small sum, difference, product or quotient fall from the top; the
// player types the result on the on-screen calculator and presses Enter, which pops every falling
// bubble with that result. Bubbles come faster and fall faster as the game goes on and the numbers
// grow; the game ends when the first bubble reaches the bottom.
//
// The calculator keeps nine digit slots (more than any answer needs); a tenth digit is refused and
// the nine shown stay. Only the first missed bubble ends the game: others that reach the bottom
// afterwards (two in one frame, or ones set moving again) change nothing.

#include "engine/base/Ref.h"
#include "engine/input/Touch.h"
#include "engine/label/LabelBMFont.h"
#include "engine/menu/Menu.h"
#include "engine/nodes/Scene.h"
#include "game/games/lets_count/equation.h"
#include "game/record/RecordSlots.h"
#include "game/stage/kavro_stage.h"

#include <vector>

class sceneGame_3 : public kavro_stage {
public:
    /// A (low, high) pair of a range; draws truncate both ends to integers and include both.
    struct Range {
        float low;
        float high;
    };

    static constexpr int kDigitSlots = 9;
    // Calculator keys besides the digits 0..9.
    static constexpr int kKeyDelete = 80;
    static constexpr int kKeyClear = 81;
    static constexpr int kKeyEnter = 82;
    static constexpr int kBestScoreEntry = recordSlot::bestScoreOf(3);
    static constexpr float kEndDelay = 0.9f;

    static sceneGame_3* create() { return engine::createObject<sceneGame_3>(); }
    static engine::Scene* scene();
    bool init() override;
    std::string className() const override { return "sceneGame_3"; }
    void onEnterTransitionDidFinish() override;

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    // Operations in their slot order
    /// A calculator key (its tag names it).
    virtual void funcForButton(engine::Ref* sender);
    virtual void addCalc(const char* normal, const char* pressed, int x, int y, int key);
    /// The label shows the typed digits ("0" for none).
    virtual void refreshInput();
    /// Empty input: slot 0 reads 0, the rest empty.
    virtual void clearInput();
    /// Every frame: spawns the next bubble when its countdown runs out.
    virtual void loop(float dt);
    /// Draws one bubble, makes the ranges and the pace grow, and drops the bubble in.
    virtual void createRandomEquation();

    /// The key handler by key number (what funcForButton does with the sender's tag).
    void pressKey(int key);
    /// The typed digits read as a decimal number (0 for none).
    int inputValue() const;
    /// A bubble reached the bottom: the first one ends the game 0.9 s later.
    void bubbleMissed(equation* missed);
    /// The end: tiers, end screen, experience.
    void timerEnd();
    /// A popped bubble leaves the list of live bubbles.
    void forgetEquation(equation* e);

    engine::RefPtr<engine::Menu> keypad;
    std::vector<engine::RefPtr<equation>> equations;
    engine::RefPtr<engine::LabelBMFont> inputLabel;
    int spawnCountdown = 0;
    int created = 0;
    int digits[kDigitSlots] = {};
    int digitCount = 0;
    Range addRange{2, 5};
    Range mulRange{1, 4};
    int spawnInterval = 120;
    float fallTime = 12.0f;
    Range opRange{1, 2};
    /// A bubble has been missed; the game is over.
    bool missed = false;

protected:
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);
    sceneGame_3() = default;

private:
    void setKeypadEnabled(bool enabled);
};
