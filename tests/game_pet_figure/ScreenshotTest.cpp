// Headless pictures of the dressed figure: one full-size, and a sheet per face feature with one
// figure per state. They stay under the build tree (pet_figure_shots) for a look by eye; the test
// checks that each state changes the face where it should.
#include "PetFigureFixture.h"
#include "support/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <functional>

namespace {

constexpr int kWidth = 480, kHeight = 800;

class Picture : public testing_support::Picture {
public:
    using testing_support::Picture::Picture;

    /// Summed channel differences between two equal rectangles (x, y: bottom-left corners in points).
    long difference(int ax, int ay, int bx, int by, int w, int h) const {
        long sum = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Pixel p = at(ax + x, ay + y);
                const Pixel q = at(bx + x, by + y);
                sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
            }
        return sum;
    }
    /// Pixels in the rectangle that differ from the background colour.
    int covered(int x0, int y0, int w, int h, engine::Color3B background) const {
        int n = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Pixel p = at(x0 + x, y0 + y);
                n += std::abs(p.r - background.r) + std::abs(p.g - background.g) + std::abs(p.b - background.b) > 30;
            }
        return n;
    }

private:
    /// The pixel at design point (x, y), origin bottom left.
    Pixel at(int x, int y) const {
        const int row = std::clamp(height() - 1 - y * height() / kHeight, 0, height() - 1);
        const int column = std::clamp(x * width() / kWidth, 0, width() - 1);
        return pixel(column, row);
    }
};

constexpr engine::Color3B kBackground{90, 160, 210};

class PetFigureShots : public PetFigureTest {
protected:
    /// One folder for all the pictures of a run.
    static const std::string& shots() {
        static const std::string dir = testing_support::freshTempDir("pet_figure_shots");
        return dir;
    }

    /// A scene of figures, each set up by prepare(i, figure) and drawn after the face settles.
    /// Glasses stay off unless asked for, so that the eyes show.
    std::string sheet(const std::string& name, int count, int columns, float scale,
                      const std::function<void(int, pomelin*)>& prepare, bool glasses = false) {
        engine::Director::getInstance()->reset();
        engine::Director::getInstance()->setClearColor({kBackground.r, kBackground.g, kBackground.b, 255});
        engine::Scene* scene = engine::Scene::create();
        for (int i = 0; i < count; ++i) {
            pomelin* pet = pomelin::createPomelin();
            for (int part : {0, 7, 1, 10, 11, 3, 4, 2, 6, 5}) pet->addParts(part);
            if (glasses) pet->addParts(8);
            pet->setScale(scale);
            pet->setPosition(origin(i, columns));
            scene->addChild(pet, 0, i);
        }
        engine::Director::getInstance()->runWithScene(scene);
        advance(0.1f);  // past the first blink
        for (int i = 0; i < count; ++i) prepare(i, static_cast<pomelin*>(scene->getChildByTag(i)));
        advance(0.3f);
        std::string path = shots() + "/" + name + ".png";
        EXPECT_TRUE(renderer().screenshot(path));
        engine::Director::getInstance()->setClearColor({0, 0, 0, 255});
        return path;
    }
    /// Cell i's figure origin (between the feet).
    static engine::Vec2 origin(int i, int columns) {
        int rows = columns == 1 ? 1 : 3;
        int w = kWidth / columns, h = kHeight / rows;
        return {static_cast<float>(w * (i % columns) + w / 2),
                static_cast<float>(kHeight - h * (i / columns + 1) + (rows == 1 ? 70 : 20))};
    }
};

TEST_F(PetFigureShots, TheDressedFigureCoversItsOutline) {
    dressUp();
    std::string path = sheet(
        "dressed", 1, 1, 1.5f, [](int, pomelin* pet) { pet->lookWay(5); }, true);
    Picture picture(path);
    ASSERT_TRUE(picture.valid());
    // Between the feet nothing; shoes, body, face and hat each cover their band above the origin.
    engine::Vec2 o = origin(0, 1);
    int x = static_cast<int>(o.x), y = static_cast<int>(o.y);
    EXPECT_GT(picture.covered(x - 80, y + 20, 40, 40, kBackground), 800);    // left shoe
    EXPECT_GT(picture.covered(x - 30, y + 110, 60, 60, kBackground), 3000);  // body
    EXPECT_GT(picture.covered(x - 30, y + 250, 60, 60, kBackground), 3000);  // face
    EXPECT_EQ(picture.covered(x - 60, y - 60, 120, 40, kBackground), 0);     // below the feet
    EXPECT_EQ(picture.covered(x + 200, y + 100, 30, 100, kBackground), 0);   // beside the body
}

TEST_F(PetFigureShots, EachEyeStateChangesTheEyes) {
    dressUp();
    const int states[] = {1, 2, 3, 4, 5, 7, 6};
    std::string path =
        sheet("eyes_1_2_3_4_5_7_6", 7, 3, 0.55f, [&](int i, pomelin* pet) { pet->funcChangeEyes(states[i]); });
    Picture picture(path);
    ASSERT_TRUE(picture.valid());
    // The eyes' band of the face, relative to the figure's origin: head at 127, eyes 24..80 in it.
    const float s = 0.55f;
    auto eyes = [&](int i, bool right) {
        engine::Vec2 o = origin(i, 3);
        return std::pair<int, int>{static_cast<int>(o.x + (right ? 3.5f : -58) * s), static_cast<int>(o.y + 150 * s)};
    };
    for (int i = 1; i < 7; ++i) {
        SCOPED_TRACE("eye state " + std::to_string(states[i]));
        auto [lx, ly] = eyes(0, false);
        auto [ox, oy] = eyes(i, false);
        auto [rx, ry] = eyes(0, true);
        auto [px, py] = eyes(i, true);
        long left = picture.difference(lx, ly, ox, oy, 30, 30), right = picture.difference(rx, ry, px, py, 30, 30);
        bool leftChanges = states[i] != 3 && states[i] != 6, rightChanges = states[i] != 6;
        if (leftChanges)
            EXPECT_GT(left, 20000);
        else
            EXPECT_LT(left, 2000);
        if (rightChanges)
            EXPECT_GT(right, 20000);
        else
            EXPECT_LT(right, 2000);
    }
}

TEST_F(PetFigureShots, EachMouthStateChangesTheMouth) {
    dressUp();
    std::string path = sheet("mouths_1_to_9", 9, 3, 0.55f, [](int i, pomelin* pet) {
        pet->funcChangeMouth(1);
        pet->funcChangeMouth(i + 1);
    });
    Picture picture(path);
    ASSERT_TRUE(picture.valid());
    const float s = 0.55f;
    for (int i = 1; i < 9; ++i) {
        SCOPED_TRACE("mouth state " + std::to_string(i + 1));
        engine::Vec2 a = origin(0, 3), b = origin(i, 3);
        long mouth = picture.difference(static_cast<int>(a.x - 20 * s), static_cast<int>(a.y + 127 * s),
                                        static_cast<int>(b.x - 20 * s), static_cast<int>(b.y + 127 * s),
                                        static_cast<int>(48 * s), static_cast<int>(30 * s));
        EXPECT_GT(mouth, 3000);
    }
}

}  // namespace
