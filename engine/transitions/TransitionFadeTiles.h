#pragma once
// The outgoing scene, cut into a grid of square-ish tiles (12 rows), vanishes tile by tile over the
// incoming scene: a wave crosses the window and the tiles it passes shrink about their centres and
// disappear. The wave runs toward the top right (FadeTR), the bottom left (FadeBL), upward (FadeUp)
// or downward (FadeDown); the last two shrink the tiles in height only.

#include "engine/transitions/SceneSnapshot.h"
#include "engine/transitions/TransitionScene.h"

namespace engine {

class TransitionFadeTiles : public TransitionScene {
public:
    enum class Toward { TopRight, BottomLeft, Up, Down };
    static constexpr int kRows = 12;

    static TransitionFadeTiles* create(float duration, Scene* scene, Toward toward);
    using TransitionScene::init;
    bool init(float duration, Scene* scene, Toward toward);
    std::string className() const override { return "TransitionFadeTiles"; }

    int getColumns() const { return columns_; }
    /// How much of tile (column, row) is left now, 0 (gone) .. 1 (whole); row 0 is the bottom.
    float tileSize(int column, int row) const;

protected:
    template <class T, class... Args>
    friend T* createObject(Args&&... args);
    TransitionFadeTiles() = default;
    void drawScenes(Renderer& renderer, const AffineTransform& toWorld) override;

private:
    Toward toward_ = Toward::TopRight;
    int columns_ = kRows;
    SceneSnapshot snapshot_;
};

struct TransitionFadeTR {
    static TransitionFadeTiles* create(float duration, Scene* scene) {
        return TransitionFadeTiles::create(duration, scene, TransitionFadeTiles::Toward::TopRight);
    }
};
struct TransitionFadeBL {
    static TransitionFadeTiles* create(float duration, Scene* scene) {
        return TransitionFadeTiles::create(duration, scene, TransitionFadeTiles::Toward::BottomLeft);
    }
};
struct TransitionFadeUp {
    static TransitionFadeTiles* create(float duration, Scene* scene) {
        return TransitionFadeTiles::create(duration, scene, TransitionFadeTiles::Toward::Up);
    }
};
struct TransitionFadeDown {
    static TransitionFadeTiles* create(float duration, Scene* scene) {
        return TransitionFadeTiles::create(duration, scene, TransitionFadeTiles::Toward::Down);
    }
};

}  // namespace engine
