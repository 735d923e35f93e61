// The browser build's preloader: the page runs no threads, so the pictures decode on the main thread
// when finish() asks for them (the first frame needs them all the same). The page's first download
// package holds exactly these files, so none of them waits for the network.
#include "engine/render/ImagePreloader.h"

#include "engine/base/FileUtils.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <utility>

namespace engine {

ImagePreloader::~ImagePreloader() {
    for (Item& item : items_) SDL_FreeSurface(item.pixels);
}

void ImagePreloader::start(std::vector<std::string> paths) {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    for (std::string& path : paths) {
        if (path.empty() || TextureCache::getInstance()->textureForKey(path)) continue;
        std::string full = FileUtils::fullPath(path);
        items_.push_back({std::move(path), std::move(full), nullptr});
    }
}

void ImagePreloader::finish() {
    for (Item& item : items_) {
        if (!item.pixels) item.pixels = Texture::decodeFile(item.fullPath);
        TextureCache::getInstance()->adopt(item.path, std::exchange(item.pixels, nullptr));
    }
    items_.clear();
}

void ImagePreloader::join() {}

}  // namespace engine
