#pragma once
// The incoming scene slides in over the outgoing one from an edge of the window, decelerating.

#include "engine/transitions/TransitionScene.h"

namespace engine {

class TransitionMoveIn : public TransitionScene {
public:
    enum class From { Left, Right, Top, Bottom };
    static TransitionMoveIn* create(float duration, Scene* scene, From from);
    using TransitionScene::init;
    bool init(float duration, Scene* scene, From from);
    std::string className() const override { return "TransitionMoveIn"; }
    /// Where the incoming scene is drawn now, relative to its place.
    Vec2 getInSceneOffset() const { return offset_; }

protected:
    template <class T, class... Args>
    friend T* createObject(Args&&... args);
    TransitionMoveIn() = default;
    void apply(float t) override;
    void drawScenes(Renderer& renderer, const AffineTransform& toWorld) override;

private:
    From from_ = From::Left;
    Vec2 offset_;
};

/// In from the left, right, top and bottom edges.
struct TransitionMoveInL {
    static TransitionMoveIn* create(float duration, Scene* scene) {
        return TransitionMoveIn::create(duration, scene, TransitionMoveIn::From::Left);
    }
};
struct TransitionMoveInR {
    static TransitionMoveIn* create(float duration, Scene* scene) {
        return TransitionMoveIn::create(duration, scene, TransitionMoveIn::From::Right);
    }
};
struct TransitionMoveInT {
    static TransitionMoveIn* create(float duration, Scene* scene) {
        return TransitionMoveIn::create(duration, scene, TransitionMoveIn::From::Top);
    }
};
struct TransitionMoveInB {
    static TransitionMoveIn* create(float duration, Scene* scene) {
        return TransitionMoveIn::create(duration, scene, TransitionMoveIn::From::Bottom);
    }
};

}  // namespace engine
