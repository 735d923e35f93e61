/*
 * Runs ImagePreloader and the startup list functions against real files in the test's folder. The
 * preloader is given paths, started and then finished, after which the decoded pictures are looked
 * up in TextureCache; a bad file leaves no entry and no log line until the cache itself is asked
 * for it. The list tests point the asset root at a three-picture pack and check which lines
 * readImageList lets through.
 */
#include "RenderFixture.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/ImagePreloader.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

#include <filesystem>
#include <fstream>

using namespace engine;
using namespace render_test;

namespace {
class ImagePreloaderTest : public RenderTest {
protected:
    /// An asset pack of three pictures in the test folder.
    void useSmallPack() {
        for (const char* path : {"bg/bg_white.png", "basic/face.png", "ui/bar.png"}) {
            // Saving a PNG does not create folders, so the parent folder has to exist first.
            std::filesystem::create_directories(std::filesystem::path(file(path)).parent_path());
            writeQuarters(file(path), 4);
        }
        previousRoot_ = FileUtils::assetRoot();
        FileUtils::setAssetRoot(dir_);
    }
    void TearDown() override {
        // An empty previousRoot_ is taken to mean that the test never changed the root.
        if (!previousRoot_.empty()) FileUtils::setAssetRoot(previousRoot_);
        RenderTest::TearDown();
    }

private:
    std::string previousRoot_;
};
}  // namespace

TEST_F(ImagePreloaderTest, DecodedPicturesLandInTheCacheAndFailuresAreLeftToIt) {
    std::vector<std::string> paths;
    // Widths run from 4 to 9, so a texture's width tells which file it came from.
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
    // The results are looked up after finish(), not straight after start().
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
    useSmallPack();
    const std::string list = file("startup-images.txt");
    ASSERT_TRUE(writeImageList(list, {"bg/bg_white.png", "basic/face.png"}));
    EXPECT_EQ(readImageList(list), (std::vector<std::string>{"bg/bg_white.png", "basic/face.png"}));
    // One good line, a climb out of the folder, an absolute path, a blank line, a missing picture
    // and a repeat: one entry survives.
    std::ofstream(list) << "ui/bar.png\n../../etc/passwd\n/etc/shadow\n\nno/such/picture.png\nui/bar.png\n";
    EXPECT_EQ(readImageList(list), (std::vector<std::string>{"ui/bar.png"}));
    EXPECT_TRUE(readImageList(file("none.txt")).empty());
}

TEST_F(ImagePreloaderTest, AHugeListIsReadOnlyUpToItsBoundAndEachPictureOnce) {
    useSmallPack();
    const std::string list = file("startup-images.txt");
    {
        std::ofstream out(list);
        for (int i = 0; i < 200000; ++i) out << (i % 2 ? "basic/face.png\n" : "ui/bar.png\n");
        // This picture exists in the pack, so its absence from the result is due to the bound. The
        // inner scope closes the stream, so the whole list is on disk before it is read.
        out << "bg/bg_white.png\n";  // far past the bound
    }
    // Index 0 is even, so ui/bar.png comes first: the order is that of first appearance.
    EXPECT_EQ(readImageList(list), (std::vector<std::string>{"ui/bar.png", "basic/face.png"}));
}
