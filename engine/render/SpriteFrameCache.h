#pragma once
// The one cache of named sprite frames, filled from sprite-sheet property lists (formats 0 to 3 of
// the classic "frames" dictionary). A name already in the cache keeps its first frame.

#include "engine/base/Ref.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class SpriteFrame;
class Texture;

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    /// The frames of the sheet, cut from the image textureFile. False (and a log line naming the
    /// file) when the list or the image cannot be read.
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    /// The image is the one the sheet's metadata names (next to the sheet), else the sheet's own
    /// name with ".png".
    bool addSpriteFramesWithFile(const std::string& plist);
    bool addSpriteFramesWithFile(const std::string& plist, Texture* texture);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    /// nullptr when there is no frame of that name.
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeAllSpriteFrames();
    std::size_t size() const { return frames_.size(); }

private:
    SpriteFrameCache() = default;
    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
};

}  // namespace engine
