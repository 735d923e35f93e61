/*
 * Builds the card positions of a level from a full grid of four columns, plus two cards in the
 * middle columns at some levels; the lowest levels use three wider columns.
 */
#include "game/games/vavadu_zedo/DealLayout.h"

namespace dealLayout {

namespace {

constexpr float kColumns[] = {75, 185, 295, 405};

/// Every column from the left, each top to bottom through the rows.
void columnsOf(std::vector<engine::Vec2>& out, std::initializer_list<float> rows) {
    for (float x : kColumns)
        for (float y : rows) out.push_back({x, y});
}

}  // namespace

// The counts run 6, 8, 10, 12, 14, 14, 16, 16, 18, 18, then 20. The caller deals from a deck of
// 24, so a larger layout would need a larger deck.
std::vector<engine::Vec2> positions(int level) {
    std::vector<engine::Vec2> out;
    if (level <= 1) {
        for (float x : {120.0f, 240.0f, 360.0f}) {
            out.push_back({x, 395});
            out.push_back({x, 275});
        }
    } else if (level <= 3) {
        columnsOf(out, {395, 275});
        if (level == 3) out.insert(out.end(), {{185, 515}, {295, 515}});
    } else if (level <= 6) {
        columnsOf(out, {515, 395, 275});
        if (level >= 5) out.insert(out.end(), {{185, 155}, {295, 155}});
    } else if (level <= 8) {
        columnsOf(out, {515, 395, 275, 155});
    } else if (level <= 10) {
        // Five rows need a tighter spacing, 110 instead of 120, to end at 75.
        columnsOf(out, {515, 405, 295, 185});
        out.insert(out.end(), {{185, 75}, {295, 75}});
    } else {
        columnsOf(out, {515, 405, 295, 185, 75});
    }
    return out;
}

}  // namespace dealLayout
