#include "engine/render/MaskedDraw.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <SDL.h>

namespace engine {

bool multiplyByMaskAlpha(Renderer& renderer, Texture* mask) {
    SDL_Renderer* sdl = renderer.sdlRenderer();
    SDL_Texture* gpu = (sdl && mask) ? mask->sdlTexture(sdl) : nullptr;
    if (!gpu) {
        log("MaskedDraw: no mask texture to draw");
        return false;
    }
    // Target colour and alpha both times the mask's alpha: the target keeps premultiplied colour.
    static const SDL_BlendMode multiply = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
        SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    renderer.flush();
    if (SDL_SetTextureBlendMode(gpu, multiply) != 0) {
        log("MaskedDraw: this renderer cannot blend through a mask (%s)", SDL_GetError());
        return false;
    }
    SDL_SetTextureColorMod(gpu, 255, 255, 255);
    SDL_SetTextureAlphaMod(gpu, 255);
    bool ok = SDL_RenderCopy(sdl, gpu, nullptr, nullptr) == 0;
    if (!ok) log("MaskedDraw: cannot draw the mask (%s)", SDL_GetError());
    // The renderer sets a texture's blend mode before each of its own draws; leave it standard anyway.
    SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
    return ok;
}

Texture* renderThroughMask(Node* content, Texture* mask) {
    Renderer* renderer = Director::getInstance()->getRenderer();
    if (!renderer || !renderer->isOpen() || !mask || !content) {
        log("MaskedDraw: nothing to draw through a mask (no renderer, mask or content)");
        return nullptr;
    }
    Texture* target = Texture::createRenderTarget(*renderer, mask->pixelWidth(), mask->pixelHeight());
    if (!target) return nullptr;
    target->setContentScale(mask->contentScale());
    const Color4B transparent{0, 0, 0, 0};
    renderer->beginTarget(target, &transparent);
    content->visit(*renderer, AffineTransform::identity());
    multiplyByMaskAlpha(*renderer, mask);
    renderer->endTarget();
    return target;
}

bool showThroughMask(Sprite* sprite, Node* content, Texture* mask) {
    if (!sprite) return false;
    Texture* masked = renderThroughMask(content, mask);
    if (!masked) return false;
    sprite->setTexture(masked);
    sprite->setTextureRect(Rect(0, 0, static_cast<float>(masked->pixelWidth()), static_cast<float>(masked->pixelHeight())));
    sprite->setBlendMode(BlendMode::PremultipliedAlpha);
    return true;
}

}  // namespace engine
