/*
 * Turns a rectangle of a texture into the four corners handed to the renderer. setTextureRect()
 * sets the content size, then updateQuad() works out corner positions and texture coordinates,
 * which stay cached until draw() transforms and tints them. A setter that changes the rectangle,
 * offset or flips must therefore end in updateQuad(). Rectangles and offsets are in pixels;
 * content size and corners are in points, which is pixels divided by the texture's contentScale().
 */
#include "engine/nodes/Sprite.h"

#include "engine/base/Log.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

#include <utility>

namespace engine {

Sprite* Sprite::create() { return createObject<Sprite>(); }
Sprite* Sprite::create(const std::string& file) { return createObject<Sprite>(file); }
Sprite* Sprite::create(const std::string& file, Rect rect) { return createObject<Sprite>(file, rect); }
Sprite* Sprite::createWithTexture(Texture* texture) { return createObject<Sprite>(texture); }
Sprite* Sprite::createWithTexture(Texture* texture, Rect rect, bool rotated) {
    return createObject<Sprite>(texture, rect, rotated);
}
Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) { return createObject<Sprite>(frame); }

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(name);
    if (!frame) {
        log("Sprite: no sprite frame named '%s'", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

bool Sprite::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setColor(colors::white);
    setOpacity(255);
    flipX_ = flipY_ = false;
    blend_ = BlendMode::Alpha;
    frameOffset_ = Vec2();
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    Texture* texture = TextureCache::getInstance()->addImage(file);
    return texture && initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& file, Rect rect) {
    Texture* texture = TextureCache::getInstance()->addImage(file);
    return texture && initWithTexture(texture, rect);
}

namespace {
Rect wholeTexture(const Texture* texture) {
    return Rect(0, 0, static_cast<float>(texture->pixelWidth()), static_cast<float>(texture->pixelHeight()));
}
}  // namespace

bool Sprite::initWithTexture(Texture* texture) {
    if (!texture) return false;
    return initWithTexture(texture, wholeTexture(texture));
}

bool Sprite::initWithTexture(Texture* texture, Rect rect, bool rotated) {
    if (!texture) return false;
    init();
    texture_ = texture;
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !frame->getTexture()) return false;
    // Has to run before the frame is applied, since it resets the frame offset that
    // setDisplayFrame() sets.
    init();
    setDisplayFrame(frame);
    return true;
}

void Sprite::setTexture(Texture* texture) {
    // A sprite that already has a rectangle keeps it, and its content size, when the texture is
    // swapped. Only the quad is worked out again, because texture coordinates depend on the new
    // texture's size.
    bool hadRect = rect_.size.width > 0 || rect_.size.height > 0;
    texture_ = texture;
    if (texture && !hadRect) {
        setTextureRect(wholeTexture(texture));
    } else {
        updateQuad();
    }
}

