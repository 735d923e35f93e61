#pragma once
// Ze Da Zudizad running under the director on the stage's test fixture, with helpers that play it
// through touches: start, wait for go, press the right or a wrong colour.

#include "game/games/ze_da_zudizad/ClimbRules.h"
#include "game/games/ze_da_zudizad/sceneGame_8.h"
#include "game/record/RecordSlots.h"
#include "game_stage/StageFixture.h"

#include <cstdlib>

namespace zeda_test {

class ZeDaTest : public stage_test::StageTest {
protected:
    static constexpr int kBest = recordSlot::bestScoreOf(8);

    void SetUp() override {
        StageTest::SetUp();
        record()[recordSlot::currentGame] = kBest;
        record()[kBest] = 0;
        record()[0] = 1;
        record()[1] = 0;
        record()[3] = 100;
    }

    sceneGame_8* runGame() {
        srand48(8);
        return run(sceneGame_8::create());
    }

    static void start(sceneGame_8& g) { tapAt(g, {240, 243}); }
    /// Start, then ready and go.
    static void startAndGo(sceneGame_8& g) {
        start(g);
        seconds(1.65f);
    }

    static void press(sceneGame_8& g, int colour) { tapAt(g, {climbRules::colour(colour).buttonX, 36.5f}); }
    static int rightColour(const sceneGame_8& g) {
        return sceneGame_8::rockColour(g.rockList[static_cast<std::size_t>(g.nextRock)].get());
    }
    static void pressRight(sceneGame_8& g) { press(g, rightColour(g)); }
    static void pressWrong(sceneGame_8& g) { press(g, rightColour(g) % 4 + 1); }
    /// Right presses with a few frames between them.
    static void climbBy(sceneGame_8& g, int presses) {
        for (int i = 0; i < presses; ++i) {
            pressRight(g);
            frames(20);
        }
    }

    enum class Way { button, backKey };
    static void pauseBy(sceneGame_8& g, Way way) {
        if (way == Way::button)
            tapAt(g, {439.5f, 758.5f});
        else
            director()->getKeypadDispatcher()->dispatchBackClicked();
    }
    static void resumeBy(sceneGame_8& g, Way way) {
        if (way == Way::button)
            tapAt(g, {240, 488});
        else
            director()->getKeypadDispatcher()->dispatchBackClicked();
    }
};

}  // namespace zeda_test
