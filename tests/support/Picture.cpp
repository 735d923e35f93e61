/*
 * Loads an image once and keeps its own copy as four bytes per pixel, so reads need no format
 * handling; after a failed load, pixel() returns zeros.
 */
#include "support/Picture.h"

#include <SDL_image.h>

#include <algorithm>

namespace testing_support {

Picture::Picture(const std::string& path) {
    if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
        surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
}

Picture::~Picture() {
    if (surface_) SDL_FreeSurface(surface_);
}

Picture::Pixel Picture::pixel(int x, int y) const {
    if (!surface_) return {};
    x = std::clamp(x, 0, surface_->w - 1);
    y = std::clamp(y, 0, surface_->h - 1);
    // Rows are pitch bytes apart, which can be more than width * 4.
    const auto* p = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace testing_support
