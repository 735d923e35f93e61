/*
 * Maps the full path of an image to one shared texture, so different spellings that FileUtils
 * resolves to the same path share an entry. Textures come in through addImage, which loads on a
 * miss, or through adopt, which takes pixels already decoded. They stay until one of the remove
 * methods erases their entry.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"

#include <SDL.h>

namespace engine {

TextureCache* TextureCache::getInstance() {
    static TextureCache cache;
    return &cache;
}

Texture* TextureCache::addImage(const std::string& path) {
    std::string full = FileUtils::fullPath(path);
    if (auto it = textures_.find(full); it != textures_.end()) return it->second.get();
    if (path.empty()) {
        log("TextureCache: no image file named");
        return nullptr;
    }
    // A failed load leaves no entry behind, so the next call for the same path tries the file
    // again.
    Texture* texture = Texture::createWithFile(full, path);
    if (!texture) {
        log("TextureCache: cannot load image '%s' (%s)", path.c_str(), SDL_GetError());
        return nullptr;
    }
    textures_.emplace(full, texture);
    return texture;
}

std::vector<std::string> TextureCache::imagePaths() const {
    std::vector<std::string> paths;
    // The map is unordered, so the paths come out in no fixed order.
    for (const auto& [full, texture] : textures_) {
        if (!texture->path().empty()) paths.push_back(texture->path());
    }
    return paths;
}

void TextureCache::adopt(const std::string& path, SDL_Surface* rgba) {
    if (!rgba) return;
    std::string full = FileUtils::fullPath(path);
    if (textures_.count(full)) {
        SDL_FreeSurface(rgba);
        return;
    }
    if (Texture* texture = Texture::createWithDecoded(rgba, path)) textures_.emplace(full, texture);
}

Texture* TextureCache::textureForKey(const std::string& path) const {
    auto it = textures_.find(FileUtils::fullPath(path));
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTextureForKey(const std::string& path) { textures_.erase(FileUtils::fullPath(path)); }

void TextureCache::removeAllTextures() { textures_.clear(); }

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 is the cache's own reference.
        if (it->second->referenceCount() == 1)
            it = textures_.erase(it);
        else
            ++it;
    }
}

}  // namespace engine
