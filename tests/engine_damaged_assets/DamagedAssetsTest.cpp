// Damaged asset files: a copy of part of the asset pack in a temporary folder, each file then missing,
// empty, cut in half or overwritten with random bytes (and the font files garbled in their own
// ways). Every loader must fall back quietly: nothing crashes, the asset is refused (or, where the
// damage leaves a usable file, used as far as it goes), and a refusal gives one log line naming it.

#include "engine/audio/MixerBackend.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/label/LabelBMFont.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/TextureCache.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The files copied from the pack: a picture, a bitmap font with its page, an effect and a tune.
const std::string kImage = "basic/blush.png";
const std::string kFont = "fonts/fntHobo_15.fnt";
const std::string kFontPage = "fonts/fntHobo_15.png";
const std::string kEffect = "sound/eps3_3.mp3";
const std::string kMusic = "sound/musicSomewhereSunny.mp3";

enum class Damage { Missing, Empty, Truncated, RandomBytes };

const char* nameOf(Damage damage) {
    switch (damage) {
    case Damage::Missing: return "missing";
    case Damage::Empty: return "empty";
    case Damage::Truncated: return "truncated";
    case Damage::RandomBytes: return "random bytes";
    }
    return "?";
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void damage(const std::string& path, Damage how) {
    const std::string bytes = readAll(path);
    switch (how) {
    case Damage::Missing: fs::remove(path); break;
    case Damage::Empty: writeAll(path, ""); break;
    case Damage::Truncated: writeAll(path, bytes.substr(0, bytes.size() / 2)); break;
    case Damage::RandomBytes: {
        std::mt19937 random(18);
        std::string noise(bytes.size(), '\0');
        for (char& c : noise) c = static_cast<char>(random());
        writeAll(path, noise);
        break;
    }
    }
}

/// How many log lines there are, and how many name the file.
struct LogLines {
    std::size_t total = 0;
    std::size_t naming = 0;
};

LogLines logLinesNaming(const std::string& file) {
    LogLines counted;
    for (const std::string& line : Log::lines()) {
        ++counted.total;
        counted.naming += line.find(file) != std::string::npos;
    }
    return counted;
}

class DamagedAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        pack_ = testing_support::freshTempDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        previousRoot_ = FileUtils::assetRoot();
        for (const std::string& asset : {kImage, kFont, kFontPage, kEffect, kMusic}) {
            fs::create_directories(fs::path(pack_ + "/" + asset).parent_path());
            fs::copy_file(testing_support::assetDir() + "/" + asset, pack_ + "/" + asset,
                          fs::copy_options::overwrite_existing);
        }
        FileUtils::setAssetRoot(pack_);
        forgetLoaded();
    }
    void TearDown() override {
        forgetLoaded();
        FileUtils::setAssetRoot(previousRoot_);
        Director::getInstance()->reset();
    }
    static void forgetLoaded() {
        BMFontConfiguration::purgeCache();
        TextureCache::getInstance()->removeAllTextures();
        Log::clear();
    }
    std::string pathOf(const std::string& asset) const { return pack_ + "/" + asset; }

    std::string pack_;
    std::string previousRoot_;
};

