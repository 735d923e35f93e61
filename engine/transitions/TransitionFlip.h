#pragma once
// A card flip: in the first half the outgoing scene turns edge-on about the window's vertical axis
// (FlipX) or horizontal axis (FlipY); in the second half the incoming scene turns in from edge-on.
// The turn is drawn as the projected width (or height) of the turning scene.

#include "engine/transitions/TransitionScene.h"

namespace engine {

class TransitionFlip : public TransitionScene {
public:
    enum class Axis { X, Y };
    static TransitionFlip* create(float duration, Scene* scene, Axis axis);
    using TransitionScene::init;
    bool init(float duration, Scene* scene, Axis axis);
    std::string className() const override { return "TransitionFlip"; }
    /// The visible fraction of the turning scene's width (X) or height (Y), 1 when it faces front.
    float getFacing() const { return facing_; }

protected:
    template <class T, class... Args>
    friend T* createObject(Args&&... args);
    TransitionFlip() = default;
    void apply(float t) override;
    void drawScenes(Renderer& renderer, const AffineTransform& toWorld) override;

private:
    Axis axis_ = Axis::X;
    float facing_ = 1;
};

struct TransitionFlipX {
    static TransitionFlip* create(float duration, Scene* scene) {
        return TransitionFlip::create(duration, scene, TransitionFlip::Axis::X);
    }
};
struct TransitionFlipY {
    static TransitionFlip* create(float duration, Scene* scene) {
        return TransitionFlip::create(duration, scene, TransitionFlip::Axis::Y);
    }
};

}  // namespace engine
