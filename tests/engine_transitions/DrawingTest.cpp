// What the transitions show on the way: the old scene is red, the new one blue.
#include "../engine_rtt/Canvas.h"

#include "engine/transitions/MakeTransition.h"

#include <functional>

using namespace engine;
using namespace canvas;

namespace {

constexpr Rgba kOld{255, 0, 0}, kNew{0, 0, 255}, kBlack{0, 0, 0};

// Gives each check a picture of a known moment in a transition from solid red to solid blue, so
// that a pixel's colour alone tells which scene it belongs to.
class TransitionDrawingTest : public CanvasTest {
protected:
    /// Runs the red scene, starts a one-second transition of the kind to the blue one and steps
    /// the given number of frames into it; the last frame's pixels.
    Picture after(int kind, int frames) {
        Director* director = Director::getInstance();
        director->runWithScene(solidScene({255, 0, 0}));
        // One frame with the red scene alone, so that it is already running when the replacement
        // is requested.
        director->stepFrame();
        director->replaceScene(makeTransition(kind, 1, solidScene({0, 0, 255})));
        // Starts at 1 because frame() accounts for the last of the count: with frames = 1 the loop
        // does nothing.
        for (int i = 1; i < frames; ++i) director->stepFrame();
        return frame();
    }

    /// How many pixels of a rectangle (top-left origin) are near the colour.
    static int count(const Picture& p, int x0, int y0, int x1, int y1, Rgba colour) {
        // The right and bottom edges are excluded, as in area(), so a fully covered rectangle
        // gives equal numbers. The tolerance of 8 absorbs rounding in blended colours.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += near(p.at(x, y), colour, 8);
        return n;
    }
    static int area(int x0, int y0, int x1, int y1) { return (x1 - x0) * (y1 - y0); }
};

}  // namespace

TEST_F(TransitionDrawingTest, EveryKindStartsOnTheOldSceneAndEndsOnTheNewOne) {
    for (int kind = 0; kind < kTransitionKinds; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        // The loop runs inside a single test, so the previous kind's scenes have to be cleared by
        // hand.
        Director::getInstance()->reset();
        Picture first = after(kind, 1);
        // The first frame may already have moved a little; most of the window is still the old scene.
        int reddish = 0;
        // Looser than count(): strong red with little blue still passes, so slight shading does
        // not count against the old scene.
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) reddish += first.at(x, y).r > 200 && first.at(x, y).b < 60;
        EXPECT_GT(reddish, kWidth * kHeight * 6 / 10);
        // With the first frame and the one taken by frame() this goes past the 60 frames of a
        // one-second transition, so every pixel must now be blue.
        for (int i = 0; i < 62; ++i) Director::getInstance()->stepFrame();
        Picture last = frame();
        EXPECT_EQ(count(last, 0, 0, kWidth, kHeight, kNew), kWidth * kHeight);
    }
}

