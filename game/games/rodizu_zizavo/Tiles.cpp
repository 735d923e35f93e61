/*
 * Stores a tile's place and value; savePosition has to run before updatePosition, which overwrites
 * the place that previousPosition is to keep.
 */
#include "game/games/rodizu_zizavo/Tiles.h"

Tiles* Tiles::create(engine::Vec2 position, int value) { return engine::createObject<Tiles>(position, value); }

bool Tiles::init(engine::Vec2 position, int tileValue) {
    if (!engine::Node::init()) return false;
    x = position.x;
    y = position.y;
    value = tileValue;
    // No board cell has this position, so it cannot be taken for an earlier place.
    previousPosition = {-1, -1};
    isNew = false;
    handled = false;
    mergedFrom.clear();
    return true;
}

void Tiles::savePosition() { previousPosition = {x, y}; }

void Tiles::updatePosition(engine::Vec2 position) {
    x = position.x;
    y = position.y;
}
