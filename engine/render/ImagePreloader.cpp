#include "engine/render/ImagePreloader.h"

#include "engine/base/FileUtils.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unordered_set>
#include <utility>

namespace engine {

namespace {
constexpr unsigned kMostWorkers = 4;
/// The first screen shows a few dozen pictures; a list longer than this is not one the game wrote.
constexpr std::size_t kMostListedImages = 256;
constexpr std::size_t kLongestListedPath = 256;
}  // namespace

ImagePreloader::~ImagePreloader() {
    join();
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
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers);
    for (unsigned w = 0; w < count && w < items_.size(); ++w) {
        workers_.emplace_back([this, w, count] {
            for (std::size_t i = w; i < items_.size(); i += count) items_[i].pixels = Texture::decodeFile(items_[i].fullPath);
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

std::vector<std::string> readImageList(const std::string& file) {
    std::vector<std::string> paths;
    std::unordered_set<std::string> seen;
    std::ifstream in(file);
    // Reading stops at the bound, so a damaged or hostile list costs no more than a good one.
    const std::size_t mostLines = kMostListedImages * 4;
    std::string line;
    for (std::size_t n = 0; n < mostLines && paths.size() < kMostListedImages && std::getline(in, line); ++n) {
        if (line.empty() || line.size() > kLongestListedPath || line.find("..") != std::string::npos ||
            line.front() == '/')
            continue;
        if (seen.count(line)) continue;
        std::error_code error;
        if (!std::filesystem::is_regular_file(FileUtils::fullPath(line), error)) continue;  // not in the pack
        seen.insert(line);
        paths.push_back(line);
    }
    return paths;
}

bool writeImageList(const std::string& file, const std::vector<std::string>& paths) {
    std::ofstream out(file, std::ios::trunc);
    for (const std::string& path : paths) out << path << '\n';
    return static_cast<bool>(out);
}

}  // namespace engine
