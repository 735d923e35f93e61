// The host's two callbacks: coins and the purchase popup per product, the picture path in the
// settings, and the room reached through its hooks.
#include "ServicesFixture.h"

#include "game/record/qwerty.h"
#include "game/services/NativeCallbacks.h"
#include "game/services/RoomHooks.h"

#include <climits>
#include <vector>

namespace {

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
    }
    void TearDown() override {
        roomHooks() = RoomHooks{};
        ServicesTest::TearDown();
    }
    static int& coins() { return qwerty::sharedQwerty()->record[3]; }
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
        engine::SettingsStore::shared().setBoolForKey("thereSave", false);
        Java_com_kavro_pomelin_Pomelin_doneBuy(nullptr, nullptr, c.product);
        EXPECT_EQ(coins(), 100 + c.coins) << c.product;
        EXPECT_EQ(packsShown, std::vector<int>{c.pack}) << c.product;
        EXPECT_TRUE(engine::SettingsStore::shared().getBoolForKey("thereSave")) << "saved after " << c.product;
    }
    EXPECT_EQ(topBarRefreshes, 4);
}

TEST_F(NativeCallbacksTest, AnUnknownProductAddsNothingButRefreshesAndSaves) {
    coins() = 250;
    for (const char* product : {"2000_coin", "", "50000_COINS"}) Java_com_kavro_pomelin_Pomelin_doneBuy(nullptr, nullptr, product);
    Java_com_kavro_pomelin_Pomelin_doneBuy(nullptr, nullptr, nullptr);
    EXPECT_EQ(coins(), 250);
    EXPECT_TRUE(packsShown.empty());
    EXPECT_EQ(topBarRefreshes, 4);
    EXPECT_TRUE(engine::SettingsStore::shared().getBoolForKey("thereSave"));
}

TEST_F(NativeCallbacksTest, CoinsStopAtTheLargestCountInsteadOfWrapping) {
    coins() = INT_MAX - 10;
    Java_com_kavro_pomelin_Pomelin_doneBuy(nullptr, nullptr, "2000_coins");
    EXPECT_EQ(coins(), INT_MAX);
    coins() = 0;
}

TEST_F(NativeCallbacksTest, APickedPictureIsStoredFlushedAndTheRoomRebuilt) {
    Java_com_kavro_pomelin_Pomelin_doneChangeImage(nullptr, nullptr, "/home/player/Pictures/cat;1.png");
    EXPECT_EQ(roomRebuilds, 1);
    engine::SettingsStore::resetShared();  // what is on disk
    EXPECT_EQ(engine::SettingsStore::shared().getStringForKey("imgPhoto"), "/home/player/Pictures/cat;1.png");

    Java_com_kavro_pomelin_Pomelin_doneChangeImage(nullptr, nullptr, nullptr);
    EXPECT_EQ(roomRebuilds, 1);
    EXPECT_EQ(engine::SettingsStore::shared().getStringForKey("imgPhoto"), "/home/player/Pictures/cat;1.png");
}

TEST_F(NativeCallbacksTest, WithoutARoomTheCallbacksStillChangeTheRecord) {
    roomHooks() = RoomHooks{};
    coins() = 0;
    Java_com_kavro_pomelin_Pomelin_doneBuy(nullptr, nullptr, "6000_coins");
    Java_com_kavro_pomelin_Pomelin_doneChangeImage(nullptr, nullptr, "p.png");
    EXPECT_EQ(coins(), 6000);
    EXPECT_EQ(engine::SettingsStore::shared().getStringForKey("imgPhoto"), "p.png");
}
