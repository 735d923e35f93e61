/*
 * Stores the board as tile objects and decides whether a cell is free by its value alone, anything
 * below 1 being free. The free cells are gathered by a full scan on each call, and that list feeds
 * both the random draw and the check for free space.
 */
#include "game/games/rodizu_zizavo/Grid.h"

#include <cstdlib>

Grid* Grid::create(int boardSize) { return engine::createObject<Grid>(boardSize); }

bool Grid::init(int boardSize) {
    if (!engine::Node::init() || boardSize < 1) return false;
    size = boardSize;
    cells.assign(size, TileList(size));
    for (int x = 0; x < size; ++x)
        for (int y = 0; y < size; ++y) cells[x][y] = Tiles::create({float(x), float(y)}, 0);
    return true;
}

engine::Vec2 Grid::randomAvailableCell() {
    TileList free = availableCells();
    // A full board gives (-1, -1), which withinBounds rejects.
    if (free.empty()) return {-1, -1};
    return free[lrand48() % static_cast<long>(free.size())]->position();
}

Grid::TileList Grid::availableCells() {
    TileList free;
    for (int x = 0; x < size; ++x)
        for (int y = 0; y < size; ++y)
            if (cells[x][y]->value < 1) free.emplace_back(Tiles::create({float(x), float(y)}, -1));
    return free;
}

bool Grid::cellsAvailable() { return !availableCells().empty(); }

// True for a position outside the board too, so withinBounds has to be asked separately.
bool Grid::cellAvailable(engine::Vec2 cell) { return !cellOccupied(cell); }

bool Grid::cellOccupied(engine::Vec2 cell) { return cellContent(cell)->value >= 1; }

Tiles* Grid::cellContent(engine::Vec2 cell) {
    if (!withinBounds(cell)) return Tiles::create(cell, 0);
    return cells[static_cast<int>(cell.x)][static_cast<int>(cell.y)];
}

void Grid::insertTile(Tiles* tile) {
    if (!tile || !withinBounds(tile->position())) return;
    cells[static_cast<int>(tile->x)][static_cast<int>(tile->y)] = tile;
}

// Goes by the tile's current x and y: call it before updatePosition, or the new cell is emptied
// and the old one keeps the tile.
void Grid::removeTile(Tiles* tile) {
    if (!tile || !withinBounds(tile->position())) return;
    cells[static_cast<int>(tile->x)][static_cast<int>(tile->y)] = Tiles::create(tile->position(), 0);
}

bool Grid::withinBounds(engine::Vec2 cell) const {
    return cell.x >= 0 && cell.x < size && cell.y >= 0 && cell.y < size;
}
