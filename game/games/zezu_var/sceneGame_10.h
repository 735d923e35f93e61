#pragma once
// Zezu VAR: the pet rides a wagon along a road that scrolls past, played sideways. A tap jumps (a
// second tap in the air jumps again); stars the wagon touches score a point each; poop or a paper
// plane ends the run. The road, clouds, trees and poles scroll at their own speeds, and the run
// gets faster with the score.
//
// The scene's frame is the upright 480 x 800 design frame: the ground is the line x = 60, "up" is
// +x, and the world scrolls toward +y past the wagon at y 704. Only the wagon is a physics body
// (gravity along -x); obstacles and stars are plain sprites tested against the wagon's box. The
// first obstacle the wagon touches ends the run: that frame's pass stops there, so one crash ends
// the run once, pays once, and no star after it counts.

#include "game/stage/kavro_stage.h"

#include <vector>

class kavroPhysic;
class pomelin;

namespace engine {
class LabelBMFont;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

class sceneGame_10 : public kavro_stage {
public:
    using SpriteRow = std::vector<engine::RefPtr<engine::Sprite>>;

    static engine::Scene* scene();
    static sceneGame_10* create();
    std::string className() const override { return "sceneGame_10"; }

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void keyBackClicked() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches) override;

    /// The world with gravity along -x and the ground edge at x = 60.
    void initPhysics_10();
    /// A jump (or the second one in the air).
    void jump();
    /// A group of obstacles and stars, drawn.
    void addRandomObstacle();
    /// One obstacle or star of the kind (0..6) in slot `slot` of its group.
    void addObstacle(int kind, int slot);
    void destroyObstacle(engine::Node* node);
    /// The node of the row with the smallest y.
    static engine::Sprite* findLastObject(const SpriteRow& row);
    virtual void gameOver();

    /// One frame of play.
    void step(float dt);

    engine::RefPtr<kavroPhysic> wagon;
    engine::RefPtr<engine::Sprite> wheel1, wheel2;
    engine::RefPtr<pomelin> petFigure;
    int jumpCount = 0;
    float runSpeed = 0;
    int groupCountdown = 0;
    int hitKind = 0;
    SpriteRow roadTiles;
    SpriteRow cloudList;
    SpriteRow treeRow;
    SpriteRow poleRow;
    SpriteRow obstacleGroupList;
    engine::RefPtr<engine::LabelBMFont> scoreLabel, scoreShadow;
    /// The wagon hit something: the run is over (the crash animation plays).
    bool crashed = false;

    static constexpr float kWagonY = 704;

protected:
    sceneGame_10() = default;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);

private:
    /// Moves the obstacles and stars and tests them against the wagon, in list order, up to the
    /// first obstacle the wagon touches.
    void passObstacles();
    void collectStar(engine::Sprite* star);
    void crash(engine::Sprite* obstacle);
    /// Moves a scenery row and brings a node that left past `wrapAt` back behind the last one.
    void scrollRow(SpriteRow& row, double speed, float wrapAt, float period);
    void pauseWheels();
    void resumeWheels();
    /// The pause screen holds everything under gameScreen still; the wheels spin again only on
    /// the ground.
    void followPauseScreen();
};
