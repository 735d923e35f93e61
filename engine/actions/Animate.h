#pragma once
// Shows an animation's frames on a sprite in time: over loops x the animation's duration, each
// frame from its share of the loop on. A target that is not a sprite is left alone.

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"

#include <vector>

namespace engine {

class Animation;
class Sprite;
class SpriteFrame;

class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);

    Animation* getAnimation() const { return animation_.get(); }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animate* clone() const override;
    /// The frames in reverse order, with the same timing.
    Animate* reverse() const override;

protected:
    template <class T, class... Args>
    friend T* createObject(Args&&... args);
    Animate() = default;
    bool init(Animation* animation);

private:
    RefPtr<Animation> animation_;
    std::vector<float> frameStarts_;  // the start of each frame, as a share of one loop
    std::size_t nextFrame_ = 0;
    unsigned executedLoops_ = 0;
    Sprite* sprite_ = nullptr;
    RefPtr<SpriteFrame> originalFrame_;
};

}  // namespace engine
