// The screen's frame stays with the renderer until something shows it: frames that are never
// presented nor shot are dropped, not piled up, and a screenshot draws the current frame alone.
// Opaque pictures go unblended and a picture over the whole screen saves the clear, with the very
// pixels blending would give.

#include "RenderFixture.h"

#include "engine/nodes/Sprite.h"
#include "engine/render/Texture.h"

using namespace engine;
using namespace render_test;

namespace {

// Compares what is really sent to SDL with what the frames contain, and the pixels with the opaque
// shortcuts on and off.
class FrameLifecycleTest : public RenderTest {
protected:
    // Tests here change the shortcuts and the clear colour, so both are put back before the base
    // fixture cleans up.
    void TearDown() override {
        renderer().setOpaqueShortcuts(true);
        Director::getInstance()->setClearColor(kClear);
        RenderTest::TearDown();
    }

    /// A solid picture of the colour (alpha 255 everywhere unless `hole` punches one clear pixel).
    std::string solid(const std::string& name, Rgb colour, int size, bool hole = false) {
        std::string path = writeImage(file(name), size, size, [colour](int, int) { return colour; });
        if (hole) {
            SDL_Surface* s = IMG_Load(path.c_str());
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
            // RGBA32 stores the bytes as r, g, b, a on every platform, so byte 3 is the alpha of
            // the first pixel, at the top left. The picture is then saved over the same file.
            static_cast<Uint8*>(rgba->pixels)[3] = 0;
            IMG_SavePNG(rgba, path.c_str());
            SDL_FreeSurface(rgba);
            SDL_FreeSurface(s);
        }
        return path;
    }

    // The position is the sprite's centre, counted from the bottom left, whereas pictures are read
    // from the top: a sprite at height 20 is found at row 44.
    static Sprite* place(Scene* scene, const std::string& image, Vec2 at, std::uint8_t opacity = 255) {
        Sprite* sprite = Sprite::create(image);
        sprite->setPosition(at.x, at.y);
        sprite->setOpacity(opacity);
        scene->addChild(sprite);
        return sprite;
    }

    // Uses EXPECT_TRUE because the ASSERT macros return without a value, which a function
    // returning a string cannot do.
    std::string shoot(const std::string& name) {
        std::string path = file(name);
        EXPECT_TRUE(renderer().screenshot(path));
        return path;
    }

    // Exact in all four channels, alpha included. The shortcuts must not change a pixel, so a
    // tolerance like that of near() would hide an error.
    static bool samePixels(const Picture& a, const Picture& b) {
        if (a.width() != b.width() || a.height() != b.height()) return false;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                Picture::Pixel p = a.pixel(x, y), q = b.pixel(x, y);
                if (p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a) return false;
            }
        return true;
    }
};

}  // namespace

TEST_F(FrameLifecycleTest, FramesNobodyLooksAtAreDroppedAndAScreenshotDrawsOnlyTheCurrentOne) {
    Scene* scene = runScene();
    place(scene, solid("red.png", kRed, 8), {20, 20}, 128);
    Sprite* green = place(scene, solid("green.png", kGreen, 8), {44, 44});
    // The counts are running totals, so each check below works with the difference from an earlier
    // reading.
    const auto before = renderer().sentCounts();
    for (int i = 0; i < 300; ++i) Director::getInstance()->stepFrame();
    EXPECT_EQ(renderer().sentCounts().drawCalls, before.drawCalls) << "unseen frames reach SDL";
    EXPECT_EQ(renderer().sentCounts().clears, before.clears);

    // The green sprite moves from (44, 44) to (12, 52) for the last frame only. Its old place must
    // be empty in the shot, as the 300 earlier frames were dropped.
    green->setPosition(12, 52);
    Director::getInstance()->stepFrame();
    Picture shot(shoot("current.png"));
    EXPECT_EQ(renderer().sentCounts().drawCalls, before.drawCalls + renderer().lastFrameDrawCalls())
        << "a screenshot sends one frame";
    EXPECT_TRUE(near(shot.at(12, 12), kGreen)) << "green where the last frame put it: " << shot.at(12, 12);
    EXPECT_TRUE(near(shot.at(44, 20), kBlack)) << "nothing where earlier frames had it";
    // One blend at opacity 128 over black gives red 128. If a second frame had been drawn on top
    // without a clear, it would be about 192.
    EXPECT_TRUE(near(shot.at(20, 44), {128, 0, 0})) << "half red over the clear, blended once: " << shot.at(20, 44);

    const auto shotCounts = renderer().sentCounts();
    // The screenshot has already sent this frame, so presenting it adds no draw calls. Only the
    // next stepped frame does.
    renderer().present();
    EXPECT_EQ(renderer().sentCounts().drawCalls, shotCounts.drawCalls) << "a frame already shot is not sent again";
    Director::getInstance()->stepFrame();
    renderer().present();
    EXPECT_EQ(renderer().sentCounts().drawCalls, shotCounts.drawCalls + renderer().lastFrameDrawCalls());
}

