#include "RenderFixture.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/ImagePreloader.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

#include <fstream>

using namespace engine;
using namespace render_test;

namespace {
class ImagePreloaderTest : public RenderTest {};
}  // namespace

TEST_F(ImagePreloaderTest, DecodedPicturesLandInTheCacheAndFailuresAreLeftToIt) {
    std::vector<std::string> paths;
    for (int i = 0; i < 6; ++i) {
        std::string name = std::to_string(i);
        name += ".png";
        paths.push_back(writeImage(file(name), 4 + i, 4, [](int, int) { return kRed; }));
    }
    const std::string missing = file("missing.png");
    paths.push_back(missing);
    TextureCache::getInstance()->removeAllTextures();
    Log::clear();

    ImagePreloader preloader;
    preloader.start(paths);
    preloader.finish();
    for (int i = 0; i < 6; ++i) {
        Texture* texture = TextureCache::getInstance()->textureForKey(paths[i]);
        ASSERT_NE(texture, nullptr) << paths[i];
        EXPECT_EQ(texture->pixelWidth(), 4 + i);
        EXPECT_EQ(TextureCache::getInstance()->addImage(paths[i]), texture) << "not decoded a second time";
    }
    EXPECT_EQ(TextureCache::getInstance()->textureForKey(missing), nullptr);
    EXPECT_TRUE(Log::lines().empty()) << "the cache reports a bad file when something asks for it";
    EXPECT_EQ(TextureCache::getInstance()->addImage(missing), nullptr);
    EXPECT_EQ(Log::lines().size(), 1u);
}

TEST_F(ImagePreloaderTest, TheListFileRoundTripsAndKeepsToTheAssetFolder) {
    const std::string list = file("startup-images.txt");
    ASSERT_TRUE(writeImageList(list, {"bg/bg_white.png", "basic/face.png"}));
    EXPECT_EQ(readImageList(list), (std::vector<std::string>{"bg/bg_white.png", "basic/face.png"}));
    std::ofstream(list) << "ui/bar.png\n../../etc/passwd\n/etc/shadow\n\n";
    EXPECT_EQ(readImageList(list), (std::vector<std::string>{"ui/bar.png"}));
    EXPECT_TRUE(readImageList(file("none.txt")).empty());
}
