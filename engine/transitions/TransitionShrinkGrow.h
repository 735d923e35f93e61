#pragma once
// The outgoing scene shrinks toward a point left of the centre while the incoming one grows from a
// point right of it, both decelerating; the incoming scene is on top.

#include "engine/transitions/TransitionScene.h"

namespace engine {

class TransitionShrinkGrow : public TransitionScene {
public:
    static TransitionShrinkGrow* create(float duration, Scene* scene);
    std::string className() const override { return "TransitionShrinkGrow"; }
    float getInSceneScale() const { return inScale_; }
    float getOutSceneScale() const { return outScale_; }

protected:
    template <class T, class... Args>
    friend T* createObject(Args&&... args);
    TransitionShrinkGrow() = default;
    void apply(float t) override;
    void drawScenes(Renderer& renderer, const AffineTransform& toWorld) override;

private:
    float inScale_ = 0, outScale_ = 1;
};

}  // namespace engine
