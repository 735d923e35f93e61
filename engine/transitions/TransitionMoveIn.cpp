/*
 * Slides the incoming scene over the outgoing one, which stays still. The offset computed in apply
 * shrinks to zero, and drawScenes draws the moving scene last so that it covers the other.
 */
#include "engine/transitions/TransitionMoveIn.h"

#include "engine/transitions/TransitionEasing.h"

namespace engine {

TransitionMoveIn* TransitionMoveIn::create(float duration, Scene* scene, From from) {
    return createObject<TransitionMoveIn>(duration, scene, from);
}

bool TransitionMoveIn::init(float duration, Scene* scene, From from) {
    if (!TransitionScene::init(duration, scene)) return false;
    from_ = from;
    return true;
}

void TransitionMoveIn::apply(float t) {
    Size size = getContentSize();
    Vec2 start;
    switch (from_) {
    case From::Left: start = {-size.width, 0}; break;
    case From::Right: start = {size.width, 0}; break;
    case From::Top: start = {0, size.height}; break;
    case From::Bottom: start = {0, -size.height}; break;
    }
    // The share of the way still to go: t = 0.25 has a square root of 0.5, so half the distance is
    // left.
    float left = 1 - transition_easing::decelerate(t);
    offset_ = {start.x * left, start.y * left};
}

void TransitionMoveIn::drawScenes(Renderer& renderer, const AffineTransform& toWorld) {
    drawScene(getOutScene(), renderer, toWorld);
    drawScene(getInScene(), renderer, toWorld, transition_easing::translation(offset_));
}

}  // namespace engine
