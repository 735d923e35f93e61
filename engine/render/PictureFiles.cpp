/*
 * Writes PNG files so that a failed write does not replace an existing picture, and decodes
 * batches of pictures on several threads, shrinking them if asked. Workers only fill slots of a
 * shared vector; the calling thread joins them and then makes the textures. Each surface has one
 * owner at a time, passing from the decoder through shrink to the texture.
 */
#include "engine/render/PictureFiles.h"

#include "engine/base/Log.h"
#include "engine/base/Worker.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <thread>

namespace engine {

namespace {

constexpr unsigned kMostDecoders = 4;

bool flushToDisk(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

/// Each output pixel the mean of the block of source pixels it covers (premultiplied by alpha, so
/// transparent pixels lend no colour).
SDL_Surface* shrink(SDL_Surface* rgba, float pixelScale) {
    // Rounds to the nearest pixel but keeps at least one, so a thin picture does not vanish.
    const int w = std::max(1, static_cast<int>(std::lround(rgba->w * pixelScale)));
    const int h = std::max(1, static_cast<int>(std::lround(rgba->h * pixelScale)));
    // When either side would not get smaller, the source itself comes back, as it does when no
    // surface can be made.
    if (w >= rgba->w || h >= rgba->h) return rgba;
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!small) return rgba;
    const auto* src = static_cast<const Uint8*>(rgba->pixels);
    auto* dst = static_cast<Uint8*>(small->pixels);
    for (int y = 0; y < h; ++y) {
        // Integer bounds tile the source without gaps or overlap: 5 rows into 2 give rows 0 to 1
        // and rows 2 to 4.
        const int y0 = y * rgba->h / h, y1 = std::max(y0 + 1, (y + 1) * rgba->h / h);
        for (int x = 0; x < w; ++x) {
            const int x0 = x * rgba->w / w, x1 = std::max(x0 + 1, (x + 1) * rgba->w / w);
            unsigned long r = 0, g = 0, b = 0, a = 0;
            for (int sy = y0; sy < y1; ++sy) {
                const Uint8* p = src + sy * rgba->pitch + x0 * 4;
                for (int sx = x0; sx < x1; ++sx, p += 4) {
                    r += p[0] * p[3];
                    g += p[1] * p[3];
                    b += p[2] * p[3];
                    a += p[3];
                }
            }
            Uint8* q = dst + y * small->pitch + x * 4;
            const unsigned long n = static_cast<unsigned long>((y1 - y0) * (x1 - x0));
            // Dividing by the alpha sum turns the weighted colour back to straight colour. One
            // opaque red pixel and one clear one give 65025 / 255 = 255 red, with alpha 255 / 2 =
            // 127.
            q[0] = static_cast<Uint8>(a ? r / a : 0);
            q[1] = static_cast<Uint8>(a ? g / a : 0);
            q[2] = static_cast<Uint8>(a ? b / a : 0);
            q[3] = static_cast<Uint8>(a / n);
        }
    }
    // The source is consumed only on this path, so callers must go on with the returned pointer
    // alone.
    SDL_FreeSurface(rgba);
    return small;
}

struct Decoded {
    SDL_Surface* pixels = nullptr;
    int width = 0, height = 0;  // of the file's picture
};

}  // namespace

void preparePictureCodecs() { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

bool writePngFile(SDL_Surface* rgba, const std::string& path) {
    // The picture is built under a temporary name beside the target, so an earlier file at path
    // stays whole until the rename.
    const std::string part = path + ".part";
    bool ok = rgba && IMG_SavePNG(rgba, part.c_str()) == 0;
    if (!ok) log("cannot write the picture '%s' (%s)", path.c_str(), SDL_GetError());
    // Flushed before the rename, so the final name is not given to data that has yet to reach the
    // disk.
    ok = ok && flushToDisk(part);
    ok = ok && std::rename(part.c_str(), path.c_str()) == 0;
    if (!ok) {
        std::remove(part.c_str());
        log("the picture '%s' was not written", path.c_str());
    }
    return ok;
}

std::vector<RefPtr<Texture>> decodePictureFiles(const std::vector<std::string>& fullPaths, float pixelScale) {
    std::vector<Decoded> decoded(fullPaths.size());
    // An empty list gives a count of 0: no worker starts and the result is empty.
    const unsigned count = std::min<unsigned>(std::clamp(std::thread::hardware_concurrency(), 1u, kMostDecoders),
                                              static_cast<unsigned>(fullPaths.size()));
    preparePictureCodecs();
    std::vector<std::thread> workers;
    for (unsigned w = 0; w < count; ++w) {
        workers.push_back(startWorker([&, w] {
            // Each worker strides by count from its own start, so no slot of decoded is shared and
            // no lock is needed.
            for (std::size_t i = w; i < fullPaths.size(); i += count) {
                SDL_Surface* pixels = Texture::decodeFile(fullPaths[i]);
                if (!pixels) continue;
                // The file's size is noted first, because shrink may free this surface.
                decoded[i] = {nullptr, pixels->w, pixels->h};
                decoded[i].pixels = pixelScale < 1 ? shrink(pixels, pixelScale) : pixels;
            }
        }));
    }
    for (std::thread& worker : workers) finishWorker(worker);

    // Keeps one entry for each path in the same order; a picture that fails leaves a null entry.
    std::vector<RefPtr<Texture>> textures(fullPaths.size());
    for (std::size_t i = 0; i < fullPaths.size(); ++i) {
        Decoded& d = decoded[i];
        if (!d.pixels) {
            log("cannot read the picture '%s'", fullPaths[i].c_str());
            continue;
        }
        // Read before the surface is handed over to the texture.
        const int shownWidth = d.pixels->w;
        Texture* texture = Texture::createWithDecoded(d.pixels, fullPaths[i]);
        if (!texture) continue;
        // A 1000-pixel-wide file shrunk to 500 gets scale 0.5, so its size in points stays that of
        // the file.
        texture->setContentScale(static_cast<float>(shownWidth) / static_cast<float>(d.width));
        textures[i] = texture;
    }
    return textures;
}

}  // namespace engine
