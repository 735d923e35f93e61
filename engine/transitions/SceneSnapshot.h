#pragma once
// A scene drawn into a texture of the window's size once a frame, so a transition can show it in
// pieces (tiles, strips of a curling page). A piece is a quadrilateral of the scene, given by its
// corners in the scene (points) and where they land in the world.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Renderer;
class RenderTexture;
class Scene;

class SceneSnapshot {
public:
    SceneSnapshot();
    ~SceneSnapshot();
    SceneSnapshot(const SceneSnapshot&) = delete;
    SceneSnapshot& operator=(const SceneSnapshot&) = delete;

    /// Draws the scene into the texture (made on first use, of the size in points). False when
    /// nothing can be drawn (no open renderer).
    bool capture(Scene* scene, Size size);

    /// Queues one piece: the scene's points from[i] drawn at the world points to[i], in the order
    /// bottom-left, bottom-right, top-left, top-right, the colour multiplying the picture.
    void addPiece(Renderer& renderer, const Vec2 from[4], const Vec2 to[4], Color4B color = {255, 255, 255, 255}) const;

private:
    RefPtr<RenderTexture> texture_;
    Size size_;
};

}  // namespace engine
