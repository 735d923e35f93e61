// A headless picture of the dressed pet in the room, written to the build folder for a look.

#include "FaceFixture.h"

#include "engine/render/Renderer.h"
#include "support/HeadlessRenderer.h"

#include <SDL_image.h>

using namespace face_test;

namespace {

engine::Renderer& renderer() { return testing_support::sharedHeadlessRenderer(480, 860); }

struct Rgb {
    int r, g, b;
};

/// The picture's pixel under a design point of a 480 x 860 window (the design space sits below the
/// 60-pixel advert strip, unscaled).
Rgb pixelAt(SDL_Surface* s, engine::Vec2 design) {
    const int x = static_cast<int>(design.x), y = 860 - 1 - static_cast<int>(design.y);
    const auto* px = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {px[0], px[1], px[2]};
}

}  // namespace

TEST_F(FaceTest, ThePetStandsDressedInTheRoom) {
    ASSERT_TRUE(renderer().isOpen());
    director()->setRenderer(&renderer());
    record()[83] = 770 + 40 * 2 + 5;  // hair style 2
    record()[84] = 690;               // clothes with sleeves
    record()[85] = 731;               // pants
    record()[86] = 4772 + 40;         // shoes
    record()[88] = 5573 + 40 * 3;     // a hat
    record()[89] = 7974 + 12;         // glasses
    record()[92] = 620;               // eye colour
    enterRoom();
    seconds(1.0f);
    room->eyesFollowMouse({330, 520});  // looking up to the right
    seconds(0.5f);

    const std::string png = testing_support::binaryDir() + "/room_face_pet.png";
    ASSERT_TRUE(renderer().screenshot(png));
    SDL_Surface* loaded = IMG_Load(png.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);

    // The face covers the wall behind the pet's head; the floor beside the feet shows the floor.
    const Rgb face = pixelAt(picture, {239, 360});
    const Rgb wall = pixelAt(picture, {100, 450});
    EXPECT_NE(face.r * 65536 + face.g * 256 + face.b, wall.r * 65536 + wall.g * 256 + wall.b);
    SDL_FreeSurface(picture);
    director()->setRenderer(nullptr);
}
