#pragma once
// The number board under test: a running sceneGame_1 whose cells a test writes as four rows of
// values (row 0 at the top, 0 for an empty cell) and reads back the same way.

#include "game/games/rodizu_zizavo/sceneGame_1.h"
#include "game_stage/StageFixture.h"

#include <array>
#include <cstdlib>

namespace rodizu_test {

using Rows = std::array<std::array<int, 4>, 4>;

class BoardTest : public stage_test::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // A window on which design units are window points, so short swipes stay exact.
        director()->setWinSize({480, 860});
        srand48(11);
        game = run(sceneGame_1::create());
    }

    /// Play without the instruction screen, as after the start button.
    void startPlay() { game->endInstruction(); }

    void setBoard(const Rows& rows) {
        game->grid = Grid::create(4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                if (rows[y][x] > 0) game->grid->insertTile(Tiles::create({float(x), float(y)}, rows[y][x]));
    }
    Rows board() const {
        Rows rows{};
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) rows[y][x] = game->grid->cells[x][y]->value;
        return rows;
    }
    int tileCount() const {
        int n = 0;
        for (const auto& row : board())
            for (int v : row) n += v > 0;
        return n;
    }

    /// A finger from one design point to another.
    void swipe(engine::Vec2 from, engine::Vec2 to) {
        director()->getTouchDispatcher()->touchBegan(1, toWindow(*game, from));
        director()->getTouchDispatcher()->touchMoved(1, toWindow(*game, to));
        director()->getTouchDispatcher()->touchEnded(1, toWindow(*game, to));
    }

    sceneGame_1* game = nullptr;
};

}  // namespace rodizu_test