TEST_F(DamagedAssetsTest, TheUndamagedCopyLoads) {
    EXPECT_NE(TextureCache::getInstance()->addImage(kImage), nullptr);
    LabelBMFont* label = LabelBMFont::create("Hello", kFont);
    ASSERT_NE(label, nullptr);
    EXPECT_NE(label->characterSprite(0)->getTexture(), nullptr);
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(DamagedAssetsTest, ADamagedPictureIsRefusedWithOneLogLine) {
    for (Damage how : {Damage::Missing, Damage::Empty, Damage::Truncated, Damage::RandomBytes}) {
        SCOPED_TRACE(nameOf(how));
        SetUp();
        damage(pathOf(kImage), how);
        EXPECT_EQ(TextureCache::getInstance()->addImage(kImage), nullptr);
        EXPECT_EQ(Sprite::create(kImage), nullptr);
        const LogLines lines = logLinesNaming(kImage);
        EXPECT_GE(lines.naming, 1u);
        EXPECT_EQ(lines.total, lines.naming) << "only lines about the picture";
    }
}

TEST_F(DamagedAssetsTest, ADamagedFontPageLeavesTheLabelWithoutPicturesAndOneLogLine) {
    for (Damage how : {Damage::Missing, Damage::Empty, Damage::Truncated, Damage::RandomBytes}) {
        SCOPED_TRACE(nameOf(how));
        SetUp();
        damage(pathOf(kFontPage), how);
        LabelBMFont* label = LabelBMFont::create("Hello", kFont);
        ASSERT_NE(label, nullptr) << "the font's metrics are intact";
        EXPECT_EQ(label->getString(), "Hello");
        EXPECT_GT(label->getContentSize().width, 0) << "the text still takes its place";
        if (Sprite* first = label->characterSprite(0)) {
            EXPECT_EQ(first->getTexture(), nullptr);
        }
        label->setString("Hello again");  // the page is not tried again
        const LogLines lines = logLinesNaming(kFontPage);
        EXPECT_EQ(lines.naming, 1u);
        EXPECT_EQ(lines.total, 1u);
    }
}

// Each way a .fnt file can be broken, applied to the pack's font text.
struct FontDamage {
    const char* name;
    std::function<std::string(const std::string&)> apply;
    bool stillAFont = false;  // the damage leaves a usable font, used without a word
};

std::string replaceFirst(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

/// Every other line with random bytes written over its middle.
std::string garbleLines(const std::string& text) {
    std::mt19937 random(4);
    std::string garbled;
    std::size_t begin = 0;
    for (int number = 0; begin < text.size(); ++number) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(begin, end - begin);
        if (number % 2 == 1 && line.size() > 8)
            for (std::size_t i = line.size() / 3; i < line.size() * 2 / 3; ++i) line[i] = static_cast<char>(random());
        garbled += line + "\n";
        begin = end + 1;
    }
    return garbled;
}

TEST_F(DamagedAssetsTest, ADamagedFontFileIsRefusedWithOneLogLine) {
    const std::string good = readAll(testing_support::assetDir() + "/" + kFont);
    const std::vector<FontDamage> damages = {
        {"missing", [](const std::string&) { return std::string(); }},
        {"empty", [](const std::string&) { return std::string(); }},
        {"truncated", [](const std::string& text) { return text.substr(0, text.size() / 2); }},
        {"random bytes",
         [](const std::string& text) {
             std::mt19937 random(7);
             std::string noise(text.size(), '\0');
             for (char& c : noise) c = static_cast<char>(random());
             return noise;
         }},
        {"garbled lines", garbleLines},
        {"a huge id",
         [](const std::string& text) { return replaceFirst(text, "char id=33 ", "char id=99999999999 "); }},
        // The odd character is kept under its number and never shown.
        {"an id past the last code point",
         [](const std::string& text) { return replaceFirst(text, "char id=33 ", "char id=2147483647 "); }, true},
        {"a negative width", [](const std::string& text) { return replaceFirst(text, "width=3 ", "width=-3 "); }},
        {"a negative line height",
         [](const std::string& text) { return replaceFirst(text, "lineHeight=15", "lineHeight=-15"); }},
        {"a page out of range", [](const std::string& text) { return replaceFirst(text, "page id=0", "page id=7"); }},
        // An unreadable page count is taken as one page, which is what the font has.
        {"a huge page count",
         [](const std::string& text) { return replaceFirst(text, "pages=1", "pages=99999999999"); }, true},
        {"a second page without a file",
         [](const std::string& text) { return replaceFirst(text, "pages=1", "pages=2"); }},
    };
    for (const FontDamage& broken : damages) {
        SCOPED_TRACE(broken.name);
        SetUp();
        if (std::string(broken.name) == "missing") {
            fs::remove(pathOf(kFont));
        } else {
            writeAll(pathOf(kFont), broken.apply(good));
        }
        LabelBMFont* label = LabelBMFont::create("Hello", kFont);
        if (broken.stillAFont) {
            ASSERT_NE(label, nullptr);
            EXPECT_TRUE(Log::lines().empty());
            continue;
        }
        EXPECT_EQ(label, nullptr);
        EXPECT_EQ(LabelBMFont::create("again", kFont), nullptr);
        const LogLines lines = logLinesNaming(kFont);
        EXPECT_GE(lines.naming, 1u);
        EXPECT_EQ(lines.total, lines.naming);
        EXPECT_LE(lines.total, 2u) << "one line per attempt";
    }
}

// SDL's dummy audio driver runs the real decoders and mixer into nothing.
TEST_F(DamagedAssetsTest, ADamagedSoundIsSkippedWithOneLogLine) {
    for (Damage how : {Damage::Missing, Damage::Empty, Damage::Truncated, Damage::RandomBytes}) {
        SCOPED_TRACE(nameOf(how));
        SetUp();
        auto backend = MixerBackend::open();
        if (!backend) GTEST_SKIP() << "no audio driver at all";
        Log::clear();
        damage(pathOf(kEffect), how);
        damage(pathOf(kMusic), how);
        const bool effectLoads = backend->preloadEffect(kEffect);
        const int handle = backend->playEffect(kEffect, false);
        const bool musicLoads = backend->preloadMusic(kMusic);
        backend->playMusic(kMusic, true);
        backend->stopMusic();
        backend->stopAllEffects();
        EXPECT_EQ(handle > 0, effectLoads);
        if (how == Damage::Truncated) {
            // Half a tune is still a tune: it plays as far as it goes.
            EXPECT_TRUE(effectLoads);
            EXPECT_TRUE(musicLoads);
        } else if (how != Damage::RandomBytes) {
            EXPECT_FALSE(effectLoads);
            EXPECT_FALSE(musicLoads);
        }
        EXPECT_EQ(logLinesNaming(kEffect).naming, effectLoads ? 0u : 1u);
        EXPECT_EQ(logLinesNaming(kMusic).naming, musicLoads ? 0u : 1u);
        EXPECT_EQ(Log::lines().size(), (effectLoads ? 0u : 1u) + (musicLoads ? 0u : 1u));
    }
}

}  // namespace
