#pragma once
// Where the fish cards of a level lie, in dealing order: 6 cards at level 1, two more every level
// or two, 20 from level 11 on. The count is always even, so the deck's pairs stay whole.

#include "engine/base/Geometry.h"

#include <vector>

namespace dealLayout {

/// The card positions of the level (levels below 1 deal as level 1).
std::vector<engine::Vec2> positions(int level);

}  // namespace dealLayout
