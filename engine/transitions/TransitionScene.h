#pragma once
// A scene that hands the window over from the running scene to a new one over a duration, with the
// classic engine's hooks: when it starts, the outgoing scene gets onExitTransitionDidStart and the
// incoming scene onEnter; when it ends, the outgoing scene gets onExit and cleanup, the incoming one
// onEnterTransitionDidFinish, and the incoming scene becomes the director's running scene (at the
// start of the next frame). Touches are ignored while it runs. The scenes are not children: the
// transition draws them itself, through transforms of its own, so their properties stay untouched.
// It runs off the director's clock as an every-frame update.

#include "engine/nodes/Scene.h"

namespace engine {

class TransitionScene : public Scene {
public:
    /// A plain transition: the incoming scene drawn over the outgoing one for the duration.
    /// nullptr when scene is null or already the running scene.
    static TransitionScene* create(float duration, Scene* scene);
    using Scene::init;
    bool init(float duration, Scene* scene);
    std::string className() const override { return "TransitionScene"; }
    bool isTransition() const override { return true; }
    /// The incoming scene's: the one touches and scripts are meant for once the transition ends.
    DesignSpace getDesignSpace() const override {
        return inScene_ ? inScene_->getDesignSpace() : Scene::getDesignSpace();
    }

    Scene* getInScene() const { return inScene_.get(); }
    Scene* getOutScene() const { return outScene_.get(); }
    float getDuration() const { return duration_; }
    /// How far the transition has come, 0..1.
    float getProgress() const { return progress_; }
    bool isFinished() const { return finished_; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

protected:
    template <class T, class... Args>
    friend T* createObject(Args&&... args);
    TransitionScene() = default;

    /// Sets up the look at progress 0 (called when the transition starts).
    virtual void start() {}
    /// Shows the state at progress t in 0..1 (called every frame, last with exactly 1).
    virtual void apply(float t) { (void)t; }
    /// Draws both scenes; the default draws them untransformed, the incoming one on top unless
    /// setInSceneOnTop(false).
    virtual void drawScenes(Renderer& renderer, const AffineTransform& toWorld);
    void setInSceneOnTop(bool onTop) { inSceneOnTop_ = onTop; }
    bool isInSceneOnTop() const { return inSceneOnTop_; }
    /// Which scenes the default drawing shows (both at first).
    void showScenes(bool in, bool out) {
        showIn_ = in;
        showOut_ = out;
    }
    bool isInSceneShown() const { return showIn_; }
    bool isOutSceneShown() const { return showOut_; }

    /// Draws a scene through an extra world transform, unless hidden.
    static void drawScene(Scene* scene, Renderer& renderer, const AffineTransform& toWorld,
                          const AffineTransform& extra = AffineTransform::identity());

private:
    void finish();

    RefPtr<Scene> inScene_;
    RefPtr<Scene> outScene_;
    float duration_ = 0;
    float elapsed_ = 0;
    float progress_ = 0;
    bool inSceneOnTop_ = true;
    bool showIn_ = true, showOut_ = true;
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace engine
