// The picture loading path: any bytes as an image file, through the header check and the decoder
// the texture cache uses, under the names of every kind of picture the game loads.

#include "FuzzInput.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/render/ImageHeader.h"
#include "engine/render/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The decoders pick the format by the bytes; the name only matters to formats without a magic.
    const char* name = size > 0 && (data[0] & 1) ? "picture.jpg" : "picture.png";
    const std::string path = fuzz::writeScratchFile(name, data, size);
    engine::readImageDimensions(path);
    if (engine::Texture* texture = engine::Texture::createWithDecoded(engine::Texture::decodeFile(path), name)) {
        texture->isOpaque();
    }
    engine::ReleasePool::drain();
    engine::Log::clear();
    return 0;
}
