// The tint palettes. Colour items tint by (id - first id of their range) mod 40 into getColorOmi.

#include "game/record/qwertyCatalog.h"

#include <array>
#include <cstddef>

// The tables keep the layout of the rows they hold.
// clang-format off

namespace {

using engine::Color3B;

// Carries its index along with the colour so that the rows can be laid out in columns: the second
// entry written is index 10, not 1. The rows are checked first and then sorted into kColorOmi, the
// array that getColorOmi reads.
struct PaletteEntry {
    int index;
    Color3B rgb;
};

// Four columns of ten: index 0..9, 10..19, 20..29, 30..39.
constexpr PaletteEntry kColorOmiRows[] = {
    {0, {51, 51, 51}},     {10, {124, 208, 0}},  {20, {94, 8, 153}},    {30, {164, 13, 25}},
    {1, {217, 222, 224}},  {11, {112, 243, 87}}, {21, {152, 38, 253}},  {31, {254, 78, 8}},
    {2, {255, 255, 255}},  {12, {0, 78, 50}},    {22, {106, 116, 171}}, {32, {255, 153, 14}},
    {3, {255, 248, 186}},  {13, {1, 110, 62}},   {23, {255, 12, 247}},  {33, {255, 109, 4}},
    {4, {253, 248, 0}},    {14, {0, 154, 149}},  {24, {248, 136, 231}}, {34, {225, 109, 0}},
    {5, {255, 192, 2}},    {15, {3, 40, 132}},   {25, {255, 74, 139}},  {35, {159, 67, 8}},
    {6, {223, 186, 79}},   {16, {0, 108, 179}},  {26, {239, 7, 108}},   {36, {255, 153, 139}},
    {7, {227, 200, 154}},  {17, {102, 207, 250}}, {27, {240, 45, 23}},  {37, {139, 122, 95}},
    {8, {209, 203, 22}},   {18, {41, 197, 255}}, {28, {243, 9, 40}},    {38, {122, 99, 78}},
    {9, {180, 189, 25}},   {19, {36, 178, 255}}, {29, {199, 21, 19}},   {39, {81, 42, 2}},
};

constexpr int kColorOmiSize = 40;

// Forty entries, all in range and none repeated, must cover 0..39 completely, so no slot of the
// sorted array is left at its default colour.
constexpr bool everyIndexOnce() {
    std::array<int, kColorOmiSize> seen{};
    for (const PaletteEntry& e : kColorOmiRows) {
        // The range tests come first because they guard the array access. The post-increment
        // yields the count before this entry: 0 on the first sight of an index, 1 on a repeat,
        // which fails.
        if (e.index < 0 || e.index >= kColorOmiSize || seen[static_cast<std::size_t>(e.index)]++) return false;
    }
    return std::size(kColorOmiRows) == kColorOmiSize;
}
static_assert(everyIndexOnce(), "the palette lists each of its 40 indices exactly once");

// Built at compile time, so a lookup is a plain array read.
constexpr std::array<Color3B, kColorOmiSize> kColorOmi = [] {
    std::array<Color3B, kColorOmiSize> palette{};
    for (const PaletteEntry& e : kColorOmiRows) palette[static_cast<std::size_t>(e.index)] = e.rgb;
    return palette;
}();

// Pack 1, types 0..8.
constexpr Color3B kColorPack1[] = {
    {95, 194, 255}, {255, 0, 0},     {0, 255, 0},   {102, 255, 255}, {255, 153, 0},
    {255, 255, 0},  {255, 153, 255}, {204, 0, 255}, {51, 51, 51},
};

}  // namespace

Color3B qwertyCatalog::getColorOmi(int index) {
    // Callers may pass a negative remainder, as tintIndex gives for an id below the first of its
    // range; it ends here as white.
    if (index < 0 || index >= kColorOmiSize) return engine::colors::white;
    return kColorOmi[static_cast<std::size_t>(index)];
}

Color3B qwertyCatalog::getColorPack(int pack, int type) {
    // The bound follows the size of the array, so an added colour becomes reachable without a
    // change here.
    if (pack != 1 || type < 0 || type >= static_cast<int>(std::size(kColorPack1))) return engine::colors::white;
    return kColorPack1[type];
}
// clang-format on
