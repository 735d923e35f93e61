#pragma once
// Tiles: one cell of the number board as a value object (never drawn itself). value 0 marks an
// empty cell, -1 a position-only placeholder. During a swipe a tile remembers the cell it came from
// (`previousPosition`, for the slide animation) and, when a merge made it, the two tiles it was
// merged from (`mergedFrom`), which also keeps it from merging a second time in that swipe.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Node.h"

#include <string>
#include <vector>

class Tiles : public engine::Node {
public:
    Tiles() = default;
    /// A tile of the value at the cell (column x, row y), autoreleased.
    static Tiles* create(engine::Vec2 position, int value);
    using engine::Node::init;
    bool init(engine::Vec2 position, int value);
    std::string className() const override { return "Tiles"; }

    /// previousPosition = the current cell.
    void savePosition();
    /// Moves the tile to the cell.
    void updatePosition(engine::Vec2 position);
    engine::Vec2 position() const { return {x, y}; }

    float x = 0;  // column, 0 = left
    float y = 0;  // row, 0 = top
    int value = 0;
    bool isNew = false;
    bool handled = false;
    engine::Vec2 previousPosition{-1, -1};
    /// Empty unless a merge made this tile in the current swipe.
    std::vector<engine::RefPtr<Tiles>> mergedFrom;
};
