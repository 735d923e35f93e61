// The pet's pictures: every style of every outfit family exists, overlays and hair masks match the
// pictures they belong to, tinted pictures are drawn in greys so the tint gives their colour, and
// an assembled pet lines up at the offsets the room places its parts at.

#include "support/TestPaths.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Loads the pet's pictures as ARGB8888 surfaces and tests their sizes, their greyness and how much
// the hair masks cover. The last test goes further: dress turns an Outfit into an ordered list of
// Parts, paint blends each Part onto one shared Canvas, and the test then probes alpha down the
// middle of each pet and saves the result as a PNG. Painting order is layering order, so a part
// later in the list covers an earlier one. The pixel loops rely on load's format, because they
// take the channels apart with fixed shifts.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Gives null when the picture can't be read or converted, so callers test the result before
// touching its fields. The file's own surface is freed here, and the caller owns the converted
// copy.
Surface load(const std::string& relative) {
    SDL_Surface* raw = IMG_Load((testing_support::assetDir() + "/" + relative).c_str());
    if (!raw) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    return Surface(argb);
}

// The format must take exactly one int. Text beyond 95 characters would be cut to fit the buffer
// and its terminator.
std::string numbered(const char* format, int n) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, format, n);
    return buffer;
}

// Both ends of the number range are included, and format and extFormat are filled with the same
// number.
struct Family {
    const char* format;
    int first, last;
    int width, height;
    const char* extFormat;  // same size as the picture, where a style has one
};

// Styles follow from the id blocks of 40: hair (4770 - 770) / 40 = 100, shoes (5571 - 4772) / 40 + 1
// = 20, hats (7972 - 5573) / 40 + 1 = 60, glasses 50, shirts 100, tops 60. Overlay sizes follow
// from the centres the overlays are placed at.
const Family kFamilies[] = {
    {"hair/hair_%d.png", 0, 100, 260, 260, nullptr},
    {"hair_mask/hair_mask_%d.png", 1, 60, 260, 260, nullptr},
    {"hat/hat_%d.png", 1, 60, 331, 336, "hat/hat_%d_ext.png"},
    {"glasses/glasses_%d.png", 1, 50, 239, 99, "glasses/glasses_%d_ext.png"},
    {"shirt/shirt_%d.png", 1, 100, 163, 125, "shirt/shirt_%d_ext.png"},
    {"top/top_%d.png", 1, 60, 163, 125, "top/top_%d_ext.png"},
    {"leg/leg_%d.png", 0, 20, 89, 99, nullptr},
    {"leg/leg_%d_ext.png", 1, 20, 89, 99, nullptr},
    {"hand/hand_%d.png", 0, 2, 67, 74, nullptr},
    {"hand/hand_%d_ext.png", 1, 2, 67, 74, nullptr},
    {"face/ex-%d.png", 1, 22, 216, 180, nullptr},
    {"basic/mouth_%d.png", 1, 12, 50, 36, nullptr},
};

TEST(PetAssets, EveryStyleOfEveryFamilyHasItsSize) {
    for (const auto& family : kFamilies) {
        for (int n = family.first; n <= family.last; ++n) {
            const std::string path = numbered(family.format, n);
            Surface picture = load(path);
            // Fatal, because the size checks below read through the pointer. The size checks
            // themselves carry on, so one run lists all wrong sizes up to the first unreadable
            // picture.
            ASSERT_TRUE(picture) << path;
            EXPECT_EQ(picture->w, family.width) << path;
            EXPECT_EQ(picture->h, family.height) << path;
            if (family.extFormat) {
                const std::string ext = numbered(family.extFormat, n);
                // A style may lack an overlay, so a missing file is passed over. One that exists
                // must load and match its picture's size, since both are drawn centred on the same
                // point.
                if (!fs::exists(testing_support::assetDir() + "/" + ext)) continue;
                Surface overlay = load(ext);
                ASSERT_TRUE(overlay) << ext;
                EXPECT_EQ(overlay->w, family.width) << ext;
                EXPECT_EQ(overlay->h, family.height) << ext;
            }
        }
    }
}

TEST(PetAssets, HungerFramesHaveTheAnimatedRectangle) {
    // Both frames must share one size so that swapping them does not shift the picture.
    for (const char* path : {"basic/laper1.png", "basic/laper2.png"}) {
        Surface frame = load(path);
        ASSERT_TRUE(frame) << path;
        EXPECT_EQ(frame->w, 129) << path;
        EXPECT_EQ(frame->h, 145) << path;
    }
}