// A screenshot taken inside an open frame sends what has been drawn so far, and a quad added later
// must still reach the next one.
TEST_F(FrameLifecycleTest, DrawingAfterAScreenshotInTheSameFrameStillShows) {
    renderer().beginFrame(kClear);
    shoot("early.png");
    const QuadVertex quad[4] = {
        {{0, 0}, {0, 0, 255, 255}}, {{8, 0}, {0, 0, 255, 255}}, {{0, 8}, {0, 0, 255, 255}}, {{8, 8}, {0, 0, 255, 255}}};
    // A null texture draws plain vertex colour. The quad covers 0..8 from the bottom left, so its
    // middle is at row 64 - 4 = 60 of the picture.
    renderer().addQuad(nullptr, BlendMode::Alpha, quad);
    renderer().endFrame();
    EXPECT_TRUE(near(Picture(shoot("late.png")).at(4, 60), kBlue));
}

// Blending may be skipped only when the picture has no transparent pixel and the sprite is not
// faded. One clear pixel or an opacity of 200 is enough to need it.
TEST_F(FrameLifecycleTest, OpaquePicturesGoUnblendedWithTheSamePixels) {
    struct Case {
        const char* name;
        bool hole;             // one transparent pixel in the picture
        std::uint8_t opacity;  // the sprite's
        bool unblended;        // expected
    };
    const Case cases[] = {
        {"opaque picture at full opacity", false, 255, true},
        {"opaque picture faded", false, 200, false},
        {"a picture with one clear pixel", true, 255, false},
    };
    // A blue background shows through any pixel that should have been blended, so a wrong shortcut
    // changes the picture.
    Director::getInstance()->setClearColor({0, 0, 255, 255});
    for (const Case& c : cases) {
        Director::getInstance()->reset();
        TextureCache::getInstance()->removeAllTextures();
        Scene* scene = runScene();
        place(scene, solid(std::string(c.name) + ".png", {200, 100, 50}, 16, c.hole), {30, 30}, c.opacity);
        std::string pictures[2];
        // The flag doubles as the index: pictures[0] is drawn with blending throughout,
        // pictures[1] with the shortcuts allowed.
        for (bool shortcuts : {false, true}) {
            renderer().setOpaqueShortcuts(shortcuts);
            // A new frame is stepped after the switch, so that it is drawn under the setting being
            // tested.
            Director::getInstance()->stepFrame();
            const auto before = renderer().sentCounts();
            pictures[shortcuts] = shoot(std::string(c.name) + (shortcuts ? "_fast.png" : "_blended.png"));
            const auto after = renderer().sentCounts();
            EXPECT_EQ(after.unblendedDrawCalls - before.unblendedDrawCalls, shortcuts && c.unblended ? 1u : 0u)
                << c.name;
            EXPECT_EQ(after.clears - before.clears, 1u) << c.name << ": a small picture hides no clear";
        }
        EXPECT_TRUE(samePixels(Picture(pictures[0]), Picture(pictures[1]))) << c.name;
    }
}

TEST_F(FrameLifecycleTest, AnOpaquePictureOverTheWholeScreenSavesTheClear) {
    Director::getInstance()->setClearColor({0, 0, 255, 255});
    Scene* scene = runScene();
    // The wall is as large as the canvas and centred on it, so it covers the screen exactly, with
    // nothing to spare. The faded red sprite above it still has to be blended, which shows that
    // later quads do not bring the clear back.
    Sprite* wall = place(scene, solid("wall.png", {90, 60, 30}, kCanvas), {kCanvas / 2.0f, kCanvas / 2.0f});
    place(scene, solid("red.png", kRed, 8), {20, 20}, 128);
    struct Case {
        const char* name;
        Vec2 wallAt;
        float rotation;
        bool cleared;
    };
    const Case cases[] = {
        {"the wall covers the screen", {kCanvas / 2.0f, kCanvas / 2.0f}, 0, false},
        {"the wall leaves a strip", {kCanvas / 2.0f + 1, kCanvas / 2.0f}, 0, true},
        {"the wall is turned", {kCanvas / 2.0f, kCanvas / 2.0f}, 10, true},
    };
    // One point to the right bares a strip at the left edge, and a turn of 10 degrees bares the
    // corners, so both need the clear. With the shortcuts off it is sent in every case.
    for (const Case& c : cases) {
        wall->setPosition(c.wallAt.x, c.wallAt.y);
        wall->setRotation(c.rotation);
        std::string pictures[2];
        for (bool shortcuts : {false, true}) {
            renderer().setOpaqueShortcuts(shortcuts);
            Director::getInstance()->stepFrame();
            const auto before = renderer().sentCounts();
            pictures[shortcuts] = shoot(std::string(c.name) + (shortcuts ? "_fast.png" : "_blended.png"));
            EXPECT_EQ(renderer().sentCounts().clears - before.clears, shortcuts && !c.cleared ? 0u : 1u) << c.name;
        }
        EXPECT_TRUE(samePixels(Picture(pictures[0]), Picture(pictures[1]))) << c.name;
    }
}
