/*
 * Renders a scene into an off-screen texture, then queues quads that each show a part of that
 * picture. A capture has to come before addPiece, which draws nothing without a texture. The
 * texture is kept from frame to frame and made again only when the size changes.
 */
#include "engine/transitions/SceneSnapshot.h"

#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

#include <cmath>

namespace engine {

SceneSnapshot::SceneSnapshot() = default;
SceneSnapshot::~SceneSnapshot() = default;

bool SceneSnapshot::capture(Scene* scene, Size size) {
    Renderer* renderer = Director::getInstance()->getRenderer();
    if (!scene || !renderer || !renderer->isOpen()) return false;
    // The null test also makes the next call try again after a failed creation, because size_ is
    // recorded even then.
    if (!texture_ || size_ != size) {
        texture_ =
            RenderTexture::create(static_cast<int>(std::ceil(size.width)), static_cast<int>(std::ceil(size.height)));
        size_ = size;
    }
    if (!texture_) return false;
    texture_->renderNode(scene, {0, 0, 0, 0});
    return true;
}

void SceneSnapshot::addPiece(Renderer& renderer, const Vec2 from[4], const Vec2 to[4], Color4B color) const {
    if (!texture_) return;
    // Premultiplied colour in the texture: the tint's alpha scales the colour too.
    Color4B c{static_cast<std::uint8_t>(color.r * color.a / 255), static_cast<std::uint8_t>(color.g * color.a / 255),
              static_cast<std::uint8_t>(color.b * color.a / 255), color.a};
    // Rounded up as in capture, so the coordinates are fractions of the real texture. With a
    // height of 320, y = 80 gives 1 - 80 / 320 = 0.75.
    float w = static_cast<float>(std::ceil(size_.width)), h = static_cast<float>(std::ceil(size_.height));
    QuadVertex quad[4];
    for (int i = 0; i < 4; ++i) quad[i] = {to[i], c, from[i].x / w, 1 - from[i].y / h};
    renderer.addQuad(texture_->getTexture(), BlendMode::PremultipliedAlpha, quad);
}

}  // namespace engine
