#pragma once
// sceneGame_1, "Rodizu Zizavo": a 4 x 4 board of numbered tiles. A swipe slides every tile as far
// as it goes; two equal tiles that meet merge into their sum, which scores. A swipe that changed the
// board adds a 2 (or, one time in about nine, a 4) in a free cell. The board is locked when no cell
// is free and no two neighbours are equal; the next touch that ends shows the end screen.
//
// Cells are (column, row) with row 0 at the top; directions are 0 up, 1 right, 2 down, 3 left.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "game/games/rodizu_zizavo/Grid.h"
#include "game/games/rodizu_zizavo/Tiles.h"
#include "game/stage/kavro_stage.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Scene;
class Touch;
}  // namespace engine

class sceneGame_1 : public kavro_stage {
public:
    /// The cell where a slide stops and the cell just beyond it.
    using FarthestPosition = std::pair<engine::Vec2, engine::Vec2>;

    sceneGame_1() = default;
    static engine::Scene* scene();
    static sceneGame_1* create();
    bool init() override;
    std::string className() const override { return "sceneGame_1"; }
    void onEnterTransitionDidFinish() override;

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches) override;

    virtual void restartGame();
    /// A new board with two start tiles; play is live.
    virtual void setup();
    virtual bool isGameTerminated();
    virtual void addStartTiles();
    /// The tile a swipe adds: 2, or 4 one time in about nine, in a random free cell.
    virtual void addRandomTiles();
    /// Redraws the board from the cells, animating slides, merges and new tiles.
    virtual void actuate();
    /// mode 0: a moved or unchanged tile; 1: a tile a merge made; 2: a tile merged away.
    virtual void addTiles(Tiles* tile, int mode);
    /// The design position of a cell.
    virtual engine::Vec2 getPost(float x, float y);
    virtual void prepareTiles();
    virtual void moveTile(Tiles* tile, engine::Vec2 cell);
    /// One swipe in the direction.
    virtual void move(int direction);
    virtual engine::Vec2 getVector(int direction);
    virtual FarthestPosition findFarthestPosition(engine::Vec2 cell, engine::Vec2 vector);
    virtual bool positionEqual(engine::Vec2 a, engine::Vec2 b);
    virtual bool movesAvailable();
    virtual bool tileMatchesAvailable();

    engine::RefPtr<Grid> grid;
    int size = 4;
    bool over = false;
    engine::Vec2 touchStart;

private:
    /// The end check every touch end starts with: a locked board ends the game, once.
    void checkEnd();
    /// The direction of a finger's path, or -1 when it is too short to be a swipe.
    static int swipeDirection(engine::Vec2 from, engine::Vec2 to);

    /// A swipe counts only from a touch that went down on the board in play.
    bool swipeStarted_ = false;
};