void Sprite::setTextureRect(Rect rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(Rect rect, bool rotated, Size untrimmedSize) {
    rect_ = rect;
    rotated_ = rotated;
    float scale = texture_ ? texture_->contentScale() : 1.0f;
    // Must precede updateQuad(), which centres the picture in the content size. With a
    // contentScale() of 2, 200 pixels become 100 points.
    setContentSize(Size(untrimmedSize.width / scale, untrimmedSize.height / scale));
    updateQuad();
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    // Texture and offset go in first: setTextureRect() reads the texture's scale and, through
    // updateQuad(), the offset.
    texture_ = frame->getTexture();
    frameOffset_ = frame->getOffset();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

SpriteFrame* Sprite::displayFrame() const {
    // The frame is built from the present state, with the content size turned back into pixels.
    // Use isFrameDisplayed() to compare frames, not the pointer returned here.
    if (!texture_) return nullptr;
    float scale = texture_->contentScale();
    Size content = getContentSize();
    return SpriteFrame::createWithTexture(texture_.get(), rect_, rotated_, frameOffset_,
                                          Size(content.width * scale, content.height * scale));
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    return frame && frame->getTexture() == texture_.get() && frame->getRect() == rect_ &&
           frame->isRotated() == rotated_ && frame->getOffset() == frameOffset_;
}

void Sprite::setFlipX(bool flip) {
    if (flipX_ == flip) return;
    flipX_ = flip;
    updateQuad();
}

void Sprite::setFlipY(bool flip) {
    if (flipY_ == flip) return;
    flipY_ = flip;
    updateQuad();
}

const std::string& Sprite::imagePath() const {
    static const std::string none;
    return texture_ ? texture_->path() : none;
}

void Sprite::updateQuad() {
    // The rectangle in points, centred in the untrimmed content and moved by the trim offset
    // (mirrored with the picture).
    float scale = texture_ ? texture_->contentScale() : 1.0f;
    float w = rect_.size.width / scale, h = rect_.size.height / scale;
    Size content = getContentSize();
    Vec2 offset = frameOffset_ / scale;
    if (flipX_) offset.x = -offset.x;
    if (flipY_) offset.y = -offset.y;
    // At scale 1, content 100 by 100, rectangle 60 by 40 and offset (10, -5) put x from 30 to 90
    // and y from 25 to 65. Flipped in x, the offset becomes -10 and x runs from 10 to 70.
    x0_ = (content.width - w) / 2 + offset.x;
    y0_ = (content.height - h) / 2 + offset.y;
    x1_ = x0_ + w;
    y1_ = y0_ + h;

    if (!texture_) return;
    float tw = static_cast<float>(texture_->pixelWidth()), th = static_cast<float>(texture_->pixelHeight());
    float left = rect_.origin.x / tw, top = rect_.origin.y / th;
    if (rotated_) {
        // Stored turned clockwise: the picture's height runs along the texture's x.
        float right = (rect_.origin.x + rect_.size.height) / tw, bottom = (rect_.origin.y + rect_.size.width) / th;
        // The picture's x runs along the texture's y here, so a flip swaps the opposite pair from
        // the upright case. A 40 by 20 picture at the origin of a 100 by 100 texture spans u 0 to
        // 0.2 and v 0 to 0.4.
        if (flipX_) std::swap(top, bottom);
        if (flipY_) std::swap(left, right);
        const float u[4] = {left, left, right, right}, v[4] = {top, bottom, top, bottom};
        std::copy(u, u + 4, u_);
        std::copy(v, v + 4, v_);
    } else {
        float right = (rect_.origin.x + rect_.size.width) / tw, bottom = (rect_.origin.y + rect_.size.height) / th;
        if (flipX_) std::swap(left, right);
        if (flipY_) std::swap(top, bottom);
        // Same corner order as in draw(). A 32 by 16 rectangle at (64, 0) in a 128 by 64 texture
        // gives u from 0.5 to 0.75, with v 0.25 at the bottom corners and 0 at the top.
        const float u[4] = {left, right, left, right}, v[4] = {bottom, bottom, top, top};
        std::copy(u, u + 4, u_);
        std::copy(v, v + 4, v_);
    }
}

void Sprite::draw(Renderer& renderer, const AffineTransform& t) {
    std::uint8_t opacity = getOpacity();
    if (!texture_ || opacity == 0) return;
    Color3B c = getColor();
    Color4B color{c.r, c.g, c.b, opacity};
    if (blend_ == BlendMode::PremultipliedAlpha) {
        // Premultiplied blending needs the opacity already in the colour: 200 at opacity 128
        // becomes 100, rounded down.
        auto times = [opacity](std::uint8_t v) { return static_cast<std::uint8_t>(v * opacity / 255); };
        color = {times(c.r), times(c.g), times(c.b), opacity};
    }
    // Corners in the order bottom-left, bottom-right, top-left, top-right.
    const float ax0 = t.a * x0_, bx0 = t.b * x0_, ax1 = t.a * x1_, bx1 = t.b * x1_;
    const float cy0 = t.c * y0_ + t.tx, dy0 = t.d * y0_ + t.ty, cy1 = t.c * y1_ + t.tx, dy1 = t.d * y1_ + t.ty;
    // A corner is (a*x + c*y + tx, b*x + d*y + ty); the x and y parts above are shared between
    // corners.
    const QuadVertex quad[4] = {
        {{ax0 + cy0, bx0 + dy0}, color, u_[0], v_[0]},
        {{ax1 + cy0, bx1 + dy0}, color, u_[1], v_[1]},
        {{ax0 + cy1, bx0 + dy1}, color, u_[2], v_[2]},
        {{ax1 + cy1, bx1 + dy1}, color, u_[3], v_[3]},
    };
    renderer.addQuad(texture_.get(), blend_, quad);
}

}  // namespace engine
