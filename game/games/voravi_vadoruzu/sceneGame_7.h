#pragma once
// Voravi Vadoruzu, a sideways shell game: the pet's pacifier, an egg and (from level 6) a paper lie
// under cups that are lifted to show them, lowered and shuffled; the player taps the cup with the
// pacifier. Every right pick starts a round with one more shuffle step and faster moves; the first
// wrong pick ends the game. The score is the round the game ended in.
//
// Flow: start -> first showing (3 s) -> shuffle steps (picks blocked) -> pick -> reveal (0.7 s) ->
// all cups lifted and lowered (1 s) and the next round, or the end screen. The step timers are calls
// on the layer and the cups' moves run on the cups; both stand still while the game is paused.

#include "engine/base/Ref.h"
#include "engine/nodes/Sprite.h"
#include "game/games/shared/ContentPause.h"
#include "game/stage/kavro_stage.h"

#include <array>

namespace engine {
class LabelBMFont;
class Scene;
}  // namespace engine

class pomelin;

class sceneGame_7 : public kavro_stage {
public:
    static engine::Scene* scene();
    static sceneGame_7* create();

    bool init() override;
    std::string className() const override { return "sceneGame_7"; }
    void onEnterTransitionDidFinish() override;
    void keyBackClicked() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches) override;

    // Operations in their slot order.
    /// The end of the first showing or of a reveal: the next round's shuffling.
    virtual void timerResetGame(float dt);
    /// The end of the reveal after a pick: the next round, or the end of the game.
    virtual void timerResetGame2(float dt);
    virtual void resetGame();
    /// One shuffle step; funcEnableTouch follows when its moves are done.
    virtual void randomCups();
    /// The next shuffle step, or the pick when the round's steps are done.
    virtual void funcEnableTouch(float dt);
    /// The resting point of slot i for the cups in play.
    virtual engine::Vec2 getPositionCups(int i);
    /// The cup standing at slot i (by its y): the egg's, else the pacifier's, else the paper cup.
    virtual engine::Sprite* getCupsAt(int i);
    /// An arc move of the cup to slot `slot`, round the others on the side sideOffset x side.
    virtual void movesCup(engine::Sprite* cup, int slot, int side);
    /// The items under the cups: each slot shows what lies under the cup standing there.
    virtual void showObject();
    virtual void editScore8();
    /// The pet loses the pacifier from its mouth (when picking) and gets it back.
    virtual void hideBibir();
    virtual void showBibir(float dt);

    /// The slot the cup stands at, or -1 when it stands at none.
    int slotOf(const engine::Sprite* cup) const;

    int level = 1;
    int shufflesLeft = 1;
    int cupCount = 2;
    bool canPick = false;
    bool lost = false;
    float sideOffset = 100.0f;
    float moveTime = 0.29f;
    engine::RefPtr<engine::Sprite> eggCup, pacifierCup, paperCup;
    std::array<engine::RefPtr<engine::Sprite>, 3> slotItem;
    engine::RefPtr<pomelin> petFigure;
    engine::RefPtr<engine::Sprite> mouthOverlay;
    /// The round number and its shadow.
    std::array<engine::RefPtr<engine::LabelBMFont>, 2> roundLabel;

    static constexpr int kFirstTier = 16706;
    static constexpr const char* kLostText = "Oops, that's not my pacifier!";

protected:
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);
    sceneGame_7() = default;

private:
    void pick(engine::Sprite* cup);
    /// The third cup joins the row (the first step of round 6).
    void addThirdCup(engine::Sprite* c0, engine::Sprite* c1);
    void straightMove(engine::Sprite* cup, int slot);
    void firstShowing();
    void gameOver();

    ContentPause contentPause_;
    float petRestX_ = 0;
};
