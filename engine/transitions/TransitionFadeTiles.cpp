/*
 * Draws the incoming scene whole and lays the outgoing one over it as a grid of shrinking tiles.
 * The grid is fixed in init, tileSize works out what is left of a tile from the current progress,
 * and drawScenes captures the outgoing scene anew at each draw before queuing the tiles still
 * visible.
 */
#include "engine/transitions/TransitionFadeTiles.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

TransitionFadeTiles* TransitionFadeTiles::create(float duration, Scene* scene, Toward toward) {
    return createObject<TransitionFadeTiles>(duration, scene, toward);
}

bool TransitionFadeTiles::init(float duration, Scene* scene, Toward toward) {
    if (!TransitionScene::init(duration, scene)) return false;
    toward_ = toward;
    Size size = getContentSize();
    // The columns follow the aspect ratio to keep tiles nearly square: 480 by 320 gives 12 * 480 /
    // 320 = 18. A very narrow window still gets one column, and a zero height avoids the division.
    columns_ = size.height > 0 ? std::max(1, static_cast<int>(kRows * size.width / size.height)) : kRows;
    return true;
}

float TransitionFadeTiles::tileSize(int column, int row) const {
    // Where the tile lies along the wave's way, in (0, 1]; the wave front is at the progress, and
    // a tile shrinks steeply as the front leaves it behind.
    float along = 0;
    switch (toward_) {
    // With 18 columns this runs from 1/30 at the bottom left to 29/30 at the top right.
    case Toward::TopRight: along = static_cast<float>(column + row + 1) / static_cast<float>(columns_ + kRows); break;
    case Toward::BottomLeft:
        along =
            static_cast<float>((columns_ - 1 - column) + (kRows - 1 - row) + 1) / static_cast<float>(columns_ + kRows);
        break;
    case Toward::Up: along = static_cast<float>(row + 1) / kRows; break;
    case Toward::Down: along = static_cast<float>(kRows - row) / kRows; break;
    }
    float front = getProgress();
    if (front <= 0 || along >= front) return 1;
    // With the front at 0.5, a tile at 0.45 keeps 0.9^6, about 0.53, while one at 0.25 keeps only
    // about 0.016.
    return std::pow(along / front, 6.0f);
}

void TransitionFadeTiles::drawScenes(Renderer& renderer, const AffineTransform& toWorld) {
    drawScene(getInScene(), renderer, toWorld);
    Size size = getContentSize();
    if (!snapshot_.capture(getOutScene(), size)) return;
    float tileW = size.width / static_cast<float>(columns_), tileH = size.height / kRows;
    bool heightOnly = toward_ == Toward::Up || toward_ == Toward::Down;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < columns_; ++column) {
            float left = tileSize(column, row);
            if (left < 0.01f) continue;
            float x0 = tileW * static_cast<float>(column), y0 = tileH * static_cast<float>(row);
            float cx = x0 + tileW / 2, cy = y0 + tileH / 2;
            // Only the target shrinks while the source stays the full cell, so the picture in a
            // tile is squeezed, not cropped.
            float hw = tileW / 2 * (heightOnly ? 1 : left), hh = tileH / 2 * left;
            const Vec2 from[4] = {{x0, y0}, {x0 + tileW, y0}, {x0, y0 + tileH}, {x0 + tileW, y0 + tileH}};
            const Vec2 to[4] = {toWorld.apply({cx - hw, cy - hh}), toWorld.apply({cx + hw, cy - hh}),
                                toWorld.apply({cx - hw, cy + hh}), toWorld.apply({cx + hw, cy + hh})};
            snapshot_.addPiece(renderer, from, to);
        }
    }
}

}  // namespace engine
