#pragma once
// Places glyph rectangles on one texture page: shelves filled left to right, tallest glyphs first.

#include <vector>

namespace fonts {

struct PackedRect {
    int x = 0, y = 0;
};

struct AtlasLayout {
    int width = 0, height = 0;       // power-of-two page size
    std::vector<PackedRect> places;  // one per input size, in input order
};

/// sizes: width and height of every rectangle; padding: empty pixels kept around each one.
AtlasLayout packAtlas(const std::vector<std::pair<int, int>>& sizes, int padding);

}  // namespace fonts
