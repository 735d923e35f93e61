#pragma once
// The race under test: a running sceneGame_6 on a window where design units are window points,
// with fingers, tilts and the start of a run.

#include "engine/input/Accelerometer.h"
#include "game/games/great_race/sceneGame_6.h"
#include "game/record/RecordSlots.h"
#include "game_stage/StageFixture.h"

#include <cstdlib>

namespace race_test {

class RaceTest : public stage_test::StageTest {
protected:
    static constexpr int kBest = recordSlot::bestScoreOf(6);

    void SetUp() override {
        StageTest::SetUp();
        director()->setWinSize({480, 860});
        record()[recordSlot::currentGame] = kBest;
        record()[kBest] = 0;
        srand48(3);
        game = run(sceneGame_6::create());
    }

    /// A reading with the device tilted by y g.
    static void tilt(double y) { director()->getAccelerometer()->dispatch({0, y, -1, 0}); }
    void down(int finger, engine::Vec2 p) { director()->getTouchDispatcher()->touchBegan(finger, toWindow(*game, p)); }
    void up(int finger, engine::Vec2 p) { director()->getTouchDispatcher()->touchEnded(finger, toWindow(*game, p)); }
    void start() {
        frames(30);
        tapAt(*game, {240, 243});
    }
    /// A run with no traffic in the way: the first wave and bike are cleared off the road.
    void startClearRoad() {
        start();
        frames(1);
        for (const auto& car : game->obstacleList) car->setPositionX(-500);
        seconds(0.9f);  // the car has driven in
    }

    sceneGame_6* game = nullptr;
};

}  // namespace race_test
