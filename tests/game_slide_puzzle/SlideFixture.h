#pragma once
// Slide Puzzle under the director on a 320 x 480 window, as the games page starts it.

#include "game/games/slide_puzzle/sceneGame_4.h"
#include "game_stage/StageFixture.h"

#include <array>
#include <cstdlib>

namespace slide_test {

class SlideTest : public stage_test::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        record()[recordSlot::currentGame] = sceneGame_4::kBestScoreEntry;
        record()[sceneGame_4::kBestScoreEntry] = 0;
        for (int k = 16688; k <= 16693; ++k) record()[k] = 0;
    }

    sceneGame_4* open(long seed = 3) {
        srand48(seed);
        game = run(sceneGame_4::create());
        return game;
    }
    /// After the start button and the whole scramble: play is live.
    sceneGame_4* playing(long seed = 3) {
        open(seed);
        tapAt(*game, {240, 243});
        for (int i = 0; i < 60 * 10 && !game->gameRunning; ++i) frames(1);
        frames(10);  // the last slide lands
        return game;
    }
    /// Puts the pieces as given (piece number per cell, 0 the hole), standing still.
    void arrange(const std::array<int, 9>& cells) {
        for (int cell = 0; cell < 9; ++cell) {
            game->board[cell] = cells[cell];
            if (cells[cell]) game->pieces[cells[cell]]->setPosition(sceneGame_4::cellCentre(cell));
        }
    }
    void touch(int phase, engine::Vec2 design) {
        const engine::Vec2 w = toWindow(*game, design);
        auto* d = director()->getTouchDispatcher();
        if (phase == 0) d->touchBegan(1, w);
        if (phase == 1) d->touchMoved(1, w);
        if (phase == 2) d->touchEnded(1, w);
    }
    void drag(engine::Vec2 from, engine::Vec2 to) {
        touch(0, from);
        touch(1, to);
        touch(2, to);
    }

    sceneGame_4* game = nullptr;
};

/// One slide from whole: piece 8 (home: cell 7) sits in the hole's cell 8.
constexpr std::array<int, 9> kOneFromWhole = {1, 2, 3, 4, 5, 6, 7, 0, 8};

}  // namespace slide_test
