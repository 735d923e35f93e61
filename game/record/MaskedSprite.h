#pragma once
// A sprite drawn through the alpha of a mask: it has the mask's size, and each of its pixels is the
// content's colour with the mask's alpha times the content's alpha there (then tinted and faded by
// the sprite's own colour and opacity). The content is drawn at its own position in the mask's
// space, (0, 0) being the mask's bottom left.

#include "engine/base/Ref.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Texture.h"

#include <string>

class MaskedSprite : public engine::Sprite {
public:
    /// nullptr when there is no mask or content, or when the content cannot be drawn.
    static MaskedSprite* create(engine::Sprite* mask, engine::Sprite* content);
    using engine::Sprite::init;
    bool init(engine::Sprite* mask, engine::Sprite* content);
    std::string className() const override { return "MaskedSprite"; }

    /// Shows another content through the same mask. False (picture unchanged) when it cannot be drawn.
    bool changeObject(engine::Sprite* content);

    engine::Sprite* getObject() const { return object_.get(); }
    void setObject(engine::Sprite* content) { object_ = content; }
    engine::Sprite* getMask() const { return mask_.get(); }
    void setMask(engine::Sprite* mask) { mask_ = mask; }
    engine::Texture* getMaskTexture() const { return maskTexture_.get(); }
    void setMaskTexture(engine::Texture* texture) { maskTexture_ = texture; }
    /// The texture units the sprite's own picture and the mask are sampled from.
    int getTextureLocation() const { return textureLocation_; }
    void setTextureLocation(int location) { textureLocation_ = location; }
    int getMaskLocation() const { return maskLocation_; }
    void setMaskLocation(int location) { maskLocation_ = location; }

protected:
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);
    MaskedSprite() = default;

private:
    /// Draws the content through the mask into this sprite's own texture.
    bool layout();

    engine::RefPtr<engine::Sprite> object_;
    engine::RefPtr<engine::Texture> maskTexture_;
    int textureLocation_ = 0;
    int maskLocation_ = 1;
    engine::RefPtr<engine::Sprite> mask_;
};