TEST(PetAssets, FaceAndSignPicturesExist) {
    const char* paths[] = {"basic/face.png",
                           "basic/redface.png",
                           "basic/eyes_1_0.png",
                           "basic/eyes_1_1.png",
                           "basic/eyes_2_1.png",
                           "basic/eyes_3_1.png",
                           "basic/eyes_4_1.png",
                           "basic/eyes_5_1.png",
                           "basic/eyes_6_1.png",
                           "basic/eyes_6_12.png",
                           "basic/eyes_7_1.png",
                           "basic/eyes_8_1.png",
                           "basic/eyes_9_1.png",
                           "basic/eyebrow.png",
                           "basic/eyebrow_2.png",
                           "basic/eyebrow_4.png",
                           "basic/blush.png",
                           "basic/flu.png",
                           "basic/shadow.png",
                           "basic/full.png",
                           "basic/love.png",
                           "basic/zz.png",
                           "body/body_0.png",
                           "body/body_1.png",
                           "lowerBody/lowerBody_0.png",
                           "lowerBody/lowerBody_1.png"};
    // Not fatal, so one run names all the missing pictures.
    for (const char* path : paths) EXPECT_TRUE(load(path)) << path;
}

// Largest spread between the colour channels over the clearly visible pixels.
int colourSpread(SDL_Surface* s) {
    // Stays 0 when no pixel is opaque enough to count.
    int spread = 0;
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch, which is in bytes and may be more than four times the width.
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            Uint32 p = row[x];
            // Alpha is the top byte: 0xFF804020 gives a 255, r 128, g 64, b 32, which is a spread
            // of 96.
            int a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            // Pixels below half alpha barely show, so their colour is not held against the
            // picture.
            if (a < 128) continue;
            spread = std::max(spread, std::max({r, g, b}) - std::min({r, g, b}));
        }
    }
    return spread;
}

// Tinting multiplies each channel, as paint does: a grey of 200 under the tint 255, 192, 2 becomes
// about 200, 151, 2. A picture with colour of its own would shift that result.
TEST(PetAssets, TintedPicturesAreGrey) {
    std::vector<std::string> tinted = {"basic/eyes_1_1.png", "body/body_1.png", "hand/hand_1.png", "hand/hand_2.png",
                                       "lowerBody/lowerBody_1.png"};
    // The large families are sampled rather than read whole: steps of 7 from 0 to 100 give 0, 7,
    // up to 98, which is 15 hair pictures.
    for (int n = 0; n <= 100; n += 7) tinted.push_back(numbered("hair/hair_%d.png", n));
    for (int n = 1; n <= 60; n += 7) tinted.push_back(numbered("hat/hat_%d.png", n));
    for (int n = 1; n <= 50; n += 7) tinted.push_back(numbered("glasses/glasses_%d.png", n));
    for (int n = 1; n <= 100; n += 9) tinted.push_back(numbered("shirt/shirt_%d.png", n));
    for (int n = 1; n <= 60; n += 7) tinted.push_back(numbered("top/top_%d.png", n));
    // Starts at 1 because dress draws leg_0, the bare foot, without a tint.
    for (int n = 1; n <= 20; n += 3) tinted.push_back(numbered("leg/leg_%d.png", n));
    for (const auto& path : tinted) {
        Surface picture = load(path);
        ASSERT_TRUE(picture) << path;
        EXPECT_LE(colourSpread(picture.get()), 24) << path;  // the outline is a near-grey too
    }
}

TEST(PetAssets, HairMasksAreWhiteOrClear) {
    for (int n = 1; n <= 60; ++n) {
        Surface mask = load(numbered("hair_mask/hair_mask_%d.png", n));
        ASSERT_TRUE(mask);
        // Half-clear or off-white pixels land in neither count, so the two need not add up to the
        // whole. A 260 x 260 mask has 67600 pixels, and each count must exceed 6760.
        int clear = 0, shown = 0;
        for (int y = 0; y < mask->h; ++y) {
            auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(mask->pixels) + y * mask->pitch);
            for (int x = 0; x < mask->w; ++x) {
                int a = row[x] >> 24;
                if (a == 0) ++clear;
                if (a == 255 && (row[x] & 0xffffff) == 0xffffff) ++shown;
            }
        }
        // Every hat hides some hair and leaves some showing.
        EXPECT_GT(clear, mask->w * mask->h / 10) << n;
        EXPECT_GT(shown, mask->w * mask->h / 10) << n;
    }
}

