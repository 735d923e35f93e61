#pragma once
// Grid: the size x size cells of the number board, indexed cells[x][y] (x the column from the left,
// y the row from the top). Every cell always holds a tile; an empty cell holds a value-0 tile, so a
// lookup never meets a hole. Positions outside the board read as an empty tile.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Node.h"
#include "game/games/rodizu_zizavo/Tiles.h"

#include <string>
#include <vector>

class Grid : public engine::Node {
public:
    using TileList = std::vector<engine::RefPtr<Tiles>>;

    Grid() = default;
    /// A board of empty cells, autoreleased.
    static Grid* create(int size);
    using engine::Node::init;
    bool init(int boardSize);
    std::string className() const override { return "Grid"; }

    /// One free cell, drawn with lrand48; only called while a cell is free.
    engine::Vec2 randomAvailableCell();
    /// Placeholders (value -1) for the free cells, column by column.
    TileList availableCells();
    bool cellsAvailable();
    bool cellAvailable(engine::Vec2 cell);
    bool cellOccupied(engine::Vec2 cell);
    /// The tile in the cell, or a new empty tile for a cell outside the board.
    Tiles* cellContent(engine::Vec2 cell);
    void insertTile(Tiles* tile);
    /// Leaves a new empty tile in the tile's cell.
    void removeTile(Tiles* tile);
    bool withinBounds(engine::Vec2 cell) const;

    int size = 4;
    std::vector<TileList> cells;
};
