/*
 * Cuts a drawn picture to a mask's shape by blending the mask over it in an offscreen target.
 * renderThroughMask draws the content first and the mask second, and showThroughMask puts the
 * resulting texture on a sprite. The order matters, as the mask scales what the target already
 * holds.
 */
#include "engine/render/MaskedDraw.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

bool multiplyByMaskAlpha(Renderer& renderer, Texture* mask) {
    RefPtr<Sprite> cut = mask ? Sprite::createWithTexture(mask) : nullptr;
    if (!cut) {
        log("MaskedDraw: no mask texture to draw");
        return false;
    }
    // Target colour and alpha both times the mask's alpha: the target keeps premultiplied colour.
    cut->setAnchorPoint({0, 0});
    cut->setBlendMode(BlendMode::MaskAlpha);
    cut->visit(renderer, AffineTransform::identity());
    // Flushed here, while the caller's target is still the current one.
    renderer.flush();
    return true;
}

Texture* renderThroughMask(Node* content, Texture* mask) {
    Renderer* renderer = Director::getInstance()->getRenderer();
    if (!renderer || !renderer->isOpen() || !mask || !content) {
        log("MaskedDraw: nothing to draw through a mask (no renderer, mask or content)");
        return nullptr;
    }
    Texture* target = Texture::createRenderTarget(*renderer, mask->pixelWidth(), mask->pixelHeight());
    if (!target) return nullptr;
    // Takes the mask's scale along with its pixel size, so both textures have the same size in
    // points.
    target->setContentScale(mask->contentScale());
    const Color4B transparent{0, 0, 0, 0};
    // Cleared to full transparency, so places the content does not cover stay empty.
    renderer->beginTarget(target, &transparent);
    content->visit(*renderer, AffineTransform::identity());
    multiplyByMaskAlpha(*renderer, mask);
    renderer->endTarget();
    return target;
}

bool showThroughMask(Sprite* sprite, Node* content, Texture* mask) {
    if (!sprite) return false;
    Texture* masked = renderThroughMask(content, mask);
    // Leaves before the sprite is touched, so a failure keeps its old texture, rectangle and blend
    // mode.
    if (!masked) return false;
    sprite->setTexture(masked);
    sprite->setTextureRect(
        Rect(0, 0, static_cast<float>(masked->pixelWidth()), static_cast<float>(masked->pixelHeight())));
    sprite->setBlendMode(BlendMode::PremultipliedAlpha);
    return true;
}

}  // namespace engine