// ---- Assembling the pet as the room places it -------------------------------------------------

struct Canvas {
    // Design-space window of the preview, y up.
    double left, bottom;
    // One pixel per design unit. Row 0 of the pixels is the top row, although design y grows
    // upwards.
    int width, height;
    // Four floats a pixel in the order r, g, b, a, all zero where nothing has been painted.
    std::vector<float> rgba;  // premultiplied
};

// The anchor is a fraction of the picture's size, counted from its left and bottom edges: ay 0
// stands the picture on y, 0.5 centres it and 1 hangs it below y.
struct Part {
    std::string path;
    double x, y;  // design position of the anchor
    double ax = 0.5, ay = 0.5;
    // Flips the pixels inside the placed rectangle and leaves the anchor alone, so the caller also
    // has to swap an uneven ax, such as 0.75 for 0.25.
    bool mirror = false;
    // White leaves the picture's colours as they are. paint reads only r, g and b, so see-through
    // parts use opacity instead.
    SDL_Color tint{255, 255, 255, 255};
    std::string mask;  // hair mask, concentric with the picture
    double opacity = 1.0;
};

Part at(const std::string& path, double x, double y, double ax = 0.5, double ay = 0.5, bool mirror = false) {
    Part part;
    part.path = path;
    part.x = x, part.y = y, part.ax = ax, part.ay = ay, part.mirror = mirror;
    return part;
}

// Works on its own copy, so the part passed in by name keeps its tint.
Part tinted(Part part, SDL_Color tint) {
    part.tint = tint;
    return part;
}

// Draws one part over what the canvas already holds, pixel for pixel without scaling.
void paint(Canvas& canvas, const Part& part) {
    Surface picture = load(part.path);
    // dress asks for overlays without checking that the style has one, so a picture that does not
    // load is simply not drawn.
    if (!picture) return;
    Surface mask = part.mask.empty() ? nullptr : load(part.mask);
    const int w = picture->w, h = picture->h;
    // Hair of 260 x 260 centred at (239, 440) gets left 109 and top 570; top is the upper edge, as
    // y points up.
    const double left = part.x - part.ax * w, top = part.y - part.ay * h + h;
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            // The mask below is looked up with the same flipped column, so it turns together with
            // the picture.
            int si = part.mirror ? w - 1 - i : i;
            Uint32 p = static_cast<const Uint32*>(picture->pixels)[j * picture->pitch / 4 + si];
            double a = (p >> 24) / 255.0 * part.opacity;
            if (mask) {
                // Half the size difference lines up the two centres: a 300 wide picture with a 260
                // wide mask reads mask column 0 at its own column 20. Picture pixels beyond the
                // mask are hidden.
                int mi = si - (w - mask->w) / 2, mj = j - (h - mask->h) / 2;
                bool inside = mi >= 0 && mj >= 0 && mi < mask->w && mj < mask->h;
                a *= inside ? (static_cast<const Uint32*>(mask->pixels)[mj * mask->pitch / 4 + mi] >> 24) / 255.0 : 0;
            }
            if (a <= 0) continue;
            // floor rather than a bare cast, which would round -0.5 up to 0 and pull pixels from
            // outside the canvas into its first column.
            int ox = static_cast<int>(std::floor(left + i - canvas.left));
            int oy = static_cast<int>(std::floor(canvas.bottom + canvas.height - (top - j)));
            // Parts may stick out of the window. With the canvas top at 560, hair whose top is at
            // 570 loses its first ten rows.
            if (ox < 0 || oy < 0 || ox >= canvas.width || oy >= canvas.height) continue;
            float* d = &canvas.rgba[(oy * canvas.width + ox) * 4];
            double c[3] = {((p >> 16) & 255) / 255.0 * part.tint.r / 255.0,
                           ((p >> 8) & 255) / 255.0 * part.tint.g / 255.0, (p & 255) / 255.0 * part.tint.b / 255.0};
            // Source-over blending: the colour is multiplied by its alpha here, while the canvas
            // value already is. Half-clear paint over a half-clear canvas pixel gives alpha 0.5 +
            // 0.5 * 0.5 = 0.75.
            for (int k = 0; k < 3; ++k) d[k] = static_cast<float>(c[k] * a + d[k] * (1 - a));
            d[3] = static_cast<float>(a + d[3] * (1 - a));
        }
    }
}

