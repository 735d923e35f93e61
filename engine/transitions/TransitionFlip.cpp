/*
 * Shows one scene at a time, squeezed about the window's centre so that it looks like a turning
 * card. What apply stores, the visible scene and the cosine of the turn, drawScenes reads to build
 * the scaling.
 */
#include "engine/transitions/TransitionFlip.h"

#include "engine/transitions/TransitionEasing.h"

#include <cmath>
#include <numbers>

namespace engine {

TransitionFlip* TransitionFlip::create(float duration, Scene* scene, Axis axis) {
    return createObject<TransitionFlip>(duration, scene, axis);
}

bool TransitionFlip::init(float duration, Scene* scene, Axis axis) {
    if (!TransitionScene::init(duration, scene)) return false;
    axis_ = axis;
    return true;
}

void TransitionFlip::apply(float t) {
    // Each half turns a quarter: the outgoing scene from facing front to edge-on, then the incoming
    // scene from edge-on to facing front.
    bool secondHalf = t >= 0.5f;
    showScenes(secondHalf, !secondHalf);
    // Goes from 0 to 90 degrees, then from -90 back to 0. Both t = 0.25 and t = 0.75 give a facing
    // of about 0.71, and the swap falls where the width or height is near zero.
    float angle = (secondHalf ? 2 * t - 2 : 2 * t) * std::numbers::pi_v<float> / 2;
    facing_ = std::fabs(std::cos(angle));
}

void TransitionFlip::drawScenes(Renderer& renderer, const AffineTransform& toWorld) {
    Size size = getContentSize();
    Vec2 centre(size.width / 2, size.height / 2);
    float sx = axis_ == Axis::X ? facing_ : 1, sy = axis_ == Axis::Y ? facing_ : 1;
    AffineTransform turn = transition_easing::scalingAbout(centre, sx, sy);
    if (isOutSceneShown()) drawScene(getOutScene(), renderer, toWorld, turn);
    if (isInSceneShown()) drawScene(getInScene(), renderer, toWorld, turn);
}

}  // namespace engine
