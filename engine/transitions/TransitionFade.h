#pragma once
// Fades the outgoing scene out to a colour (black by default) in the first half, then the incoming
// scene in from it in the second half.

#include "engine/transitions/TransitionScene.h"

namespace engine {

class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene, Color3B color = colors::black);
    using TransitionScene::init;
    bool init(float duration, Scene* scene, Color3B color);
    std::string className() const override { return "TransitionFade"; }
    /// The opacity of the colour over the scenes now (255 at the middle).
    std::uint8_t getOverlayOpacity() const { return overlayOpacity_; }

protected:
    template <class T, class... Args>
    friend T* createObject(Args&&... args);
    TransitionFade() = default;
    void apply(float t) override;
    void drawScenes(Renderer& renderer, const AffineTransform& toWorld) override;

private:
    Color3B color_;
    std::uint8_t overlayOpacity_ = 0;
};

}  // namespace engine
