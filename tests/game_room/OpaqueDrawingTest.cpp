// Every room drawn with the renderer's opaque shortcuts (plain pictures unblended) gives the very
// pixels of the same frame drawn all blended. (The strip above the stage is left for the banner, so
// a room's pictures never hide the clear.)

#include "RoomFixture.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "support/HeadlessRenderer.h"
#include "support/Picture.h"

namespace room_test {
namespace {

class OpaqueDrawing : public RoomTest {
protected:
    static engine::Renderer& renderer() { return testing_support::sharedHeadlessRenderer(480, 800); }

    void SetUp() override {
        RoomTest::SetUp();
        ASSERT_TRUE(renderer().isOpen());
        director()->setRenderer(&renderer());
    }
    void TearDown() override {
        renderer().setOpaqueShortcuts(true);
        RoomTest::TearDown();
        director()->setRenderer(nullptr);
        engine::TextureCache::getInstance()->removeAllTextures();
    }

    /// The frame drawn again and shot, with or without the shortcuts.
    static std::string shoot(const std::string& name, bool shortcuts) {
        static const std::string dir = testing_support::freshTempDir("room_opaque");
        renderer().setOpaqueShortcuts(shortcuts);
        const std::string path = dir + "/" + name + (shortcuts ? "_fast.png" : "_blended.png");
        director()->getRenderer()->beginFrame(director()->getClearColor());
        director()->getRunningScene()->visit(renderer(), engine::AffineTransform::identity());
        renderer().endFrame();
        EXPECT_TRUE(renderer().screenshot(path)) << path;
        return path;
    }

    /// Pixels that differ in any channel.
    static int differing(const testing_support::Picture& a, const testing_support::Picture& b) {
        if (a.width() != b.width() || a.height() != b.height()) return -1;
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                auto p = a.pixel(x, y), q = b.pixel(x, y);
                n += p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a;
            }
        return n;
    }
};

TEST_F(OpaqueDrawing, EveryRoomLooksTheSameAsDrawnAllBlended) {
    struct Room {
        int id;
        const char* name;
    };
    for (const Room& shot :
         {Room{43, "kitchen"}, Room{44, "medic"}, Room{45, "bedroom"}, Room{46, "family"}, Room{47, "bathroom"}}) {
        record()[recordSlot::currentRoom] = shot.id;
        ASSERT_NE(openRoom(), nullptr);
        seconds(3);  // past the entry animations: the steady frame
        const auto before = renderer().sentCounts();
        const testing_support::Picture blended(shoot(shot.name, false));
        const auto middle = renderer().sentCounts();
        const testing_support::Picture fast(shoot(shot.name, true));
        const auto after = renderer().sentCounts();
        ASSERT_TRUE(blended.valid() && fast.valid());
        EXPECT_EQ(differing(blended, fast), 0) << shot.name;
        EXPECT_EQ(middle.unblendedDrawCalls, before.unblendedDrawCalls) << shot.name;
        EXPECT_GT(after.unblendedDrawCalls, middle.unblendedDrawCalls)
            << shot.name << ": the walls and floor go unblended";
    }
}

}  // namespace
}  // namespace room_test
