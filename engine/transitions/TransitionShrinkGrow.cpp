/*
 * Stores two scales per frame and draws both scenes with them. apply() sets the scales from the
 * eased progress; drawScenes() then reads them.
 */
#include "engine/transitions/TransitionShrinkGrow.h"

#include "engine/transitions/TransitionEasing.h"

namespace engine {

namespace {
constexpr float kSmallestIn = 0.001f, kSmallestOut = 0.01f;
}

TransitionShrinkGrow* TransitionShrinkGrow::create(float duration, Scene* scene) {
    return createObject<TransitionShrinkGrow>(duration, scene);
}

void TransitionShrinkGrow::apply(float t) {
    float eased = transition_easing::decelerate(t);
    // Eased 0.5 gives 0.5005 here and 0.505 for the outgoing scene.
    inScale_ = kSmallestIn + (1 - kSmallestIn) * eased;
    outScale_ = 1 + (kSmallestOut - 1) * eased;
}

void TransitionShrinkGrow::drawScenes(Renderer& renderer, const AffineTransform& toWorld) {
    using transition_easing::scalingAbout;
    Size size = getContentSize();
    Vec2 outPivot(size.width / 3, size.height / 2), inPivot(size.width * 2 / 3, size.height / 2);
    // Drawn first, so the incoming scene covers it.
    drawScene(getOutScene(), renderer, toWorld, scalingAbout(outPivot, outScale_, outScale_));
    drawScene(getInScene(), renderer, toWorld, scalingAbout(inPivot, inScale_, inScale_));
}

}  // namespace engine
