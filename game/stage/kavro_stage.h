#pragma once
// kavro_stage: the base layer of every scene of the game (the room and each mini-game).
//
// Layout: all content hangs under one container node, `stage`, scaled non-uniformly so that a fixed
// 480 x 800 design space (origin bottom left) covers the window below a strip kept free at the top
// for an advert banner. Sprites and labels are made at design coordinates, optionally sideways
// (`landscape`); touches are converted into design coordinates before use.
//
// Buttons are plain sprites registered in `gameButtons` (the scene's own) or `overlayButtons` (the
// instruction, pause and end screens, active while `overlayMode` is set); a touch selects the topmost
// visible, fully opaque one. While `popupShown` is set nothing can be hit; the popups' continue
// buttons are engine menus and take their touches themselves.
//
// Game flow: instruction screen -> play -> pause/resume -> end screen with best score, coins and
// experience -> level-up and achievement popups, one at a time, each paying its reward once.
//
// Physics: an optional world with gravity (0, -33) m/s^2 at 32 design units per metre; the stage is
// its contact listener (the callbacks do nothing here; games override them).

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Sprite.h"
#include "game/stage/SceneFactory.h"
#include "game/stage/staGravity.h"

#include <box2d/b2_world_callbacks.h>

#include <memory>
#include <string>
#include <vector>

class b2Body;

namespace engine {
class LabelBMFont;
class Node;
class PhysicsWorld;
class Sprite;
class Touch;
}  // namespace engine

class kavroPhysic;

class kavro_stage : public engine::Layer, public b2ContactListener {
public:
    using SpriteList = std::vector<engine::RefPtr<engine::Sprite>>;

    /// Design units per physics metre.
    static constexpr float kPointsPerMetre = 32;
    /// Tag of the press and release animation of buttons.
    static constexpr int kButtonActionTag = 77;

    std::string className() const override { return "kavro_stage"; }

    // --- Layout -------------------------------------------------------------------------------------
    /// Creates `stage` once and adds it to the layer at z 10.
    void addStage();
    /// Sets the design size and scales `stage` onto the window below the advert strip.
    void staScale(float width, float height);
    void staScale();
    /// A sprite of the image in `stage` (landscape transform applied), or nullptr when the image
    /// cannot be loaded.
    engine::Sprite* addSprite(const char* file, float x, float y, float z);
    engine::Sprite* addSpriteTarget(engine::Node* target, const char* file, float x, float y, float z);
    /// A bitmap-font label; the gravity picks its anchor (staLeft grows right, staRight grows left).
    engine::LabelBMFont* addBMfontTarget(engine::Node* target, const char* text, const char* font, float x, float y,
                                         float z, staGravity gravity);
    engine::LabelBMFont* addBMfont(const char* text, const char* font, float x, float y, float z, staGravity gravity);
    /// Places the node at screen anchor + node offset + (x, y) and returns that point.
    engine::Vec2 staSetPosition(engine::Node* node, float x, float y, staGravity screen, staGravity nodeGravity);
    engine::Vec2 staSetPosition(engine::Node* node, float x, float y, staGravity screen);
    engine::Vec2 staSetPosition(engine::Node* node, float x, float y);
    /// Any one touch of the set in design units (no landscape conversion); (0, 0) for an empty set.
    engine::Vec2 staTouchLocation(const std::vector<engine::Touch*>& touches) const;
    engine::Vec2 staTouchLocation(engine::Touch* touch) const;
    engine::Vec2 positionLandscape(engine::Vec2 p) const;

    // --- Buttons ------------------------------------------------------------------------------------
    /// The button under the design point, or nullptr (see the class comment).
    engine::Sprite* getSprite(engine::Vec2 point);
    /// Touch began or moved: presses the button under the point (releasing another); returns it.
    engine::Sprite* checkButton(engine::Vec2 point);
    /// Touch ended: releases the pressed button; returns the button under the point.
    engine::Sprite* initButton(engine::Vec2 point);
    void buttonGoSelected(engine::Sprite* sprite);
    void buttonGoNormal(engine::Sprite* sprite);
    engine::Sprite* tryButton(engine::Sprite* sprite) { return sprite; }
    /// Counts touches; touch particles are switched off for good.
    void touchParticle(engine::Vec2 point);
    /// End-of-action callback: removes the node's children and the node itself.
    void destroyAfterCall(engine::Node* node);

