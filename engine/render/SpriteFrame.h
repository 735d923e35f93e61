#pragma once
// A picture inside a texture: the rectangle in texture pixels (origin top left), whether the packer
// stored it turned 90 degrees clockwise, and, for trimmed frames, the untrimmed size and the offset
// of the trimmed centre from the untrimmed centre (texture pixels, y up).

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>

namespace engine {

class Texture;

class SpriteFrame : public Ref {
public:
    static SpriteFrame* createWithTexture(Texture* texture, Rect rect);
    static SpriteFrame* createWithTexture(Texture* texture, Rect rect, bool rotated, Vec2 offset, Size originalSize);
    /// A frame of the image file (through the texture cache); nullptr when it cannot be loaded.
    static SpriteFrame* create(const std::string& file, Rect rect);

    Texture* getTexture() const { return texture_.get(); }
    Rect getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    Vec2 getOffset() const { return offset_; }
    Size getOriginalSize() const { return originalSize_; }

protected:
    template <class T, class... Args>
    friend T* createObject(Args&&... args);
    SpriteFrame() = default;

private:
    bool init(Texture* texture, Rect rect, bool rotated, Vec2 offset, Size originalSize);

    RefPtr<Texture> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace engine