// The outfit table fills these members by position, so changing their order changes what its
// numbers mean.
struct Outfit {
    // hair and shoes of 0 still draw a picture, hair_0 and leg_0. clothes picks the hand picture,
    // so it stays within 0 to 2, while pants only counts as zero or not.
    int hair, hat, glasses, shirt, top, shoes, clothes, pants;  // style numbers, 0 = none / bare
    // Some tints are shared: clothTint also colours sleeves, body and pants, topTint the glasses,
    // and shoeTint the hat.
    SDL_Color hairTint, clothTint, topTint, shoeTint;
    int eyes = 1, mouth = 1;  // special eye picture number (1 = the worn iris), mouth number
    int signs = 0;            // 1 sick and hungry, 2 a funny face and sleep, 3 love and full
    // Read only when signs is 2, and then it must name one of the ex pictures, 1 to 22.
    int funnyFace = 0;
};

// Parts of the pet standing at the room's anchors, in drawing order.
std::vector<Part> dress(const Outfit& o, double dx, double dy) {
    const SDL_Color eyes{51, 51, 51, 255};
    // Origin for the parts placed through head: an offset of (0, 128) means (239 + dx, 440). dy is
    // left out here because the loop at the end adds it to all parts.
    const double fx = 239 + dx, fy = 312;
    auto head = [&](const std::string& path, double x, double y, double ax = 0.5, double ay = 0.5,
                    bool mirror = false) { return at(path, fx + x, fy + y, ax, ay, mirror); };
    std::vector<Part> parts;
    parts.push_back(at("basic/shadow.png", 240 + dx, 217.5));
    const std::string hand = numbered("hand/hand_%d.png", o.clothes);
    const std::string handExt = numbered("hand/hand_%d_ext.png", o.clothes);
    for (int side = 0; side < 2; ++side) {
        bool right = side == 1;
        double x = (right ? 281.75 : 197) + dx;
        // The anchor lies a quarter of the width in from the edge nearest the body. With a width
        // of 67 the left hand spans 146.75 to 213.75 and the right one 265 to 332.
        Part p = at(hand, x, 312.5, right ? 0.25 : 0.75, 0.75, right);
        if (o.clothes) p.tint = o.clothTint;
        parts.push_back(p);
        // Overlays go on right after their tinted picture and stay untinted, so they keep their
        // own colours.
        if (o.clothes) parts.push_back(at(handExt, x, 312.5, p.ax, p.ay, right));
    }
    Part pants = at(numbered("lowerBody/lowerBody_%d.png", o.pants ? 1 : 0), 240 + dx, 240);
    if (o.pants) pants.tint = o.clothTint;
    parts.push_back(pants);
    Part body = at(numbered("body/body_%d.png", o.clothes ? 1 : 0), 240 + dx, 252.5, 0.5, 0);
    if (o.clothes) body.tint = o.clothTint;
    parts.push_back(body);
    if (o.shirt) {
        parts.push_back(tinted(at(numbered("shirt/shirt_%d.png", o.shirt), 240 + dx, 290), o.clothTint));
        parts.push_back(at(numbered("shirt/shirt_%d_ext.png", o.shirt), 240 + dx, 290));
    }
    // Comes after the shirt so that the top covers it.
    if (o.top) {
        parts.push_back(tinted(at(numbered("top/top_%d.png", o.top), 240 + dx, 290), o.topTint));
        parts.push_back(at(numbered("top/top_%d_ext.png", o.top), 240 + dx, 290));
    }
    for (int side = 0; side < 2; ++side) {
        bool right = side == 1;
        double x = (right ? 275 : 204) + dx;
        const double ax = right ? 0.25 : 0.75;
        Part shoe = at(numbered("leg/leg_%d.png", o.shoes), x, 217, ax, 0.25, right);
        // A bare foot keeps its own colours; only a worn shoe takes the tint.
        parts.push_back(o.shoes ? tinted(shoe, o.shoeTint) : shoe);
        if (o.shoes) parts.push_back(at(numbered("leg/leg_%d_ext.png", o.shoes), x, 217, ax, 0.25, right));
    }
    // Stands on the head's origin, and being drawn after body and clothes it covers them where
    // they overlap.
    parts.push_back(head("basic/face.png", 0, 0, 0.5, 0));
    for (int side = -1; side <= 1; side += 2) {
        Part blush = head("basic/blush.png", side * 47, 25, 0.5, 0.5, side > 0);
        blush.opacity = 178 / 255.0;
        parts.push_back(blush);
    }
    parts.push_back(head(numbered("basic/mouth_%d.png", o.mouth), 0, 13));
    for (int side = -1; side <= 1; side += 2) {
        // Eyes 1 and 6 are built from the untinted eyes_1_0 with the dark tinted eyes_1_1 on top,
        // and 6 adds one more picture over both. Other numbers replace the whole set with a single
        // picture.
        if (o.eyes == 1 || o.eyes == 6) {
            parts.push_back(head("basic/eyes_1_0.png", side * 31, 26, 0.5, 0, side > 0));
            parts.push_back(tinted(head("basic/eyes_1_1.png", side * 29, 24, 0.5, 0, side > 0), eyes));
            if (o.eyes == 6) parts.push_back(head("basic/eyes_6_1.png", side * 30, 70.5, 0.5, 0.5, side > 0));
        } else {
            parts.push_back(head(numbered("basic/eyes_%d_1.png", o.eyes), side * 29, 24, 0.5, 0, side > 0));
        }
        parts.push_back(head("basic/eyebrow.png", side * 29, 90, 0.5, 0.5, side > 0));
    }
    // Signs come before hair, glasses and hat, which therefore cover them where they meet.
    if (o.signs == 1) {
        parts.push_back(head("basic/redface.png", 0, 0, 0.5, 0));
        parts.push_back(head("basic/flu.png", 8, 34, 0.5, 1));
        parts.push_back(at("basic/laper1.png", 332 + dx, 260));
    } else if (o.signs == 2) {
        parts.push_back(head(numbered("face/ex-%d.png", o.funnyFace), 0, 90));
        parts.push_back(at("basic/zz.png", 163 + dx, 462));
    } else if (o.signs == 3) {
        parts.push_back(at("basic/love.png", 300 + dx, 430));
        parts.push_back(at("basic/full.png", 281 + dx, 282));
    }
    Part hair = head(numbered("hair/hair_%d.png", o.hair), 0, 128);
    hair.tint = o.hairTint;
    // The mask is chosen by the hat's number, not the hair's, since the hat decides which hair is
    // hidden.
    if (o.hat) hair.mask = numbered("hair_mask/hair_mask_%d.png", o.hat);
    parts.push_back(hair);
    Part hairExt = head(numbered("hair/hair_%d_ext.png", o.hair), 0, 128);
    // Without the same mask the overlay would still show where the hair beneath it is cut away.
    hairExt.mask = hair.mask;
    parts.push_back(hairExt);
    if (o.glasses) {
        parts.push_back(tinted(head(numbered("glasses/glasses_%d.png", o.glasses), 2.5, 58), o.topTint));
        parts.push_back(head(numbered("glasses/glasses_%d_ext.png", o.glasses), 2.5, 58));
    }
    if (o.hat) {
        parts.push_back(tinted(head(numbered("hat/hat_%d.png", o.hat), -3, 148), o.shoeTint));
        parts.push_back(head(numbered("hat/hat_%d_ext.png", o.hat), -3, 148));
    }
    // The only place dy is applied; adding it to a part above as well would move that part twice.
    for (auto& part : parts) part.y += dy;
    return parts;
}

