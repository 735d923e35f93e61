// The desktop host through the game's own host calls: clock pins, prices, the test store's answer on
// the next frame, the analytics log, and programs started only with an argument vector.
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/storage/SettingsStore.h"
#include "game/services/Host.h"
#include "game/services/Kavro.h"
#include "host/DesktopHost.h"
#include "host/Processes.h"
#include "support/TestPaths.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;
using host::ArgumentVector;
using host::DesktopHost;

namespace {

// The fixture records what the host does in place of real effects: approved purchases, chosen
// pictures and commands to launch. The host is one shared instance whose callbacks capture this
// fixture, so SetUp installs it again for each test and the callbacks point at the current
// vectors.
class DesktopHostTest : public ::testing::Test {
protected:
    // The default path is set before the settings store is reset, so a store opened afterwards
    // uses the fresh temporary folder and starts without saved prices or a store mode.
    void SetUp() override {
        engine::Director::getInstance()->reset();
        dataDir = testing_support::freshTempDir("game_host");
        engine::SettingsStore::setDefaultPath(dataDir + "/settings.db");
        engine::SettingsStore::resetInstance();
        engine::Log::clear();
        HostMethods::getInstance()->clear();
        install(false);
        // The composition root hands dropped files to the host.
        engine::Application::setDropFileHook(
            [](const std::string& path) { DesktopHost::getInstance()->dropFile(path); });
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        HostMethods::getInstance()->clear();
        engine::Application::setDropFileHook(nullptr);
        engine::SettingsStore::resetInstance();
    }

    // Tests call this again in mid-test to switch to headless or to pin the minute. It sets the
    // callbacks afresh but leaves the recording vectors alone, so counts from before a second
    // install still stand after it.
    void install(bool headless, std::optional<long long> minute = std::nullopt) {
        DesktopHost& h = *DesktopHost::getInstance();
        h.install({dataDir, headless, minute});
        h.purchased = [this](const std::string& id) { purchases.push_back(id); };
        h.pictureChosen = [this](const std::string& path) { pictures.push_back(path); };
        // The flag is read when the host asks, not when the callback is set, so a test can flip
        // answerAsked between two purchases without installing again.
        h.confirmPurchase = [this](const std::string&) { return answerAsked; };
        // The comma operator records the command first and then returns true, so the host sees a
        // successful start although no process runs.
        h.launch = [this](const ArgumentVector& command) { return launched.push_back(command), true; };
    }
    static void frame() { engine::Director::getInstance()->stepFrame(); }
    // Calling rfind with position 0 can match only at the very start of a line, which makes this a
    // prefix test; text found further along a line does not count.
    static bool logged(const std::string& prefix) {
        const auto& lines = engine::Log::lines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    }

    std::string dataDir;
    std::vector<std::string> purchases;
    std::vector<std::string> pictures;
    std::vector<ArgumentVector> launched;
    bool answerAsked = true;
};

}  // namespace

TEST_F(DesktopHostTest, TheClockFollowsTheWallClockUntilPinned) {
    // Seconds since the epoch are cut down to whole minutes. The tolerance of 1 below covers the
    // minute turning between this reading and the host's own.
    long long wall = static_cast<long long>(std::time(nullptr)) / 60;
    EXPECT_NEAR(Kavro::getJavaInt("getCurrentMinute"), wall, 1);
    int hour = Kavro::getJavaInt("getTimeHour");
    EXPECT_GE(hour, 0);
    EXPECT_LE(hour, 23);

    // The two pins are independent. Minute 29000000 leaves 1280 when divided by 1440, which is
    // 21:20 UTC, so the 7:45 read back below can only come from the second pin.
    DesktopHost::getInstance()->clock().pinMinute(29000000);
    DesktopHost::getInstance()->clock().pinTime(7, 45);
    EXPECT_EQ(Kavro::getTimeNow(), 29000000);
    EXPECT_EQ(Kavro::getJavaInt("getTimeHour"), 7);
    EXPECT_EQ(Kavro::getJavaInt("getTimeMinute"), 45);

    // A minute given at install replaces the one pinned earlier in the test.
    install(true, 123456);
    EXPECT_EQ(Kavro::getTimeNow(), 123456);
}

// A saved hostPrice_ entry followed by the product name wins over the built-in price, and it takes
// effect on the next call without a new install. An unknown product gives an empty string, not a
// default price.
TEST_F(DesktopHostTest, PricesComeFromTheSettingsWithDefaults) {
    for (const char* product : {"2000_coins", "6000_coins", "15000_coins", "50000_coins"})
        EXPECT_FALSE(Kavro::getJavaString("getPriceInapp", product).empty()) << product;
    EXPECT_EQ(Kavro::getJavaString("getPriceInapp", "2000_coins"), "$0.99");
    Kavro::save("hostPrice_2000_coins", "Rp 15.000");
    EXPECT_EQ(Kavro::getJavaString("getPriceInapp", "2000_coins"), "Rp 15.000");
    EXPECT_EQ(Kavro::getJavaString("getPriceInapp", "1_coin"), "");
}

