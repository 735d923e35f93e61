/*
 * Writes small picture files into the running test's own folder and checks how loading them
 * succeeds or fails through Texture::decodeFile, TextureCache and Sprite. The bad files are made
 * by damaging a good PNG or from literal bytes, and a refusal is judged by a null result together
 * with the number of log lines. Those counts run from the last Log::clear(), so a test clears the
 * log just before the calls it measures. The later tests cover scaling, cache sharing, the asset
 * root and the state a sprite keeps when its image changes.
 */
#include "RenderFixture.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>

using namespace engine;
using namespace render_test;

namespace {

class ImageLoadingTest : public RenderTest {};

// The temporary stream is destroyed at the end of the statement, which flushes and closes the file
// before a caller reads it back. Binary mode stops newline translation from changing the bytes.
void writeBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

/// The log lines that mention text.
std::vector<std::string> linesMentioning(const std::string& text) {
    std::vector<std::string> found;
    for (const std::string& line : Log::lines())
        if (line.find(text) != std::string::npos) found.push_back(line);
    return found;
}

}  // namespace

TEST_F(ImageLoadingTest, BadImageFilesGiveNullAndOneLogLine) {
    std::string good = writeQuarters(file("good.png"));
    std::string png;
    {
        std::ifstream in(good, std::ios::binary);
        png.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    writeBytes(file("text.png"), "this is not an image");
    // Half of a real PNG begins like a picture and then runs out, so a check of the opening bytes
    // alone would not catch it.
    writeBytes(file("truncated.png"), png.substr(0, png.size() / 2));
    writeBytes(file("empty.png"), "");
    for (const char* name : {"missing.png", "text.png", "truncated.png", "empty.png"}) {
        Log::clear();
        EXPECT_EQ(Sprite::create(file(name)), nullptr) << name;
        // One line in total and one line naming the file: together they rule out a second,
        // anonymous message for the same failure.
        EXPECT_EQ(Log::lines().size(), 1u) << name;
        EXPECT_EQ(linesMentioning(name).size(), 1u) << name;
        // A failed load must not leave an entry under the path.
        EXPECT_EQ(TextureCache::getInstance()->textureForKey(file(name)), nullptr) << name;
    }
    Log::clear();
    EXPECT_EQ(Sprite::create(file("missing.png"), Rect(0, 0, 2, 2)), nullptr);
    EXPECT_EQ(Log::lines().size(), 1u);

    // A sprite that cannot take the new image keeps the old one.
    Sprite* sprite = Sprite::create(good);
    EXPECT_FALSE(sprite->initWithFile(file("missing.png")));
    EXPECT_EQ(sprite->imagePath(), good);
    EXPECT_EQ(sprite->getContentSize(), Size(16, 16));
}

TEST_F(ImageLoadingTest, APictureClaimingTooManyPixelsIsRefusedBeforeDecoding) {
    std::string png;
    {
        std::ifstream in(writeQuarters(file("small.png")), std::ios::binary);
        png.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The header's width and height, big-endian at bytes 16 and 20.
    auto claiming = [&png](unsigned w, unsigned h) {
        // Patches a fresh copy per call, highest byte first: 20000 is 0x00004E20, so i = 0 to 3
        // writes 00, 00, 4E, 20. The header's checksum keeps its old value, which a decoder could
        // also object to, so the search for "pixels" below is what shows that the size was the
        // reason.
        std::string bytes = png;
        for (int i = 0; i < 4; ++i) {
            bytes[16 + i] = static_cast<char>(w >> (24 - 8 * i));
            bytes[20 + i] = static_cast<char>(h >> (24 - 8 * i));
        }
        return bytes;
    };
    // 20000 x 20000 is 400,000,000, which fits a signed 32-bit integer; 60000 x 60000 is
    // 3,600,000,000, which does not. The tall picture's pixel count just fits, but four bytes for
    // each pixel would not. The last one tests a zero side.
    writeBytes(file("20000.png"), claiming(20000, 20000));
    writeBytes(file("60000.png"), claiming(60000, 60000));
    writeBytes(file("tall.png"), claiming(1, 0x7fffffff));
    writeBytes(file("zero.png"), claiming(0, 16));
    for (const char* name : {"20000.png", "60000.png", "tall.png", "zero.png"}) {
        Log::clear();
        EXPECT_EQ(Texture::decodeFile(file(name)), nullptr) << name;
        EXPECT_EQ(Sprite::create(file(name)), nullptr) << name;
        // The count covers both calls above. It is an ASSERT because the next line indexes element
        // 0.
        ASSERT_EQ(linesMentioning(name).size(), 1u) << name;
        EXPECT_NE(linesMentioning(name)[0].find("pixels"), std::string::npos) << linesMentioning(name)[0];
    }
}

TEST_F(ImageLoadingTest, AGifIsNeverDecoded) {
    // Found by fuzzing the picture loading path: the system's GIF decoder took over a gigabyte for a
    // 1x1 screen with a 65024x17661 frame, went on to later frames when one did not decode, and
    // crashed on a damaged frame. A GIF, well-formed or not, is refused with one line per attempt.
    const std::string screen(
        "GIF89a\x01\x00\x01\x00\x80\x00\x00"
        "\x00\x00\x00\xff\xff\xff",
        19);
    // These strings contain zero bytes, so each is given its length; built from the literal alone
    // it would end at the first zero.
    const std::string smallFrame(
        "\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00"
        "\x02\x02\x44\x01\x00",
        15);
    const std::string hugeFrame(
        "\x2c\x00\x00\x00\x00\x00\xfe\xfd\x44\x00"
        "\x02\x02\x44\x01\x00",
        15);
    // The small file is refused like the huge one, so the rule goes by the kind of file and not by
    // its size.
    const std::vector<std::pair<std::string, std::string>> gifs = {
        {"huge_frame.gif", screen + hugeFrame + ";"},
        {"stray_bytes.gif", screen + std::string("\x00GIF8", 5) + hugeFrame + ";"},
        {"small.gif", screen + smallFrame + ";"},
    };
    for (const auto& [name, bytes] : gifs) {
        writeBytes(file(name), bytes);
        Log::clear();
        EXPECT_EQ(Texture::decodeFile(file(name)), nullptr) << name;
        EXPECT_EQ(TextureCache::getInstance()->addImage(file(name)), nullptr) << name;
        EXPECT_EQ(Sprite::create(file(name)), nullptr) << name;
        // The three calls together leave two lines, not three.
        EXPECT_EQ(linesMentioning(name).size(), 2u) << name;
    }
}

TEST_F(ImageLoadingTest, AVeryWidePictureIsScaledDownNotRefused) {
    SDL_Surface* wide = SDL_CreateRGBSurfaceWithFormat(0, 6000, 30, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(wide, nullptr);
    SDL_FillRect(wide, nullptr, SDL_MapRGBA(wide->format, 10, 200, 30, 255));
    ASSERT_EQ(IMG_SavePNG(wide, file("wide.png").c_str()), 0);
    SDL_FreeSurface(wide);
    Texture* texture = TextureCache::getInstance()->addImage(file("wide.png"));
    ASSERT_NE(texture, nullptr);
    // The width comes down to 4096 and the height follows in proportion: 30 * 4096 / 6000 is
    // 20.48, which ends as 20.
    EXPECT_EQ(texture->pixelWidth(), 4096);
    EXPECT_EQ(texture->pixelHeight(), 20);
}

TEST_F(ImageLoadingTest, EachFileIsDecodedOnceAndShared) {
    std::string path = writeQuarters(file("once.png"));
    Texture* first = TextureCache::getInstance()->addImage(path);
    ASSERT_NE(first, nullptr);
    std::filesystem::remove(path);  // a second decode would now fail
    // With the file gone, getting the same pointer back means the cache answered without reading
    // the disk.
    EXPECT_EQ(TextureCache::getInstance()->addImage(path), first);
    Sprite* sprite = Sprite::create(path);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), first);
    EXPECT_EQ(sprite->imagePath(), path);

    // Once the cache is emptied the same path has to be read again, and now it fails.
    TextureCache::getInstance()->removeAllTextures();
    Log::clear();
    EXPECT_EQ(TextureCache::getInstance()->addImage(path), nullptr);
    EXPECT_EQ(Log::lines().size(), 1u);
}

TEST_F(ImageLoadingTest, AssetPathsResolveThroughTheAssetRoot) {
    std::filesystem::create_directories(file("basic"));
    writeQuarters(file("basic/face.png"));
    std::string previous = FileUtils::assetRoot();
    FileUtils::setAssetRoot(dir_);
    Sprite* sprite = Sprite::create("basic/face.png");
    // The asset root is shared by the whole test program, so it is put back before the first
    // ASSERT, which on failure would leave the test early with the root still changed.
    FileUtils::setAssetRoot(previous);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->imagePath(), "basic/face.png");  // as the game named it
    EXPECT_EQ(sprite->className(), "Sprite");
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_F(ImageLoadingTest, AnEmptySpriteTakesTheWholeTextureItIsGiven) {
    Sprite* sprite = Sprite::create();
    EXPECT_EQ(sprite->getContentSize(), Size(0, 0));
    EXPECT_EQ(sprite->imagePath(), "");
    sprite->setTexture(TextureCache::getInstance()->addImage(writeQuarters(file("a.png"), 8)));
    EXPECT_EQ(sprite->getContentSize(), Size(8, 8));
    EXPECT_EQ(sprite->textureRect(), Rect(0, 0, 8, 8));
    // The second picture is 16 x 16, so the kept 8 x 8 rectangle now covers a quarter of it.
    sprite->setTexture(TextureCache::getInstance()->addImage(writeQuarters(file("b.png"), 16)));
    EXPECT_EQ(sprite->textureRect(), Rect(0, 0, 8, 8));  // a new texture keeps the rectangle
    EXPECT_EQ(sprite->imagePath(), file("b.png"));
}

TEST_F(ImageLoadingTest, ReinitialisingResetsTheLookButKeepsThePlace) {
    Scene* scene = runScene();
    Sprite* sprite = Sprite::create(writeQuarters(file("a.png")));
    scene->addChild(sprite, 7, 42);
    // The values set here differ from the ones a reset gives, so a property that was reset can be
    // told from one left alone.
    sprite->setPosition(10, 20);
    sprite->setScale(2);
    sprite->setAnchorPoint({0, 1});
    sprite->setFlipX(true);
    sprite->setColor({1, 2, 3});
    sprite->setOpacity(9);
    // The file is 8 x 8 and the rectangle takes half of it, so a content size of 8 x 4 must come
    // from the rectangle.
    ASSERT_TRUE(sprite->initWithFile(writeQuarters(file("b.png"), 8), Rect(0, 0, 8, 4)));
    EXPECT_EQ(sprite->imagePath(), file("b.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(8, 4));
    EXPECT_EQ(sprite->getPosition(), Vec2(10, 20));
    EXPECT_EQ(sprite->getScale(), 2);
    EXPECT_EQ(sprite->getTag(), 42);
    EXPECT_EQ(sprite->getZOrder(), 7);
    EXPECT_EQ(sprite->getParent(), scene);
    // From here on the properties belong to the look and are back at their defaults; those checked
    // above belong to the node's place in the scene.
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_FALSE(sprite->isFlipX());
    EXPECT_EQ(sprite->getColor(), colors::white);
    EXPECT_EQ(sprite->getOpacity(), 255);
}
