/*
 * Checks drawing a node into a RenderTexture, then saving the result or showing it through the
 * sprite it owns. Expected pixels come from a direct window frame of the same scene or from known
 * fill colours. Fills are placed with y upwards while Picture reads rows from the top, so the
 * marked scene is asymmetric enough to reveal a flipped picture. The canvas fixture supplies the
 * shared renderer, and a test that takes it off the director must put it back before relying on it
 * again.
 */
#include "Canvas.h"

#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

using namespace engine;
using namespace canvas;

namespace {

// Supplies one scene whose solid, empty and half-transparent areas sit at known places.
class RenderTextureTest : public CanvasTest {
protected:
    /// A scene with a red lower half, a green block at the top left and a blue one at the right.
    Scene* markedScene() {
        Scene* scene = solidScene({255, 0, 0});
        // Child 0 is the window-sized fill that solidScene adds. Halving its height leaves the
        // upper 40 rows empty, so background handling is tested too.
        scene->getChildren()[0]->setContentSize({kWidth, kHeight / 2});
        Fill* green = Fill::create({0, 255, 0}, {10, 10});
        green->setPosition(2, kHeight - 12);
        scene->addChild(green);
        Fill* blue = Fill::create({0, 0, 255}, {8, 30});
        // The block spans y 20..50 and so crosses the red edge at y 40: its lower part blends over
        // red, its top 10 rows over the background. Over red, opacity 128 gives about (127, 0,
        // 128).
        blue->setPosition(kWidth - 8, 20);
        blue->setOpacity(128);
        scene->addChild(blue);
        return scene;
    }
};

}  // namespace

TEST_F(RenderTextureTest, TheSavedPictureIsTheSceneAsTheWindowShowsIt) {
    Scene* scene = markedScene();
    Director::getInstance()->runWithScene(scene);
    Picture direct = frame("direct.png");

    RefPtr<RenderTexture> texture = RenderTexture::create(kWidth, kHeight);
    ASSERT_TRUE(texture);
    // Opaque black is given as the clear colour so that the empty area can match the window's
    // black background.
    texture->renderNode(scene, {0, 0, 0, 255});
    ASSERT_TRUE(texture->saveToFile(file("texture.png")));
    Picture saved(file("texture.png"));
    ASSERT_EQ(saved.width(), kWidth);
    ASSERT_EQ(saved.height(), kHeight);
    // Mismatches are counted so that a broken picture gives one failure with a number instead of
    // up to 3840 messages.
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) differing += !near(saved.at(x, y), direct.at(x, y), 2);
    EXPECT_EQ(differing, 0);
    EXPECT_TRUE(near(saved.at(5, 5), {0, 255, 0})) << "green at the top left, the picture is upright";
    EXPECT_TRUE(near(saved.at(kWidth - 4, kHeight - 30), {128, 0, 127})) << "half-transparent blue over red";
}

TEST_F(RenderTextureTest, ItsSpriteShowsThePictureUprightWithTheNodeAtItsCentre) {
    Scene* scene = markedScene();
    RefPtr<RenderTexture> texture = RenderTexture::create(kWidth, kHeight);
    texture->renderNode(scene);  // over transparent: the window's black shows where nothing was drawn

    Scene* shown = Scene::create();
    // The sprite is centred on the node, so the node goes to the middle of the window for the
    // picture to fill it.
    texture->setPosition(kWidth / 2.0f, kHeight / 2.0f);
    shown->addChild(texture.get());
    Director::getInstance()->runWithScene(shown);
    Picture picture = frame();
    EXPECT_TRUE(near(picture.at(5, 5), {0, 255, 0}));
    EXPECT_TRUE(near(picture.at(20, 20), {0, 0, 0}));
    EXPECT_TRUE(near(picture.at(20, kHeight - 5), {255, 0, 0}));
    EXPECT_TRUE(near(picture.at(kWidth - 4, kHeight - 30), {128, 0, 127}));

    // Moved into another parent, the sprite shows the picture there and the node no longer does.
    Sprite* sprite = texture->getSprite();
    sprite->setScale(0.5f);
    // At half scale the picture is 24 x 40, and centred on (12, 20) it fills the window's
    // bottom-left quarter. The bottom-right corner would still be red if the node went on drawing
    // the full-size picture.
    sprite->setPosition(kWidth / 4.0f, kHeight / 4.0f);
    shown->addChild(sprite);
    Picture moved = frame();
    EXPECT_TRUE(near(moved.at(kWidth / 4, kHeight - 3), {255, 0, 0})) << "the lower half of the small picture";
    EXPECT_TRUE(near(moved.at(kWidth - 2, kHeight - 2), {0, 0, 0}));
    shown->removeChild(sprite);
}

TEST_F(RenderTextureTest, BeginWithClearAndBeginKeepOrReplaceWhatIsThere) {
    RefPtr<RenderTexture> texture = RenderTexture::create(8, 8);
    texture->clear({10, 20, 30, 255});
    Fill* corner = Fill::create({255, 255, 255}, {4, 4});
    // Rendering without a clear colour draws over the existing content. The 4 x 4 fill covers
    // columns 0..3 and, counted from the top, rows 4..7, so (1, 6) is white and (6, 1) keeps the
    // earlier clear.
    texture->renderNode(corner);
    ASSERT_TRUE(texture->saveToFile(file("kept.png")));
    Picture kept(file("kept.png"));
    EXPECT_TRUE(near(kept.at(1, 6), {255, 255, 255})) << "the fill at the bottom left";
    EXPECT_TRUE(near(kept.at(6, 1), {10, 20, 30})) << "the clear colour kept elsewhere";

    // Nothing is drawn between begin and end, so the clear alone must replace the white corner
    // sampled above.
    texture->beginWithClear({0, 0, 0, 255});
    texture->end();
    texture->end();  // an extra end does nothing
    ASSERT_TRUE(texture->saveToFile(file("cleared.png")));
    EXPECT_TRUE(near(Picture(file("cleared.png")).at(1, 6), {0, 0, 0}));
}

TEST_F(RenderTextureTest, SavingWhereNothingCanBeWrittenFailsWithALogLine) {
    RefPtr<RenderTexture> texture = RenderTexture::create(8, 8);
    // Empties the log first, so that a line left by earlier work cannot satisfy the search below.
    Log::clear();
    EXPECT_FALSE(texture->saveToFile(file("no/such/folder/photo.png")));
    bool logged = false;
    // Only the file name is looked for, which leaves the wording of the message free to change.
    for (const std::string& line : Log::lines()) logged = logged || line.find("photo.png") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(RenderTextureTest, WithoutAnOpenRendererThereIsNoTexture) {
    // The shared renderer itself stays open; having none set on the director is enough for create
    // to give null.
    Director::getInstance()->setRenderer(nullptr);
    EXPECT_EQ(RenderTexture::create(8, 8), nullptr);
    // With the renderer back, the zero width is the only reason left for the second null.
    Director::getInstance()->setRenderer(&renderer());
    EXPECT_EQ(RenderTexture::create(0, 8), nullptr);
}
