#pragma once
// The pixels of a PNG file (a screenshot or a saved texture) as RGBA bytes, origin top left.

#include <SDL.h>

#include <cstdint>
#include <string>

namespace testing_support {

class Picture {
public:
    struct Pixel {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
    };

    explicit Picture(const std::string& path);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool valid() const { return surface_ != nullptr; }
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }
    /// The pixel at column x, row y (row 0 at the top), clamped to the picture.
    Pixel pixel(int x, int y) const;

private:
    SDL_Surface* surface_ = nullptr;
};

}  // namespace testing_support
