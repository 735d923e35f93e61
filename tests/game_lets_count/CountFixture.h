#pragma once
// Let's Count under the director on a 320 x 480 window, as the games page starts it.

#include "game/games/lets_count/sceneGame_3.h"
#include "game_stage/StageFixture.h"

#include <cstdlib>

namespace count_test {

class CountTest : public stage_test::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        record()[recordSlot::currentGame] = sceneGame_3::kBestScoreEntry;
        record()[sceneGame_3::kBestScoreEntry] = 0;
        for (int k = 16682; k <= 16687; ++k) record()[k] = 0;
    }

    /// The game with its instruction screen up.
    sceneGame_3* open() {
        game = run(sceneGame_3::create());
        srand48(5);
        return game;
    }
    /// The game after the start button.
    sceneGame_3* started() {
        open();
        tapAt(*game, {240, 243});
        return game;
    }
    /// Types a number key by key.
    void type(const char* keys) {
        for (const char* k = keys; *k; ++k) game->pressKey(*k - '0');
    }
    std::string shown() const { return game->inputLabel->getString(); }
    /// A bubble standing still at the top, outside the spawning.
    equation* bubble(int answer) {
        equation* e = equation::create(game, answer, 0, answer, 1);
        game->equations.push_back(e);
        game->stage->addChild(e, 11);
        e->setPosition(240, 600);
        return e;
    }

    sceneGame_3* game = nullptr;
};

}  // namespace count_test