    // --- Game flow ----------------------------------------------------------------------------------
    void showInstruction(const char* title, const char* text);
    void endInstruction();
    /// The pause button and the back key: opens the pause screen, or closes it when it is up.
    void showPause();
    void endPause();
    /// Pause or resume the scheduled calls and actions of the direct children of `stage`.
    void pauseAll();
    void resumeAll();
    void showScore();
    void editScore();
    /// Adds the coins the score earns to the record and returns them.
    int getCoinsGame();
    /// Ends the game once: best score, coins, fun, save, end screen, achievements 1 s later.
    void endGame(const char* text);
    /// The button handling every game shares: start, back and quit, again and restart (a new scene
    /// from again, or of the running game when again is nullptr), pause and resume. False when b is
    /// none of them, so the touch is the game's.
    bool dispatchFlowButton(engine::Sprite* b, stageScenes::SceneMaker again = nullptr);
    /// The back key pauses (the room overrides it).
    void keyBackClicked() override;

    // --- Physics ------------------------------------------------------------------------------------
    void initPhysics();
    /// A sprite on a dynamic box body of size s (design units) at p in `gameScreen`, or nullptr.
    kavroPhysic* addNewSpriteAtPosition(const char* file, engine::Vec2 p, engine::Size s);

    // --- Overridable flow operations, in their slot order -------------------------------------------
    virtual void gameSubmitAchievement();
    virtual void timerShowAchievement(float dt);
    /// The popup of the first pending achievement (it pays the reward once).
    virtual void showAchievement();
    /// The popups' continue button: closes the popup, then the next pending popup or level-up.
    virtual void hideAchievement(engine::Ref* sender);
    /// Marks the achievement earned (once).
    virtual void setGameAchievement(int id);
    /// Refreshes the coins and level the scene shows.
    virtual void editUI();
    /// Adds experience (at least 1 point) and shows the level-up popup when a level completes.
    virtual void getExp(int amount);

    // Contact listener (nothing here)
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    void onEnter() override;

    // --- Layout members -----------------------------------------------------------------------------
    engine::RefPtr<engine::Node> stage;
    bool stageAdded = false;
    bool particlesOff = false;
    bool popupShown = false;
    float designWidth = 0;
    float designHeight = 0;
    float stageScaleX = 0;
    float stageScaleY = 0;
    engine::RefPtr<engine::Node> popup;
    bool overlayMode = false;
    bool buttonAnimOff = false;
    SpriteList gameButtons;
    SpriteList overlayButtons;
    engine::RefPtr<engine::Sprite> selectedButton;
    int touchCount = 0;
    engine::RefPtr<engine::Node> gameScreen;

    // --- Flow members -------------------------------------------------------------------------------
    int score = 0;
    std::string scoreSuffix;
    bool higherIsBetter = false;
    bool gameRunning = false;
    bool gameEnded = false;
    bool instructionShown = false;
    bool pauseLocked = false;
    bool landscape = false;
    float coinBase = 0;
    float coinRate = 0;
    engine::RefPtr<engine::Sprite> backButton;
    engine::RefPtr<engine::Sprite> startButton;
    engine::RefPtr<engine::Sprite> pauseButton;
    engine::RefPtr<engine::Sprite> againButton;
    engine::RefPtr<engine::Sprite> resumeButton;
    engine::RefPtr<engine::Sprite> restartButton;
    engine::RefPtr<engine::Sprite> quitButton;

    // --- Physics members ----------------------------------------------------------------------------
    std::unique_ptr<engine::PhysicsWorld> world;
    b2Body* groundBody = nullptr;

protected:
    kavro_stage();
    ~kavro_stage() override;

private:
    /// The best-score entry of the running game (record[currentGame]), or nullptr when currentGame
    /// does not name an entry of the record.
    static int* bestScoreEntry();
    /// The popup node with its continue menu, shared by both popups.
    void addContinueMenu(engine::Node* target);
    /// Also freezes the layer's own calls and actions, so nothing moves while paused.
    void freezeForPause();
    void thawAfterPause();
    /// Takes the pause screen down without resuming play (the game ended under it).
    void removePauseScreen();
    /// Gives the scene the stage is in the stage's design units (automation scripts speak them).
    void installDesignSpace();

    bool pauseScreenShown_ = false;
    bool runningBeforePause_ = false;
    bool overlayBeforePause_ = false;
};
