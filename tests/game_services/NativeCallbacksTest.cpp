// The host's two callbacks: coins and the purchase popup per product, the picture path in the
// settings, and the room reached through its hooks.
#include "ServicesFixture.h"

#include "game/record/qwerty.h"
#include "game/services/NativeCallbacks.h"
#include "game/services/RoomHooks.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Calls the host's two callbacks directly and watches what they change. A purchase adds coins to
// the shared record, shows the pack's popup, refreshes the top bar and marks a save; a picked
// picture is checked, stored in the settings and followed by a room rebuild. The room is reached
// only through hooks, which the fixture replaces with counters, so no room is needed.
std::vector<int> packsShown;
int topBarRefreshes = 0;
int roomRebuilds = 0;

class NativeCallbacksTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        packsShown.clear();
        topBarRefreshes = roomRebuilds = 0;
        roomHooks().showDonePurchase = [](int pack) { packsShown.push_back(pack); };
        roomHooks().editUI = [] { ++topBarRefreshes; };
        roomHooks().timerRefreshRoom = [] { ++roomRebuilds; };
        dir = testing_support::freshTempDir("picked_pictures");
    }
    void TearDown() override {
        // The hooks are global, so they are emptied here, or later tests would still call these
        // counters.
        roomHooks() = RoomHooks{};
        ServicesTest::TearDown();
    }
    // Returns a reference into the shared record, so a test can set the coins as well as read
    // them.
    static int& coins() { return qwerty::sharedQwerty()->record[3]; }

    /// A real 32 x 24 PNG picture in the test's folder.
    std::string writePicture(const std::string& name) const {
        const std::string path = dir + "/" + name;
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 32, 24, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 120, 40, 255));
        // EXPECT and not ASSERT, because ASSERT's bare return does not compile in a function that
        // returns a value.
        EXPECT_EQ(IMG_SavePNG(surface, path.c_str()), 0);
        SDL_FreeSurface(surface);
        return path;
    }
    std::string writeFile(const std::string& name, const std::string& bytes) const {
        const std::string path = dir + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::string dir;
};

}  // namespace

TEST_F(NativeCallbacksTest, EachCoinPackAddsItsCoinsAndShowsItsPopup) {
    struct Case {
        const char* product;
        int coins;
        int pack;
    };
    for (Case c : {Case{"2000_coins", 2000, 1}, Case{"6000_coins", 6000, 2}, Case{"15000_coins", 15000, 3},
                   Case{"50000_coins", 50000, 4}}) {
        coins() = 100;
        packsShown.clear();
        // Cleared in each pass, so a flag left by the previous product cannot pass for this one's
        // save.
        engine::SettingsStore::getInstance()->setBoolForKey("thereSave", false);
        Java_com_kavro_pomelin_Pomelin_doneBuy(nullptr, nullptr, c.product);
        EXPECT_EQ(coins(), 100 + c.coins) << c.product;
        EXPECT_EQ(packsShown, std::vector<int>{c.pack}) << c.product;
        EXPECT_TRUE(engine::SettingsStore::getInstance()->getBoolForKey("thereSave")) << "saved after " << c.product;
    }
    EXPECT_EQ(topBarRefreshes, 4);
}

TEST_F(NativeCallbacksTest, AnUnknownProductAddsNothingButRefreshesAndSaves) {
    coins() = 250;
    // A missing letter, an empty name and wrong capitals: the product must match exactly. With the
    // null below that makes four calls and four refreshes.
    for (const char* product : {"2000_coin", "", "50000_COINS"})
        Java_com_kavro_pomelin_Pomelin_doneBuy(nullptr, nullptr, product);
    Java_com_kavro_pomelin_Pomelin_doneBuy(nullptr, nullptr, nullptr);
    EXPECT_EQ(coins(), 250);
    EXPECT_TRUE(packsShown.empty());
    EXPECT_EQ(topBarRefreshes, 4);
    EXPECT_TRUE(engine::SettingsStore::getInstance()->getBoolForKey("thereSave"));
}

