#include "engine/render/Texture.h"

#include "engine/base/Log.h"
#include "engine/render/ImageHeader.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace engine {

namespace {

/// The most pixels one picture may claim before it is decoded (a 48-megapixel photo; about 190 MB
/// of decoded pixels), and the longest side it may claim.
constexpr long kMostDecodedPixels = 48L * 1000 * 1000;
constexpr long kLongestClaimedSide = 30000;
/// The longest side a texture keeps: a larger picture (a photo the player picked) is scaled down.
constexpr int kLongestTextureSide = 4096;

/// False (with the reason as SDL's error of this thread, which the caller logs) for a size no picture
/// may have.
bool saneSize(long width, long height) {
    if (width <= 0 || height <= 0 || width > kLongestClaimedSide || height > kLongestClaimedSide ||
        width * height > kMostDecodedPixels) {
        SDL_SetError("the picture claims %ldx%ld pixels, more than a picture may have", width, height);
        return false;
    }
    return true;
}

/// False (with the reason as SDL's error) for a file that is no picture or claims more pixels than a
/// picture may have.
bool claimsSaneSize(const std::string& fullPath) {
    const auto size = readImageDimensions(fullPath);
    if (!size) {
        SDL_SetError("not a PNG, JPEG or BMP picture");
        return false;
    }
    return saneSize(size->width, size->height);
}

/// The same picture with its longest side at kLongestTextureSide (the surface itself when it fits).
SDL_Surface* scaledToFit(SDL_Surface* rgba) {
    const int longest = std::max(rgba->w, rgba->h);
    if (longest <= kLongestTextureSide) return rgba;
    const double k = static_cast<double>(kLongestTextureSide) / longest;
    const int w = std::max(1, static_cast<int>(rgba->w * k));
    const int h = std::max(1, static_cast<int>(rgba->h * k));
    SDL_Surface* smaller = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (smaller) {
        SDL_SetSurfaceBlendMode(rgba, SDL_BLENDMODE_NONE);
        if (SDL_BlitScaled(rgba, nullptr, smaller, nullptr) != 0) {
            SDL_FreeSurface(smaller);
            smaller = nullptr;
        }
    }
    SDL_FreeSurface(rgba);
    return smaller;
}

/// Every texture keeps its pixels in one format, so uploads need no conversion on the fly.
SDL_Surface* toRgba(SDL_Surface* surface) {
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32) {
        ++surface->refcount;
        return surface;
    }
    return SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
}
}  // namespace

SDL_Surface* Texture::decodeFile(const std::string& fullPath) {
    if (!claimsSaneSize(fullPath)) return nullptr;
    SDL_Surface* decoded = IMG_Load(fullPath.c_str());
    if (!decoded) return nullptr;
    // The decoder may still have read a larger size than the header gave: no conversion of it.
    if (!saneSize(decoded->w, decoded->h)) {
        SDL_FreeSurface(decoded);
        return nullptr;
    }
    SDL_Surface* rgba = toRgba(decoded);
    SDL_FreeSurface(decoded);
    return rgba ? scaledToFit(rgba) : nullptr;
}

Texture* Texture::createWithDecoded(SDL_Surface* rgba, const std::string& path) {
    if (!rgba) return nullptr;
    return createObject<Texture>(rgba, path);
}

Texture* Texture::createWithFile(const std::string& fullPath, const std::string& path) {
    return createWithDecoded(decodeFile(fullPath), path);
}

Texture* Texture::createWithSurface(SDL_Surface* surface, const std::string& path) {
    if (!surface) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return nullptr;
    return createObject<Texture>(rgba, path);
}

Texture* Texture::createRenderTarget(Renderer& renderer, int widthPixels, int heightPixels) {
    return createObject<Texture>(renderer, widthPixels, heightPixels);
}

bool Texture::init(SDL_Surface* ownedSurface, const std::string& path) {
    pixels_ = ownedSurface;
    width_ = ownedSurface->w;
    height_ = ownedSurface->h;
    path_ = path;
    return width_ > 0 && height_ > 0;
}

bool Texture::init(Renderer& renderer, int widthPixels, int heightPixels) {
    if (!renderer.isOpen() || widthPixels <= 0 || heightPixels <= 0) return false;
    gpu_ = SDL_CreateTexture(renderer.sdlRenderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, widthPixels,
                             heightPixels);
    if (!gpu_) {
        log("Texture: cannot make a %dx%d render target (%s)", widthPixels, heightPixels, SDL_GetError());
        return false;
    }
    SDL_SetTextureScaleMode(gpu_, SDL_ScaleModeLinear);
    gpuGeneration_ = Renderer::generation();
    width_ = widthPixels;
    height_ = heightPixels;
    renderTarget_ = true;
    return true;
}

Texture::~Texture() {
    dropGpuTexture();
    if (pixels_) SDL_FreeSurface(pixels_);
}

void Texture::dropGpuTexture() {
    // A texture of a closed renderer was destroyed with it.
    if (gpu_ && gpuGeneration_ == Renderer::generation()) SDL_DestroyTexture(gpu_);
    gpu_ = nullptr;
}

bool Texture::isOpaque() {
    if (opacity_ == Opacity::Unknown) {
        opacity_ = Opacity::Translucent;
        if (pixels_ && !renderTarget_ && SDL_LockSurface(pixels_) == 0) {
            // RGBA32 keeps alpha in the fourth byte of every pixel, whatever the byte order.
            bool opaque = true;
            for (int y = 0; opaque && y < pixels_->h; ++y) {
                const auto* row =
                    static_cast<const Uint8*>(pixels_->pixels) + static_cast<std::ptrdiff_t>(y) * pixels_->pitch;
                for (int x = 0; x < pixels_->w; ++x) {
                    if (row[x * 4 + 3] != 255) {
                        opaque = false;
                        break;
                    }
                }
            }
            SDL_UnlockSurface(pixels_);
            if (opaque) opacity_ = Opacity::Opaque;
        }
    }
    return opacity_ == Opacity::Opaque;
}

SDL_Texture* Texture::sdlTexture(SDL_Renderer* renderer) {
    if (gpu_ && gpuGeneration_ == Renderer::generation()) return gpu_;
    dropGpuTexture();
    if (!pixels_ || !renderer) return nullptr;
    gpu_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width_, height_);
    if (!gpu_ || SDL_UpdateTexture(gpu_, nullptr, pixels_->pixels, pixels_->pitch) != 0) {
        log("Texture: cannot upload '%s' (%s)", path_.c_str(), SDL_GetError());
        if (gpu_) SDL_DestroyTexture(gpu_);
        gpu_ = nullptr;
        return nullptr;
    }
    // Scaled and turned sprites are sampled smoothly, as the classic engine's textures were.
    SDL_SetTextureScaleMode(gpu_, SDL_ScaleModeLinear);
    gpuGeneration_ = Renderer::generation();
    return gpu_;
}

}  // namespace engine
