// The property-list (sprite sheet) reader: any bytes as a plist, read as a document and as a sprite
// sheet whose frames are cut from a small texture.

#include "FuzzInput.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/render/PropertyList.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"

#include <SDL.h>

namespace {

/// Every value read as every type the sheet reader asks for.
void readAll(const engine::PlistValue& value, int depth) {
    value.asFloat();
    value.asInt();
    value.asBool();
    value.find("frames");
    if (depth > 64) return;
    for (const auto& entry : value.dict) readAll(entry.second, depth + 1);
    for (const auto& item : value.array) readAll(item, depth + 1);
}

engine::Texture* sheetTexture() {
    static engine::RefPtr<engine::Texture> texture = [] {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
        engine::Texture* made = engine::Texture::createWithSurface(surface, "fuzz.png");
        SDL_FreeSurface(surface);
        return engine::RefPtr<engine::Texture>(made);
    }();
    return texture.get();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (auto root = engine::parsePropertyList(fuzz::asText(data, size), "fuzz.plist")) readAll(*root, 0);
    const std::string path = fuzz::writeScratchFile("sheet.plist", data, size);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(path, sheetTexture());
    engine::SpriteFrameCache::getInstance()->removeAllSpriteFrames();
    engine::ReleasePool::drain();
    engine::Log::clear();
    return 0;
}
