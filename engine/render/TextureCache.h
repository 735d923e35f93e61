#pragma once
// The one cache of image textures: each file is decoded once and shared by every sprite that shows
// it. Paths are asset paths resolved through FileUtils. Textures need no open renderer: they keep
// their pixels and upload them on first draw.

#include "engine/base/Ref.h"

#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Surface;

namespace engine {

class Texture;

class TextureCache {
public:
    static TextureCache* getInstance();

    /// The texture of the image file, decoding it on first use. A missing, unreadable or corrupt
    /// file gives nullptr and one log line naming it.
    Texture* addImage(const std::string& path);
    /// The cached texture of the path, or nullptr; never decodes.
    Texture* textureForKey(const std::string& path) const;
    void removeTextureForKey(const std::string& path);
    /// Drops every cached texture (sprites still showing one keep it alive).
    void removeAllTextures();
    /// Drops the textures nothing but the cache holds.
    void removeUnusedTextures();
    std::size_t size() const { return textures_.size(); }
    /// The asset paths of the cached images, as they were named.
    std::vector<std::string> imagePaths() const;
    /// Caches pixels decoded elsewhere (Texture::decodeFile) under the path; takes the pixels, and
    /// frees them when the path is cached already.
    void adopt(const std::string& path, SDL_Surface* rgba);

private:
    TextureCache() = default;
    std::unordered_map<std::string, RefPtr<Texture>> textures_;  // by full path
};

}  // namespace engine