// Buying only queues the answer: nothing has arrived when callBuy returns, and the next stepped
// frame delivers it. The second frame shows that a delivered purchase leaves the queue and is not
// reported again.
TEST_F(DesktopHostTest, AnApprovedPurchaseArrivesOnTheNextFrame) {
    Kavro::callJavaString("callBuy", "6000_coins");
    EXPECT_TRUE(purchases.empty());
    frame();
    EXPECT_EQ(purchases, std::vector<std::string>{"6000_coins"});
    frame();
    EXPECT_EQ(purchases.size(), 1u);

    // Equal products waiting in the same frame are not merged, so the one purchase from before
    // plus these two make 3.
    Kavro::callJavaString("callBuy", "2000_coins");
    Kavro::callJavaString("callBuy", "2000_coins");
    frame();
    EXPECT_EQ(purchases.size(), 3u);  // two buys in one frame are two purchases
}

TEST_F(DesktopHostTest, DeclinedOrRefusedPurchasesNeverCallBack) {
    // The mode is looked up when buying, so saving it is enough to change the store's behaviour.
    // With no mode saved, as in the test above, purchases are approved.
    Kavro::save("hostStoreMode", "decline");
    Kavro::callJavaString("callBuy", "2000_coins");
    frame();
    EXPECT_TRUE(purchases.empty());

    // In this mode confirmPurchase decides. A refusal leaves the list empty, and the later
    // approval adds just its own product, so the refused one was dropped and not kept waiting.
    Kavro::save("hostStoreMode", "ask");
    answerAsked = false;
    Kavro::callJavaString("callBuy", "2000_coins");
    frame();
    EXPECT_TRUE(purchases.empty());
    answerAsked = true;
    Kavro::callJavaString("callBuy", "15000_coins");
    frame();
    EXPECT_EQ(purchases, std::vector<std::string>{"15000_coins"});

    // The mode is still "ask" and answerAsked is still true, so only the headless switch can be
    // what stops this purchase; the count stays at the earlier 1.
    install(true);  // headless: nobody to ask
    Kavro::callJavaString("callBuy", "2000_coins");
    frame();
    EXPECT_EQ(purchases.size(), 1u);
}

TEST_F(DesktopHostTest, AnalyticsGoToOneLineEachInTheDataFolder) {
    Kavro::callJavaString("sendAnalyticGames", "pomelin");
    // The line break in the value must come out as a space, or one call would fill two lines of
    // the log and the count below would be 3.
    Kavro::callJavaString("sendAnalyticGames", "Slide Puzzle\nsecond line");
    // The file is read while the host is still installed, so the lines have to be on disk by the
    // time the calls return.
    std::ifstream in(dataDir + "/analytics.log");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 2u);
    // Only the end of the line is compared, which leaves whatever the host writes before the
    // method name open.
    EXPECT_TRUE(lines[0].ends_with(" sendAnalyticGames pomelin")) << lines[0];
    EXPECT_TRUE(lines[1].ends_with(" sendAnalyticGames Slide Puzzle second line")) << lines[1];
}

TEST_F(DesktopHostTest, ALinkReachesTheOpenerAsOneArgument) {
    // The link is full of characters that a shell would act on: a semicolon, ampersands, a
    // substitution, backticks and a pipe. The command is a vector of program and argument, so the
    // link must arrive as one unchanged element.
    const std::string link = "https://example.org/app?id=1; rm -rf ~ && echo $(id) `x` | y";
    EXPECT_EQ(host::openerCommand(link), (ArgumentVector{"xdg-open", link}));

    Kavro::callJavaString("openLink", link.c_str());
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], (ArgumentVector{"xdg-open", link}));

    // An empty link is not refused: it falls back to the store page and is still launched, which
    // brings the count to 2.
    Kavro::callJavaString("openLink", "");
    ASSERT_EQ(launched.size(), 2u);
    EXPECT_EQ(launched[1][1], host::storePageLink());

    // A file address, an option, a plain path and a script scheme are not web links. The count
    // staying at 2 shows that none of them reached the launcher, not even as a fallback to the
    // store page.
    for (const char* notWeb : {"file:///etc/passwd", "--help", "/usr/bin/xterm", "javascript:alert(1)"})
        Kavro::callJavaString("openLink", notWeb);
    EXPECT_EQ(launched.size(), 2u);
    EXPECT_TRUE(logged("host: openLink refused"));
}

