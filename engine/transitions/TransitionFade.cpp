/*
 * Hides the change of scene behind a solid colour. At each step apply chooses the one scene to
 * show and the opacity of the colour, and drawScenes then draws that scene and lays a quad of the
 * content size over it.
 */
#include "engine/transitions/TransitionFade.h"

#include "engine/render/Renderer.h"

#include <cmath>

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* scene, Color3B color) {
    return createObject<TransitionFade>(duration, scene, color);
}

bool TransitionFade::init(float duration, Scene* scene, Color3B color) {
    if (!TransitionScene::init(duration, scene)) return false;
    color_ = color;
    return true;
}

void TransitionFade::apply(float t) {
    bool secondHalf = t >= 0.5f;
    showScenes(secondHalf, !secondHalf);
    // Rises to 1 at the middle and falls back to 0, so the scenes swap around full cover: t = 0.25
    // gives 0.5 and an opacity of 128.
    float cover = secondHalf ? 2 * (1 - t) : 2 * t;
    overlayOpacity_ = static_cast<std::uint8_t>(std::lround(255 * cover));
}

void TransitionFade::drawScenes(Renderer& renderer, const AffineTransform& toWorld) {
    TransitionScene::drawScenes(renderer, toWorld);
    if (overlayOpacity_ == 0) return;
    Size size = getContentSize();
    Color4B c{color_.r, color_.g, color_.b, overlayOpacity_};
    const QuadVertex quad[4] = {
        {toWorld.apply({0, 0}), c},
        {toWorld.apply({size.width, 0}), c},
        {toWorld.apply({0, size.height}), c},
        {toWorld.apply({size.width, size.height}), c},
    };
    renderer.addQuad(nullptr, BlendMode::Alpha, quad);
}

}  // namespace engine
