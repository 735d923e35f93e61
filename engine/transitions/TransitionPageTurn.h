#pragma once
// A page turn. Forward, the outgoing scene is a page that curls up from its bottom-right corner,
// rolls over to the left and leaves the window, uncovering the incoming scene. Backward, the
// incoming scene is a page that rolls back in from the left and lies down over the outgoing one.
// The page is drawn as strips of quads wrapped round a cylinder that crosses the window; the
// underside of the page shows the picture mirrored and dimmed.

#include "engine/transitions/SceneSnapshot.h"
#include "engine/transitions/TransitionScene.h"

namespace engine {

class TransitionPageTurn : public TransitionScene {
public:
    static TransitionPageTurn* create(float duration, Scene* scene, bool backwards);
    using TransitionScene::init;
    bool init(float duration, Scene* scene, bool backwards);
    std::string className() const override { return "TransitionPageTurn"; }
    bool isBackwards() const { return backwards_; }

    /// Where a point of the page lies now: its place in the window and its height above it
    /// (0 where the page lies flat).
    struct PagePoint {
        Vec2 position;
        float height = 0;
        bool underside = false;
    };
    PagePoint pagePoint(Vec2 point) const;

protected:
    template <class T, class... Args>
    friend T* createObject(Args&&... args);
    TransitionPageTurn() = default;
    void drawScenes(Renderer& renderer, const AffineTransform& toWorld) override;

private:
    /// How far the page has turned, 0 (flat) .. 1 (gone).
    float turned() const { return backwards_ ? 1 - getProgress() : getProgress(); }

    bool backwards_ = false;
    SceneSnapshot snapshot_;
};

}  // namespace engine