TEST_F(DesktopHostTest, SharingOpensTheGamesOwnPhotoOnly) {
    fs::create_directories(dataDir + "/Pomelin");
    std::ofstream(dataDir + "/Pomelin/Pomelin_3.png") << "png";
    Kavro::callJavaString("shareImage", "Pomelin_3.png");
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0][0], "xdg-open");
    // Both sides are compared as absolute paths, since the data folder itself may have been given
    // as a relative one.
    EXPECT_EQ(fs::path(launched[0][1]), fs::absolute(dataDir + "/Pomelin/Pomelin_3.png"));

    // This file really exists, so its refusal must come from its place outside the photo folder.
    // Pomelin_9.png is the other case: a proper name with no file behind it.
    std::ofstream(dataDir + "/secret.png") << "not a photo";
    Kavro::callJavaString("shareImage", "../secret.png");
    Kavro::callJavaString("shareImage", "Pomelin_9.png");
    EXPECT_EQ(launched.size(), 1u);
}

TEST_F(DesktopHostTest, HeadlessRunsStartNothing) {
    install(true);
    fs::create_directories(dataDir + "/Pomelin");
    // The photo is put in place so that shareImage has something to share; what keeps it from
    // launching is then the headless switch and not a missing file.
    std::ofstream(dataDir + "/Pomelin/Pomelin_1.png") << "png";
    Kavro::callJavaString("openLink", "https://example.org");
    Kavro::callJavaString("shareImage", "Pomelin_1.png");
    Kavro::callJava("changePhoto");
    EXPECT_TRUE(launched.empty());
    EXPECT_TRUE(logged("host: would run: xdg-open https://example.org"));
    EXPECT_TRUE(logged("host: changePhoto"));
}

TEST_F(DesktopHostTest, ADroppedPictureIsTheChosenPicture) {
    // A minimal application, needed only because dropped files come in through handleEvent and
    // then the drop hook set in SetUp.
    struct Window : engine::Application {
        bool applicationDidFinishLaunching() override { return true; }
    } window;
    // A real picture, one that only has a picture's name, and one that is not there.
    const std::string cat = dataDir + "/My Pictures/cat.PNG";
    fs::create_directories(dataDir + "/My Pictures");
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 8, 6, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(pixels, nullptr);
    ASSERT_EQ(IMG_SavePNG(pixels, cat.c_str()), 0);
    SDL_FreeSurface(pixels);
    const std::string broken = dataDir + "/broken.png";
    std::ofstream(broken) << "no picture at all";

    SDL_Event drop{};
    drop.type = SDL_DROPFILE;
    // The event's file name is memory that the receiver of the event frees, so each event gets its
    // own SDL_strdup copy. The capital extension and the space in the folder name must both be
    // accepted.
    drop.drop.file = SDL_strdup(cat.c_str());
    window.handleEvent(drop);
    EXPECT_EQ(pictures, std::vector<std::string>{cat});

    // Three different reasons to refuse: a name that is no picture, a picture's name on content
    // that does not decode, and a file that is absent. The log is cleared in each round so that
    // the count of 1 belongs to that file alone.
    for (const std::string& refused : {dataDir + "/notes.txt", broken, dataDir + "/missing.jpg"}) {
        engine::Log::clear();
        drop.drop.file = SDL_strdup(refused.c_str());
        window.handleEvent(drop);
        EXPECT_EQ(pictures.size(), 1u) << refused;
        EXPECT_EQ(engine::Log::lines().size(), 1u) << refused;  // one line says why
    }
}

TEST_F(DesktopHostTest, ThePhotoFolderIsMadeAndMadeAgainWhenAPhotoIsTold) {
    const std::string folder = DesktopHost::getInstance()->photoFolder();
    EXPECT_EQ(folder, dataDir + "/Pomelin");
    EXPECT_TRUE(fs::is_directory(folder));
    // The folder is removed before each call, so its return is the work of that call and not left
    // over from the install.
    fs::remove_all(folder);
    Kavro::callJava("failedShot");
    EXPECT_TRUE(fs::is_directory(folder));
    fs::remove_all(folder);
    Kavro::callJava("createDir");
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(DesktopHostTest, LogOnlyMethodsAndPathLookup) {
    Kavro::callJava("createDir");
    Kavro::callJava("failedShot");
    Kavro::eShutdown();
    EXPECT_TRUE(logged("host: createDir"));
    EXPECT_TRUE(logged("host: failedShot"));
    EXPECT_TRUE(logged("host: openAppbrain"));

    // A bare name is searched for in the PATH folders. A name with a slash, such as bin/sh, is not
    // looked up there and gives an empty result.
    EXPECT_FALSE(host::findOnPath("sh").empty());
    EXPECT_TRUE(host::findOnPath("no-such-program-for-pomelin").empty());
    EXPECT_TRUE(host::findOnPath("bin/sh").empty());
    // The extension is compared without regard to case, and a dot is needed: "png" alone is a name
    // without an extension.
    EXPECT_TRUE(host::looksLikePicture("a.JPEG"));
    EXPECT_FALSE(host::looksLikePicture("a.webp")) << "the engine decodes no WebP: the chooser does not offer it";
    EXPECT_FALSE(host::looksLikePicture("png"));
}
