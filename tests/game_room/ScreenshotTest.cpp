// Headless pictures of each room with the dressed pet, kept under the build tree (room_shots) for a
// look by eye. The test checks that the pet is drawn over every room: hiding it changes the head, the
// body and the feet.

#include "RoomFixture.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "support/HeadlessRenderer.h"
#include "support/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

namespace room_test {
namespace {

constexpr int kWidth = 480, kHeight = 800;

engine::Renderer& renderer() { return testing_support::sharedHeadlessRenderer(kWidth, kHeight); }

class Picture : public testing_support::Picture {
public:
    using testing_support::Picture::Picture;

    /// Pixels of the design rectangle (bottom-left x, y) that differ clearly between the pictures.
    int changed(const Picture& other, int x0, int y0, int w, int h) const {
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                const Pixel p = at(x, y);
                const Pixel q = other.at(x, y);
                n += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 40;
            }
        return n;
    }

private:
    /// The pixel at design point (x, y), origin bottom left: the stage fills the window below the
    /// advert strip, so design y maps onto the lower part.
    Pixel at(int x, int y) const {
        const int row = std::clamp(height() - 1 - y * height() / 860, 0, height() - 1);
        const int column = std::clamp(x * width() / kWidth, 0, width() - 1);
        return pixel(column, row);
    }
};

class RoomPictures : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        ASSERT_TRUE(renderer().isOpen());
        director()->setRenderer(&renderer());
    }
    void TearDown() override {
        RoomTest::TearDown();
        director()->setRenderer(nullptr);
        engine::TextureCache::getInstance()->removeAllTextures();
    }
    static std::string shots() {
        static const std::string dir = testing_support::freshTempDir("room_shots");
        return dir;
    }
    static std::string shoot(const std::string& name) {
        director()->stepFrame();
        const std::string path = shots() + "/" + name + ".png";
        EXPECT_TRUE(renderer().screenshot(path)) << path;
        return path;
    }
};

TEST_F(RoomPictures, EveryRoomShowsTheDressedPet) {
    int* r = record();
    r[83] = 812;    // hair
    r[84] = 655;    // clothes
    r[85] = 735;    // pants
    r[86] = 4790;   // shoes
    r[88] = 5620;   // hat
    r[89] = 7990;   // glasses
    r[90] = 13990;  // tops
    r[91] = 9990;   // shirt
    r[92] = 612;    // eyes
    r[104] = 2;
    struct Shot {
        int room;
        const char* name;
    };
    for (const Shot& shot :
         {Shot{43, "kitchen"}, Shot{44, "medic"}, Shot{45, "bedroom"}, Shot{46, "family"}, Shot{47, "bathroom"}}) {
        r[recordSlot::currentRoom] = shot.room;
        ASSERT_NE(openRoom(), nullptr);
        seconds(0.5f);  // titles and bullets have faded in
        const Picture dressed(shoot(shot.name));
        for (engine::Node* part : room->stage->getChildren())
            if (part->getZOrder() >= 45 && part->getZOrder() <= 79) part->setVisible(false);
        const Picture empty(shoot(std::string(shot.name) + "_nopet"));
        ASSERT_TRUE(dressed.valid() && empty.valid());
        EXPECT_GT(dressed.changed(empty, 200, 400, 80, 60), 1000) << shot.name << ": the head";
        EXPECT_GT(dressed.changed(empty, 210, 250, 60, 40), 500) << shot.name << ": the body";
        EXPECT_GT(dressed.changed(empty, 190, 200, 100, 20), 200) << shot.name << ": the feet";
    }
}

}  // namespace
}  // namespace room_test
