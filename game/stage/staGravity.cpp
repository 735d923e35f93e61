#include "game/stage/staGravity.h"

namespace {

// One row per gravity: the screen anchor as fractions of (W, H), the node offset as fractions of
// (w, h). Values outside the table place like staNone.
struct GravityRow {
    float screenX, screenY;
    float nodeX, nodeY;
};

constexpr GravityRow kGravity[] = {
    //  screen        node
    {0.0f, 0.0f, +0.5f, 0.0f},   // staLeft
    {1.0f, 0.0f, -0.5f, 0.0f},   // staRight
    {0.0f, 1.0f, 0.0f, -0.5f},   // staTop
    {0.0f, 0.0f, 0.0f, +0.5f},   // staBottom
    {0.5f, 0.5f, 0.0f, 0.0f},    // staCenter
    {0.0f, 1.0f, +0.5f, -0.5f},  // staTopLeft
    {0.5f, 1.0f, 0.0f, -0.5f},   // staTopCenter
    {1.0f, 1.0f, -0.5f, -0.5f},  // staTopRight
    {0.0f, 0.5f, +0.5f, 0.0f},   // staMiddleLeft
    {0.5f, 0.5f, 0.0f, 0.0f},    // staMiddle
    {1.0f, 0.5f, -0.5f, 0.0f},   // staMiddleRight
    {0.0f, 0.0f, +0.5f, +0.5f},  // staBottomLeft
    {0.5f, 0.0f, 0.0f, +0.5f},   // staBottomCenter
    {1.0f, 0.0f, -0.5f, +0.5f},  // staBottomRight
    {0.0f, 0.0f, 0.0f, 0.0f},    // staNone
};

const GravityRow& row(staGravity gravity) {
    const int index = static_cast<int>(gravity);
    if (index < 0 || index >= static_cast<int>(sizeof kGravity / sizeof kGravity[0])) return kGravity[staNone];
    return kGravity[index];
}

}  // namespace

engine::Vec2 staScreenAnchor(staGravity gravity, float width, float height) {
    const GravityRow& r = row(gravity);
    return {r.screenX * width, r.screenY * height};
}

engine::Vec2 staNodeOffset(staGravity gravity, float w, float h) {
    const GravityRow& r = row(gravity);
    return {r.nodeX * w, r.nodeY * h};
}

engine::Vec2 staLabelAnchor(staGravity gravity) {
    switch (gravity) {
    case staLeft: return {0.0f, 0.5f};
    case staRight: return {1.0f, 0.5f};
    default: return {0.5f, 0.5f};
    }
}
