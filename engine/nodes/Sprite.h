#pragma once
// A node that shows a rectangle of a texture, sized to it. The rectangle is in texture pixels with
// the origin top left, as image editors and sprite sheets give it (so are a frame's untrimmed size
// and offset); the content size is in points, the pixels divided by the texture's content scale. Colour tints the texture and
// opacity fades it (standard alpha blending); flipping mirrors the picture, not the node.

#include "engine/nodes/Node.h"
#include "engine/render/Renderer.h"

#include <string>

namespace engine {

class SpriteFrame;
class Texture;

class Sprite : public Node {
public:
    /// A sprite with no picture yet (it draws nothing until it gets a texture).
    static Sprite* create();
    /// The whole image, or a rectangle of it. nullptr (and one log line) when the file cannot be loaded.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, Rect rect);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, Rect rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    /// A frame of the sprite-frame cache; nullptr (and a log line) when there is none of that name.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    bool init(const std::string& file) { return initWithFile(file); }
    bool init(const std::string& file, Rect rect) { return initWithFile(file, rect); }
    bool init(Texture* texture) { return initWithTexture(texture); }
    bool init(Texture* texture, Rect rect, bool rotated) { return initWithTexture(texture, rect, rotated); }
    bool init(SpriteFrame* frame) { return initWithSpriteFrame(frame); }

    /// Shows another image (or a rectangle of it) in this sprite. As in the classic engine this
    /// resets the anchor to the centre, the flips, colour, opacity and blend mode; position, scale,
    /// rotation, z, tag, children and actions stay. False, and nothing changed, when the file
    /// cannot be loaded.
    bool initWithFile(const std::string& file);
    bool initWithFile(const std::string& file, Rect rect);
    bool initWithTexture(Texture* texture);
    bool initWithTexture(Texture* texture, Rect rect, bool rotated = false);
    bool initWithSpriteFrame(SpriteFrame* frame);

    std::string className() const override { return "Sprite"; }

    /// Changes the texture, keeping the rectangle (a sprite without one takes the whole texture).
    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_.get(); }
    /// Shows this rectangle of the texture; the content size becomes its size.
    void setTextureRect(Rect rect);
    /// A trimmed or rotated rectangle: the content size is the untrimmed size.
    void setTextureRect(Rect rect, bool rotated, Size untrimmedSize);
    Rect textureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rotated_; }

    void setDisplayFrame(SpriteFrame* frame);
    /// A frame of what the sprite shows now.
    SpriteFrame* displayFrame() const;
    bool isFrameDisplayed(const SpriteFrame* frame) const;

    void setFlipX(bool flip);
    void setFlipY(bool flip);
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    /// The image file shown, as it was named ("basic/face.png"); empty for generated textures.
    const std::string& imagePath() const;

    void setBlendMode(BlendMode blend) { blend_ = blend; }
    BlendMode blendMode() const { return blend_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    template <class T, class... Args>
    friend T* createObject(Args&&... args);
    Sprite() = default;

private:
    /// Recomputes the quad's corners in node space and its texture coordinates.
    void updateQuad();

    RefPtr<Texture> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 frameOffset_;  // trimmed frames: centre offset, before flipping
    bool flipX_ = false, flipY_ = false;
    BlendMode blend_ = BlendMode::Alpha;

    // The quad in node space: corners (x0, y0) .. (x1, y1); texture coordinates per corner in the
    // order bottom-left, bottom-right, top-left, top-right.
    float x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;
    float u_[4] = {}, v_[4] = {};
};

}  // namespace engine
