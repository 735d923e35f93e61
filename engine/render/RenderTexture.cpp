/*
 * Lets nodes be drawn into a texture and shows the result through a sprite. init makes the render
 * target, clears it and wraps it in the sprite; later drawing goes through beginTarget and end,
 * which switch the Renderer's target there and back. opened_ remembers for each begin whether it
 * got that far, so nested pairs stay matched even when a begin fails. Saving and reading back are
 * passed on to the Renderer.
 */
#include "engine/render/RenderTexture.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <cmath>

namespace engine {

RenderTexture* RenderTexture::create(int widthPoints, int heightPoints) {
    return createObject<RenderTexture>(widthPoints, heightPoints);
}

bool RenderTexture::init(int widthPoints, int heightPoints) {
    if (!Node::init()) return false;
    Renderer* renderer = Director::getInstance()->getRenderer();
    if (!renderer || !renderer->isOpen()) {
        log("RenderTexture: no open renderer for a %dx%d texture", widthPoints, heightPoints);
        return false;
    }
    if (widthPoints <= 0 || heightPoints <= 0) {
        log("RenderTexture: empty size %dx%d", widthPoints, heightPoints);
        return false;
    }
    // Points become pixels here: at ratio 2 a 100x50 size makes a 200x100 texture. The same ratio
    // is set as content scale below, and Renderer::beginTarget uses it to map points back to
    // pixels.
    float ratio = renderer->pixelRatio();
    int w = static_cast<int>(std::lround(widthPoints * ratio));
    int h = static_cast<int>(std::lround(heightPoints * ratio));
    texture_ = Texture::createRenderTarget(*renderer, w, h);
    if (!texture_) return false;
    texture_->setContentScale(ratio);
    // The contents of a new SDL target are undefined until something is written, so it starts out
    // transparent.
    clear({0, 0, 0, 0});
    sprite_ = Sprite::createWithTexture(texture_.get());
    if (!sprite_) return false;
    sprite_->setBlendMode(BlendMode::PremultipliedAlpha);
    return true;
}

Renderer* RenderTexture::renderer() const {
    Renderer* renderer = Director::getInstance()->getRenderer();
    return renderer && renderer->isOpen() ? renderer : nullptr;
}

void RenderTexture::begin() { beginTarget(nullptr); }

void RenderTexture::beginWithClear(Color4B clear) { beginTarget(&clear); }

void RenderTexture::beginTarget(const Color4B* clear) {
    Renderer* r = renderer();
    // A texture made by a renderer since closed is gone: nothing to draw into.
    if (!r || !texture_->sdlTexture(r->sdlRenderer())) {
        log("RenderTexture::begin: no open renderer for this texture");
        // A failed begin is recorded too, so that its end pops this entry and not that of an outer
        // begin.
        opened_.push_back(false);
        return;
    }
    r->beginTarget(texture_.get(), clear);
    opened_.push_back(true);
}

// An end without a begin does nothing. The entry is popped even if the renderer has closed
// meanwhile, but the Renderer's own target is ended only if this begin opened one.
void RenderTexture::end() {
    if (opened_.empty()) return;
    bool opened = opened_.back();
    opened_.pop_back();
    if (Renderer* r = renderer(); r && opened) r->endTarget();
}

void RenderTexture::clear(Color4B color) {
    beginWithClear(color);
    end();
}

void RenderTexture::renderNode(Node* node) { renderInto(node, nullptr); }

void RenderTexture::renderNode(Node* node, Color4B clear) { renderInto(node, &clear); }

void RenderTexture::renderInto(Node* node, const Color4B* clear) {
    if (!node) return;
    beginTarget(clear);
    // beginTarget pushes an entry on both of its paths, so back() exists, and true means it has
    // just found an open renderer. The identity transform stands in for the parent's.
    if (opened_.back()) node->visit(*renderer(), AffineTransform::identity());
    end();
}

bool RenderTexture::saveToFile(const std::string& pngPath) {
    Renderer* r = renderer();
    bool ok = r && r->saveTexture(texture_.get(), pngPath);
    if (!ok) log("RenderTexture: cannot save '%s'", pngPath.c_str());
    return ok;
}

SDL_Surface* RenderTexture::readPixels() {
    Renderer* r = renderer();
    SDL_Surface* pixels = r ? r->readTexture(texture_.get()) : nullptr;
    if (!pixels) log("RenderTexture: cannot read the pixels");
    return pixels;
}

void RenderTexture::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    // Once the sprite has a parent it is left to that parent; visiting it here as well would draw
    // the picture twice.
    if (sprite_ && !sprite_->getParent()) sprite_->visit(renderer, parentToWorld * nodeToParentTransform());
    Node::visit(renderer, parentToWorld);
}

}  // namespace engine