TEST_F(TransitionDrawingTest, HalfWayEachKindShowsWhatItsNameSays) {
    const int w = kWidth, h = kHeight;
    // One moment of one kind: the kind, how many frames in, the text shown on failure, and the
    // test of the picture.
    struct Case {
        int kind;
        int frames;
        const char* what;
        std::function<bool(const Picture&)> check;
    };
    // Demands every pixel of the rectangle. Single near() probes are used where the exact edge of
    // the moving scene does not matter.
    auto all = [](const Picture& p, int x0, int y0, int x1, int y1, Rgba c) {
        return count(p, x0, y0, x1, y1, c) == area(x0, y0, x1, y1);
    };
    // At 60 frames a second, 30 is half way and 15 a quarter. The kinds 0 to 13 each appear at
    // least once, and the fade three times because it has two halves with black between them.
    // Pixel rows count from the top, so h - 6 to h is the bottom strip. The lambdas refer to w, h
    // and all by reference and must not outlive this function.
    const std::vector<Case> cases = {
        {0, 30, "black at the middle of a fade", [&](const Picture& p) { return all(p, 0, 0, w, h, kBlack); }},
        {0, 15, "the old scene darkened",
         [&](const Picture& p) {
             // A quarter of the way in, the fade to black is half done, so red has dropped from
             // 255 to about 128.
             return near(p.at(w / 2, h / 2), {128, 0, 0}, 8);
         }},
        {0, 45, "the new scene coming out of black",
         [&](const Picture& p) {
             // The mirror image of the case above: at three quarters, blue has risen half way from
             // black.
             return near(p.at(w / 2, h / 2), {0, 0, 128}, 8);
         }},
        {1, 50, "downward: the top gone, the bottom still there",
         [&](const Picture& p) { return all(p, 0, 0, w, h / 4, kNew) && all(p, 0, h - 6, w, h, kOld); }},
        {2, 50, "upward: the bottom gone, the top still there",
         [&](const Picture& p) { return all(p, 0, h - h / 4, w, h, kNew) && all(p, 0, 0, w, 6, kOld); }},
        {3, 50, "toward the top right: the bottom left gone",
         [&](const Picture& p) { return all(p, 0, h - 20, 12, h, kNew) && near(p.at(w - 2, 2), kOld); }},
        {4, 50, "toward the bottom left: the top right gone",
         [&](const Picture& p) { return all(p, w - 12, 0, w, 20, kNew) && near(p.at(1, h - 2), kOld); }},
        {5, 15, "flip in x: the old scene narrowed about the centre",
         [&](const Picture& p) { return all(p, 0, 0, 5, h, kBlack) && all(p, w / 2 - 5, 0, w / 2 + 5, h, kOld); }},
        {6, 45, "flip in y: the new scene flattened about the centre",
         [&](const Picture& p) { return all(p, 0, 0, w, 5, kBlack) && all(p, 0, h / 2 - 5, w, h / 2 + 5, kNew); }},
        {7, 30, "from the bottom",
         [&](const Picture& p) { return near(p.at(w / 2, h - 2), kNew) && near(p.at(w / 2, 2), kOld); }},
        {8, 30, "from the top",
         [&](const Picture& p) { return near(p.at(w / 2, 2), kNew) && near(p.at(w / 2, h - 2), kOld); }},
        {9, 30, "from the right",
         [&](const Picture& p) { return near(p.at(w - 2, h / 2), kNew) && near(p.at(2, h / 2), kOld); }},
        {10, 30, "from the left",
         [&](const Picture& p) { return near(p.at(2, h / 2), kNew) && near(p.at(w - 2, h / 2), kOld); }},
        {11, 20, "shrink and grow: the new scene grown round two thirds across, the old one gone from the corners",
         [&](const Picture& p) { return near(p.at(w * 2 / 3, h / 2), kNew) && near(p.at(1, 1), kBlack); }},
        {12, 40, "page turn forward: the right uncovered, the left still under the page",
         [&](const Picture& p) {
             // The page may be drawn darker than the plain scene, so the left only has to be
             // clearly red with hardly any blue.
             Rgba left = p.at(2, h / 2);
             return near(p.at(w - 2, h / 2), kNew) && left.r > 100 && left.b < 10;
         }},
        {13, 30, "page turn backward: the page lies over the left, the right still old",
         [&](const Picture& p) {
             // The same loose test with the colours swapped: the page now carries the new scene
             // and may be shaded.
             Rgba left = p.at(2, h / 2);
             return left.b > 100 && left.r < 10 && near(p.at(w - 2, h / 2), kOld);
         }},
    };
    for (const Case& c : cases) {
        Director::getInstance()->reset();
        Picture p = after(c.kind, c.frames);
        EXPECT_TRUE(c.check(p)) << c.what;
        // Keeps the picture of a failed case under the name of its kind, such as kind12.png, apart
        // from the frame.png of later cases. EXPECT lets the loop go on to those.
        if (!c.check(p))
            p.valid() && std::rename(file("frame.png").c_str(), file("kind" + std::to_string(c.kind) + ".png").c_str());
    }
}
