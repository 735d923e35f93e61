/*
 * Decodes files on up to four threads and gives the results to the texture cache later. start
 * fills items_ before any worker runs, and the vector must keep its size until join returns,
 * because workers write into its elements without a lock.
 */
#include "engine/render/ImagePreloader.h"

#include "engine/base/FileUtils.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <utility>

namespace engine {

namespace {
constexpr unsigned kMostWorkers = 4;
}  // namespace

ImagePreloader::~ImagePreloader() {
    join();
    // Frees pictures that finish never handed over; SDL_FreeSurface accepts null for the rest.
    for (Item& item : items_) SDL_FreeSurface(item.pixels);
}

void ImagePreloader::start(std::vector<std::string> paths) {
    join();
    // The decoders are loaded here, once, before any thread uses them.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    for (std::string& path : paths) {
        if (path.empty() || TextureCache::getInstance()->textureForKey(path)) continue;
        std::string full = FileUtils::fullPath(path);
        items_.push_back({std::move(path), std::move(full), nullptr});
    }
    // hardware_concurrency may return 0, which the clamp raises to one worker.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers);
    for (unsigned w = 0; w < count && w < items_.size(); ++w) {
        workers_.emplace_back([this, w, count] {
            // Workers stride by count, so no two touch the same item: with four, worker 1 takes
            // items 1, 5 and 9.
            for (std::size_t i = w; i < items_.size(); i += count)
                items_[i].pixels = Texture::decodeFile(items_[i].fullPath);
        });
    }
}

void ImagePreloader::finish() {
    join();
    for (Item& item : items_) TextureCache::getInstance()->adopt(item.path, std::exchange(item.pixels, nullptr));
    items_.clear();
}

void ImagePreloader::join() {
    for (std::thread& worker : workers_) worker.join();
    workers_.clear();
}

}  // namespace engine
