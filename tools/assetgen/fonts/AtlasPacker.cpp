/*
 * Arranges rectangles in rows on a page with power-of-two sides. packAtlas sorts indices by
 * height, not the sizes themselves, and has packAt lay them out at doubling widths until the page
 * shape is acceptable. Places are stored under the original index, so callers can pair them with
 * their input.
 */
#include "fonts/AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace fonts {
namespace {

int nextPowerOfTwo(int value) {
    int power = 1;
    while (power < value) power *= 2;
    return power;
}

// Shelf packing at a fixed page width; returns the height used.
int packAt(int pageWidth, const std::vector<std::pair<int, int>>& sizes, const std::vector<size_t>& order, int padding,
           std::vector<PackedRect>& places) {
    int x = padding, y = padding, shelfHeight = 0;
    for (size_t index : order) {
        const auto [width, height] = sizes[index];
        // The second test keeps the first rectangle of a shelf from wrapping, which would only add
        // an empty shelf.
        if (x + width + padding > pageWidth && x > padding) {
            y += shelfHeight + padding;
            x = padding;
            shelfHeight = 0;
        }
        places[index] = {x, y};
        x += width + padding;
        shelfHeight = std::max(shelfHeight, height);
    }
    return y + shelfHeight + padding;
}

}  // namespace

AtlasLayout packAtlas(const std::vector<std::pair<int, int>>& sizes, int padding) {
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Stable, so equal heights keep their input order and the layout is repeatable.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a].second > sizes[b].second; });
    int widest = 1;
    for (const auto& size : sizes) widest = std::max(widest, size.first + 2 * padding);

    // The narrowest power-of-two width whose page is no taller than it is wide.
    AtlasLayout layout;
    layout.places.resize(sizes.size());
    // Each pass overwrites all places. A used height of 50 at width 64 gives a 64 x 64 page, while
    // 70 moves on to width 128. From 4096 on, any height is accepted, which ends the loop.
    for (int width = nextPowerOfTwo(std::max(64, widest));; width *= 2) {
        const int used = packAt(width, sizes, order, padding, layout.places);
        if (used <= width || width >= 4096) {
            layout.width = width;
            layout.height = nextPowerOfTwo(used);
            return layout;
        }
    }
}

}  // namespace fonts
