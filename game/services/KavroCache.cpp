// Kavro's preloading into the audio engine and the texture and sprite-frame caches, and the folder
// flag that decides whether the paths keep their folders.

#include "game/services/Kavro.h"

#include "engine/audio/AudioEngine.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace {

bool keepFolders = true;

std::string cachedName(const std::string& path) {
    if (keepFolders) return path;
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool namesNoSound(const std::string& name) { return name.empty() || name == " "; }

}  // namespace

void Kavro::setFolder(bool flag) { keepFolders = flag; }
bool Kavro::getFolder() { return keepFolders; }

void Kavro::cacheSound(const std::string& name) {
    if (!namesNoSound(name)) engine::AudioEngine::getInstance()->preloadEffect(cachedName(name));
}

void Kavro::cacheMusic(const std::string& name) {
    if (!namesNoSound(name)) engine::AudioEngine::getInstance()->preloadBackgroundMusic(cachedName(name));
}

void Kavro::cachePlist(const std::string& image, const std::string& plist) {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(cachedName(plist), cachedName(image));
}

void Kavro::cacheImage(const std::string& image) { engine::TextureCache::getInstance()->addImage(cachedName(image)); }
