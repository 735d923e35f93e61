#pragma once
// sceneGame_6, "Great Race": an endless top-down drive up a seven-lane road. Holding a finger on
// the left or right half of the screen steers; tilting the device away from its tilt at the start
// changes the speed. The distance in Km is the score. Cars come in waves; touching one crashes:
// for a second the traffic drives away backwards, then the end screen.
//
// Everything that moves down the road (road pieces, lane lines, litter, cars, motorbikes) is in
// `scrollList` and is moved by the per-frame loop; only cars are in `obstacleList`. All sprites are
// direct children of `stage`, so the stage's pause holds their actions.

#include "engine/base/Ref.h"
#include "engine/input/Acceleration.h"
#include "game/games/great_race/RaceRules.h"
#include "game/stage/kavro_stage.h"

#include <string>
#include <vector>

namespace engine {
class LabelBMFont;
class Node;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

class sceneGame_6 : public kavro_stage {
public:
    using NodeList = std::vector<engine::RefPtr<engine::Node>>;

    // Tags of the scroll.
    static constexpr int kTagNextRoad = 10;
    static constexpr int kTagNextLine = 11;
    static constexpr int kTagLeaving = 9;
    static constexpr int kTagCar = raceRules::kTagCar;
    static constexpr int kTagBike = raceRules::kTagBike;
    static constexpr int kTagHitCar = raceRules::kTagHitCar;
    static constexpr int kTagOther = -1;

    sceneGame_6() = default;
    static engine::Scene* scene();
    static sceneGame_6* create();
    bool init() override;
    std::string className() const override { return "sceneGame_6"; }
    void onEnterTransitionDidFinish() override;

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches) override;
    void didAccelerate(const engine::Acceleration& reading) override;

    /// Every frame of a run.
    virtual void funcLoop(float dt);
    /// A node that left the screen: out of both lists and the scene.
    virtual void destroyObjectAfter(engine::Node* node);
    /// Steers toward the half of the screen under the point; false when the point is not for play.
    virtual bool checkDirection(engine::Vec2 point);
    /// The start of a run.
    virtual void resetVar();
    /// The player's car hit the car.
    virtual void gameOver(engine::Node* car);
    /// One second after the crash: tiers, end screen, experience.
    virtual void timerGameOver(float dt);
    /// kind 0: a car in lane 1..7; kind 1: a motorbike on the shoulder.
    virtual void addObstacle(int kind, int lane);
    virtual void addUserCar();

    engine::RefPtr<engine::Sprite> playerCar;
    NodeList scrollList;
    NodeList obstacleList;
    int lanes[7] = {1, 2, 3, 4, 5, 6, 7};
    float speed = 80;
    float baseSpeed = 80;
    float tiltNow = 0;
    float tiltBaseline = 0;
    int distance = 0;
    int frameCount = 0;
    int carCountdown = 0;
    int bikeCountdown = 0;
    float lastTrashFrame = 0;
    int heldTouches = 0;
    /// 0 none, 1 left, 2 right.
    int steer = 0;
    float sideSpeed = 0;
    bool crashed = false;
    /// Non-zero: the next road piece is drawn flipped.
    float bgFlip = 1.0f;
    engine::RefPtr<engine::LabelBMFont> speedLabel;

private:
    void startRun();
    /// Appends a scrolling sprite of the image; nullptr when the image is missing.
    engine::Sprite* addScrolling(const char* file, float x, float y, int z, int tag);
    void scrollAll();
    void spawnTraffic();
    void steerCar();
    void testCollisions();
    void puffSmoke();
    /// Forgets the held fingers that left the screen; with none left the car stops steering.
    void releaseTouches(const std::vector<engine::Touch*>& touches);

    /// The fingers counted in heldTouches, so each one is let go exactly once on whatever path.
    std::vector<int> heldIds_;
};