TEST_F(NativeCallbacksTest, CoinsStopAtTheLargestCountInsteadOfWrapping) {
    coins() = INT_MAX - 10;
    // 2000 more would pass INT_MAX by 1990, so the sum has to be limited before it overflows.
    Java_com_kavro_pomelin_Pomelin_doneBuy(nullptr, nullptr, "2000_coins");
    EXPECT_EQ(coins(), INT_MAX);
    coins() = 0;
}

TEST_F(NativeCallbacksTest, APickedPictureIsStoredFlushedAndTheRoomRebuilt) {
    // The semicolon in the name has to survive being written to the settings and read back.
    const std::string picture = writePicture("cat;1.png");
    Java_com_kavro_pomelin_Pomelin_doneChangeImage(nullptr, nullptr, picture.c_str());
    EXPECT_EQ(roomRebuilds, 1);
    engine::SettingsStore::resetInstance();  // what is on disk
    EXPECT_EQ(engine::SettingsStore::getInstance()->getStringForKey("imgPhoto"), picture);

    // A null path is ignored: the stored picture stays and the room is not rebuilt again.
    Java_com_kavro_pomelin_Pomelin_doneChangeImage(nullptr, nullptr, nullptr);
    EXPECT_EQ(roomRebuilds, 1);
    EXPECT_EQ(engine::SettingsStore::getInstance()->getStringForKey("imgPhoto"), picture);
}

TEST_F(NativeCallbacksTest, APictureThatCannotBeShownLeavesTheFrameOnItsPicture) {
    const std::string kept = writePicture("kept.png");
    Java_com_kavro_pomelin_Pomelin_doneChangeImage(nullptr, nullptr, kept.c_str());
    ASSERT_EQ(roomRebuilds, 1);
    // A PNG header that claims 40000 x 40000 pixels, refused before any decoding.
    std::string huge("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x9c\x40\0\0\x9c\x40\x08\x06\0\0\0\0\0\0\0", 33);
    struct Case {
        const char* name;
        std::string path;
    };
    const Case cases[] = {
        {"not a picture", writeFile("notes.png", "a shopping list, not a picture")},
        {"an empty file", writeFile("empty.jpg", "")},
        {"a missing file", dir + "/gone.png"},
        {"a picture too big to decode", writeFile("huge.png", huge)},
        {"a directory", dir},
    };
    for (const Case& c : cases) {
        // Emptied for each case, because the count below must see only this call's lines.
        engine::Log::clear();
        Java_com_kavro_pomelin_Pomelin_doneChangeImage(nullptr, nullptr, c.path.c_str());
        EXPECT_EQ(engine::SettingsStore::getInstance()->getStringForKey("imgPhoto"), kept) << c.name;
        EXPECT_EQ(roomRebuilds, 1) << c.name;
        int lines = 0;
        // Each line that contains the path adds 1, so a silent refusal and a repeated message both
        // fail.
        for (const std::string& line : engine::Log::lines()) lines += line.find(c.path) != std::string::npos;
        EXPECT_EQ(lines, 1) << c.name << ": one log line names the picture";
    }
}

TEST_F(NativeCallbacksTest, WithoutARoomTheCallbacksStillChangeTheRecord) {
    // With empty hooks there is nothing to call, and the coins and the picture must still be
    // stored.
    roomHooks() = RoomHooks{};
    coins() = 0;
    const std::string picture = writePicture("p.png");
    Java_com_kavro_pomelin_Pomelin_doneBuy(nullptr, nullptr, "6000_coins");
    Java_com_kavro_pomelin_Pomelin_doneChangeImage(nullptr, nullptr, picture.c_str());
    EXPECT_EQ(coins(), 6000);
    EXPECT_EQ(engine::SettingsStore::getInstance()->getStringForKey("imgPhoto"), picture);
}
