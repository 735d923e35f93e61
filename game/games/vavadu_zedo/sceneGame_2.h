#pragma once
// sceneGame_2, "Vavadu Zedo": a memory game of face-down fish cards. Two cards are turned at a
// time; equal fish stay open and score 10, different fish turn back on the next touch. Clearing a
// level deals the next, larger one with a bonus of 100 and a fresh 30 s; the game ends when a
// level's time runs out.
//
// A card carries its state itself: its tag is its fish, its z-order 100 face down and 101 open,
// its opacity 255 face down, 252 open and 251 matched. Cards are game buttons, and the stage's hit
// test takes only opacities above 252, so only face-down cards can be touched.

#include "engine/base/Ref.h"
#include "game/stage/kavro_stage.h"

#include <string>
#include <vector>

namespace engine {
class LabelBMFont;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

class sceneGame_2 : public kavro_stage {
public:
    static constexpr int kFishCount = 12;
    static constexpr int kSecondsPerLevel = 30;

    sceneGame_2() = default;
    static engine::Scene* scene();
    static sceneGame_2* create();
    bool init() override;
    std::string className() const override { return "sceneGame_2"; }
    void onEnterTransitionDidFinish() override;

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    /// Releases a pressed card, which would otherwise keep the raised z-order of an open one.
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches) override;

    /// Deals the cards of `level` with a full clock.
    virtual void resetGame();
    /// A face-down card of the fish at (x, y).
    virtual void addTiles(float x, float y, int fish);
    /// Turns the card over: face down to open or back.
    virtual void changeImage(engine::Node* card);
    /// The end of a card's turn: compares the two open cards.
    virtual void checkAnswer(engine::Node* card);
    /// Once a second: the level's clock.
    virtual void loopTimer(float dt);
    virtual void editTimer();

    int level = 1;
    int timeLeft = 0;
    int cardCount = 0;
    int fishIds[kFishCount] = {};
    int pairsFound = 0;
    /// 0 no card open, 1 one open, 2 two open and being compared, 3 two different open.
    int flipState = 0;
    int firstFish = -1;
    engine::RefPtr<engine::Node> firstCard;
    engine::RefPtr<engine::LabelBMFont> timerLabel;

private:
    /// The quarter turn, the picture change and the quarter turn back of a card; then, for a card
    /// being opened, the comparison.
    void turnCard(engine::Node* card, bool compareAfter);
    /// Tiers, end screen and experience when a level's time is up.
    void timeUp();
};
