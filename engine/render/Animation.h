#pragma once
// A frame animation: sprite frames, each shown for a number of delay units, one unit lasting
// delayPerUnit seconds; played loops times; optionally the sprite gets back the frame it showed
// before when the animation stops.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace engine {

class SpriteFrame;
class Texture;

class Animation : public Ref {
public:
    struct Frame {
        RefPtr<SpriteFrame> spriteFrame;
        float delayUnits = 1;
    };

    static Animation* create();
    /// Each frame one unit of delay seconds.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delay = 0,
                                             unsigned loops = 1);

    void addSpriteFrame(SpriteFrame* frame, float delayUnits = 1);
    /// The whole image as a frame; false (nothing added) when the file cannot be loaded.
    bool addSpriteFrameWithFileName(const std::string& file);
    void addSpriteFrameWithTexture(Texture* texture, Rect rect);

    const std::vector<Frame>& getFrames() const { return frames_; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
    unsigned getLoops() const { return loops_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    float getTotalDelayUnits() const { return totalDelayUnits_; }
    /// One loop, in seconds.
    float getDuration() const { return totalDelayUnits_ * delayPerUnit_; }

protected:
    template <class T, class... Args>
    friend T* createObject(Args&&... args);
    Animation() = default;
    bool init() { return true; }

private:
    std::vector<Frame> frames_;
    float delayPerUnit_ = 0;
    float totalDelayUnits_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

}  // namespace engine