TEST(PetAssets, AssembledPetHangsTogether) {
    const SDL_Color kWhite{255, 255, 255, 255};
    const Outfit outfits[] = {
        {0, 0, 0, 0, 0, 0, 0, 0, {255, 192, 2, 255}, kWhite, kWhite, kWhite, 1, 1, 1},
        {13,
         0,
         0,
         7,
         0,
         2,
         1,
         1,
         {159, 67, 8, 255},
         {102, 207, 250, 255},
         {255, 74, 139, 255},
         {255, 153, 14, 255},
         1,
         1,
         2,
         1},
        {28, 12, 0, 23, 5, 8, 2, 1, {51, 51, 51, 255}, {255, 74, 139, 255}, {0, 108, 179, 255}, {124, 208, 0, 255}},
        {45,
         27,
         11,
         61,
         18,
         14,
         1,
         0,
         {248, 136, 231, 255},
         {124, 208, 0, 255},
         {255, 192, 2, 255},
         {152, 38, 253, 255}},
        {77, 44, 26, 88, 41, 19, 2, 1, {41, 197, 255, 255}, {255, 153, 14, 255}, {94, 8, 153, 255}, {240, 45, 23, 255}},
        {4,
         8,
         0,
         3,
         1,
         5,
         1,
         1,
         {81, 42, 2, 255},
         {255, 248, 186, 255},
         {0, 154, 149, 255},
         {255, 12, 247, 255},
         2,
         3,
         3},
        {51, 3, 0, 34, 3, 10, 0, 1, {217, 222, 224, 255}, {243, 9, 40, 255}, {3, 40, 132, 255}, {0, 0, 0, 255}, 6, 9},
        {66,
         5,
         45,
         0,
         0,
         3,
         2,
         1,
         {255, 109, 4, 255},
         {41, 197, 255, 255},
         {248, 136, 231, 255},
         {253, 248, 0, 255},
         4,
         5},
        {99,
         38,
         35,
         72,
         6,
         16,
         1,
         1,
         {199, 21, 19, 255},
         {124, 208, 0, 255},
         {255, 153, 14, 255},
         {106, 116, 171, 255},
         5,
         12},
        {20,
         49,
         17,
         97,
         60,
         12,
         2,
         1,
         {36, 178, 255, 255},
         {94, 8, 153, 255},
         {255, 74, 139, 255},
         {255, 192, 2, 255},
         9,
         7},
    };
    const int count = sizeof outfits / sizeof outfits[0];
    // Rounds up, so a part-filled last row still gets its space: 10 outfits in 5 columns make (10
    // + 4) / 5 = 2 rows.
    const int columns = 5, rows = (count + columns - 1) / columns;
    // Each pet has a cell of 300 x 390. Further rows lie below the first, so the bottom drops by
    // 390 for each: two rows span y -220 to 560.
    Canvas canvas{90, 170 - 390.0 * (rows - 1), 300 * columns, 390 * rows, {}};
    // The cast comes first so that the product is worked out in size_t rather than int.
    canvas.rgba.assign(static_cast<size_t>(canvas.width) * canvas.height * 4, 0.f);
    auto dx = [&](int i) { return (i % columns) * 300.0; };
    // The division is meant to be whole: pet 7 is in row 1, column 2, so it moves by dx 600 and dy
    // -390.
    auto dy = [&](int i) { return -(i / columns) * 390.0; };
    for (int i = 0; i < count; ++i)
        for (const auto& part : dress(outfits[i], dx(i), dy(i))) paint(canvas, part);

    // Head, body and feet overlap: no gaps down the middle of each pet.
    for (int i = 0; i < count; ++i) {
        // 61 probes down the line x 240 of each pet. For pet 0, y 230 reads column 150, row 330.
        for (double y = 230; y <= 470; y += 4) {
            int ox = static_cast<int>(240 + dx(i) - canvas.left);
            int oy = static_cast<int>(canvas.bottom + canvas.height - (y + dy(i)));
            // Offset 3 is alpha. Stacked soft edges can pass together: two layers of 0.7 make
            // 0.91.
            EXPECT_GT(canvas.rgba[(oy * canvas.width + ox) * 4 + 3], 0.9f) << "pet " << i << " y " << y;
        }
    }

    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, canvas.width, canvas.height, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(out);
    for (int j = 0; j < canvas.height; ++j) {
        for (int i = 0; i < canvas.width; ++i) {
            const float* s = &canvas.rgba[(j * canvas.width + i) * 4];
            // Clamped first, because a value above 1 would spill into the neighbouring channel
            // when the pixel is packed.
            auto level = [&](float v) { return static_cast<Uint32>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
            // Composed over a pale room wall so the picture reads at a glance.
            float a = s[3];
            // The canvas colour already carries its alpha, so only the wall is weighted, by what
            // is left. An empty pixel gets the plain wall, with red at 237 and blue at 214.
            Uint32 r = level(s[0] + (1 - a) * 0.93f), g = level(s[1] + (1 - a) * 0.9f),
                   b = level(s[2] + (1 - a) * 0.84f);
            static_cast<Uint32*>(out->pixels)[j * out->pitch / 4 + i] = 0xff000000u | r << 16 | g << 8 | b;
        }
    }
    const std::string path = testing_support::freshTempDir("pet-preview") + "/pet-preview.png";
    // Not fatal, so the surface is still freed when saving fails.
    EXPECT_EQ(IMG_SavePNG(out, path.c_str()), 0);
    SDL_FreeSurface(out);
    std::printf("assembled pets written to %s\n", path.c_str());
}

}  // namespace
