#pragma once
// A node owning a texture that nodes can be drawn into. World points map onto the texture as onto
// the window: its bottom left is (0, 0) and a point is as many pixels as on the screen, so drawing
// a layer into a texture of the window's size gives the picture the window shows. The texture is
// stored top row first like any image, and getSprite() shows it the right way up without flipping.
// Like the classic render texture the node shows its sprite centred on its position while the
// sprite has no parent of its own; put the sprite elsewhere to show the picture there instead.

#include "engine/base/Geometry.h"
#include "engine/nodes/Node.h"

#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

class Renderer;
class Sprite;
class Texture;

class RenderTexture : public Node {
public:
    /// A transparent texture of the size in points, at the director's renderer's pixel density.
    /// nullptr (and a log line) without an open renderer or with an empty size.
    static RenderTexture* create(int widthPoints, int heightPoints);
    using Node::init;
    bool init(int widthPoints, int heightPoints);
    std::string className() const override { return "RenderTexture"; }

    /// Drawing goes into the texture until end(); begin keeps what is there. Pairs may nest.
    void begin();
    void beginWithClear(Color4B clear);
    void end();
    /// Fills the texture with one colour.
    void clear(Color4B color);

    /// Draws a node (with its own position, scale and rotation, as if it had no parent) into the
    /// texture, over what is there or over a clear colour.
    void renderNode(Node* node);
    void renderNode(Node* node, Color4B clear);

    Texture* getTexture() const { return texture_.get(); }
    /// A sprite showing the texture (premultiplied alpha blending, as what is drawn into a
    /// transparent texture holds premultiplied colour).
    Sprite* getSprite() const { return sprite_.get(); }

    /// Writes the texture as a PNG file. False (and a log line) when it cannot be written.
    bool saveToFile(const std::string& pngPath);
    /// The texture's pixels as an RGBA32 surface, top row first, for writing elsewhere (another
    /// thread may encode it). The caller frees it with SDL_FreeSurface. nullptr (and a log line)
    /// when they cannot be read.
    SDL_Surface* readPixels();

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

protected:
    template <class T, class... Args>
    friend T* createObject(Args&&... args);
    RenderTexture() = default;

private:
    /// The director's renderer when it is open and made the texture, else nullptr.
    Renderer* renderer() const;
    void beginTarget(const Color4B* clear);
    void renderInto(Node* node, const Color4B* clear);

    RefPtr<Texture> texture_;
    RefPtr<Sprite> sprite_;
    std::vector<bool> opened_;  // per begin not yet ended: whether it reached the renderer
};

}  // namespace engine
