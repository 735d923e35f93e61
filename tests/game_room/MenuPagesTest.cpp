// The room's menu pages: the page table (title, back page, elements in wardrobe and shop mode),
// going down a category and back up to the same grid page, closing without a trace, the back key.

#include "RoomFixture.h"

#include "engine/base/Log.h"
#include "engine/nodes/Node.h"
#include "game/services/SlidingMenuGrid.h"

#include <functional>

namespace room_test {
namespace {

class MenuPages : public RoomTest {
protected:
    /// Opens page id in wardrobe or shop mode and lets the fade-in end.
    void open(int id, bool shop) {
        room->menus().setShopMode(shop);
        room->showMenu(id);
        for (int i = 0; i < 8; ++i) director()->stepFrame();
    }
    /// The page's tappable elements other than its close and back buttons.
    int elements() const {
        int n = 0;
        for (const auto& b : room->overlayButtons)
            if (b.get() != room->menus().closeButton() && b.get() != room->menus().backButton()) ++n;
        return n;
    }
    /// Every node below the room's stage.
    static int nodesUnder(engine::Node* node) {
        int n = 1;
        for (engine::Node* child : node->getChildren()) n += nodesUnder(child);
        return n;
    }
    /// A record with a known wardrobe: two hair colours of style 1, the default remove ids.
    void chosenRecord() {
        int* r = record();
        for (int id = 770; id < 770 + 40 * 33; ++id) r[id] = 0;
        r[770] = r[771] = 1;
        for (int id = 730; id <= 769; ++id) r[id] = 0;
        r[733] = 1;
        r[729] = 1;
        r[103] = 2;
        r[105] = 1;
        r[recordSlot::playerLevel] = 1;
    }
};

TEST_F(MenuPages, TheTableGivesEachPageItsTitleBackPageAndElements) {
    struct Case {
        int id;
        bool shop;
        const char* title;
        int back;
        int elements;
    };
    const Case cases[] = {
        {0, false, "FRIDGE", -1, 3},  // two milks and the shop tile
        {2, false, "CLOSET", -1, 9},  // nine category tiles
        {3, false, "GAMES", -1, 12},
        {4, false, "MEDICINE", -1, 1},      // no potion: the shop tile only
        {5, false, "HAIR", 2, 1},           // only style 1 has an owned colour
        {252, true, "HAIR SHOP", 263, 33},  // every style
        {6, false, "HAIR 1", 5, 2},         // the two owned colours
        {6, true, "HAIR 1 SHOP", 252, 38},  // 40 less the two owned
        {57, false, "PANTS", 2, 2},         // remove tile and one owned colour
        {254, true, "PANTS SHOP", 263, 39},
        {241, true, "WALL COLOR SHOP", 264, 12 - 5},  // five wall colours owned at creation
        {242, false, "WALL PATTERN", 240, 1},         // the remove tile
        {251, true, "SHOP", -1, 8},
        {263, true, "WARDROBE", 251, 9},
        {265, true, "FOOD SHOP", 251, 8},  // one buy button a row
        {266, true, "MEDICINE SHOP", 251, 5},
        {271, false, "ACHIEVEMENTS", 313, 6},
        {275, false, "ACHIEVEMENTS DRINK", 271, 0},
        {280, false, "ACHIEVEMENTS GAMES", 271, 12},
        {282, false, "Rizov Ezedo", 280, 0},
        {311, true, "GET COINS", -1, 4},
        {312, false, "INFO", -1, 3},
        {1, false, "Study", -1, 0},
        {999, false, "Other", -1, 0},
    };
    chosenRecord();
    for (int id = 304; id <= 315; ++id) record()[id] = 0;
    for (int id : {304, 305, 308, 312, 313}) record()[id] = 1;
    ASSERT_NE(openRoom(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        open(c.id, c.shop);
        EXPECT_EQ(room->menus().current(), c.id);
        EXPECT_EQ(room->menus().title(), c.title);
        EXPECT_EQ(room->menus().back(), c.back);
        EXPECT_EQ(room->menus().backButton() != nullptr, c.back >= 0);
        EXPECT_NE(room->menus().closeButton(), nullptr);
        EXPECT_EQ(elements(), c.elements);
        EXPECT_TRUE(room->overlayMode);
        room->keyBackClicked();
        EXPECT_FALSE(room->overlayMode);
    }
}

TEST_F(MenuPages, AColourRangeListsWhatIsOwnedInTheWardrobeAndAllWithMarksInTheShop) {
    chosenRecord();
    ASSERT_NE(openRoom(), nullptr);
    open(57, false);
    ASSERT_NE(room->menuGrid().grid(), nullptr);
    std::vector<int> tags;
    for (engine::Node* item : room->menuGrid().grid()->getChildren()) tags.push_back(item->getTag());
    EXPECT_EQ(tags, (std::vector<int>{729, 733}));

    open(254, true);
    ASSERT_NE(room->menuGrid().grid(), nullptr);
    int owned = 0;
    int priced = 0;
    for (engine::Node* item : room->menuGrid().grid()->getChildren()) {
        if (spritesShowing(item, "menu/owned.png")) ++owned;
        if (spritesShowing(item, "menu/smallGold.png") || spritesShowing(item, "menu/locked.png")) ++priced;
    }
    EXPECT_EQ(room->menuGrid().grid()->getChildrenCount(), 40u);
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(priced, 39);
    EXPECT_EQ(room->menuGrid().dots().size(), 4u);
}

TEST_F(MenuPages, ACategoryTileGoesDownAndTheBackButtonReturnsToTheSameGridPage) {
    ASSERT_NE(openRoom(), nullptr);
    open(252, true);
    SlidingMenuGrid* grid = room->menuGrid().grid();
    ASSERT_NE(grid, nullptr);
    // A swipe to the left turns to the second page of styles.
    drag({400, 400}, {100, 400}, 12);
    for (int i = 0; i < 30; ++i) director()->stepFrame();
    ASSERT_EQ(room->menuGrid().currentPage(), 2);
    // The first tile of page 2 is style 13: hair page 18.
    tap({90, 562});
    EXPECT_EQ(room->menus().current(), 18);
    EXPECT_EQ(room->menus().title(), "HAIR 13 SHOP");
    for (int i = 0; i < 8; ++i) director()->stepFrame();
    tap({46, 684});  // back
    EXPECT_EQ(room->menus().current(), 252);
    EXPECT_EQ(room->menuGrid().currentPage(), 2);
    EXPECT_FALSE(room->menus().hasHistory());
}

TEST_F(MenuPages, OpeningAndClosingAPageAThousandTimesLeavesTheRoomAsItWas) {
    ASSERT_NE(openRoom(), nullptr);
    // The first close redraws the room once (its title sign); from there on nothing may grow.
    room->showMenu(241);
    room->keyBackClicked();
    for (int i = 0; i < 600; ++i) director()->stepFrame();
    const int before = nodesUnder(room);
    const std::size_t buttons = room->gameButtons.size();
    for (int i = 0; i < 1000; ++i) {
        room->menus().setShopMode(true);
        room->showMenu(i % 2 ? 254 : 241);
        director()->stepFrame();
        room->keyBackClicked();
    }
    for (int i = 0; i < 600; ++i) director()->stepFrame();
    EXPECT_EQ(nodesUnder(room), before);
    EXPECT_EQ(room->gameButtons.size(), buttons);
    EXPECT_FALSE(room->overlayMode);
    EXPECT_TRUE(room->overlayButtons.empty());
    EXPECT_TRUE(room->leftArrow->isVisible());
    EXPECT_TRUE(room->rightArrow->isVisible());
    EXPECT_EQ(room->menus().current(), -1);
}

TEST_F(MenuPages, TheBackKeyClosesAPageAndInTheRoomSavesAndQuits) {
    ASSERT_NE(openRoom(), nullptr);
    tap({69, 80});  // the room button: the fridge in the kitchen
    for (int i = 0; i < 8; ++i) director()->stepFrame();
    ASSERT_EQ(room->menus().current(), 0);
    backKey();
    EXPECT_EQ(room->menus().current(), -1);
    EXPECT_EQ(soundCount("sound/sfxClose.mp3"), 1);
    EXPECT_FALSE(director()->isEnded());
    backKey();
    EXPECT_TRUE(director()->isEnded());
}

TEST_F(MenuPages, WidePageTitlesAreScaledTo290) {
    ASSERT_NE(openRoom(), nullptr);
    open(242, true);  // "WALL PATTERN SHOP"
    bool found = false;
    for (engine::Node* child : room->menus().page()->getChildren()) {
        auto* label = dynamic_cast<engine::LabelBMFont*>(child);
        if (!label || label->getString() != "WALL PATTERN SHOP" || label->getZOrder() != 4) continue;
        found = true;
        EXPECT_LE(label->getContentSize().width * label->getScaleX(), 290.5f);
    }
    EXPECT_TRUE(found);
}

TEST_F(MenuPages, AnEmptyFridgeOffersTheShopTileBouncingAndItLeadsToTheFoodShop) {
    ASSERT_NE(openRoom(), nullptr);
    open(0, false);
    ASSERT_EQ(elements(), 1);
    engine::Sprite* tile = room->overlayButtons.back().get();
    if (tile == room->menus().closeButton()) tile = room->overlayButtons.front().get();
    EXPECT_EQ(tile->getTag(), recordSlot::shopTile);
    EXPECT_GT(tile->numberOfRunningActions(), 0u) << "it bounces";
    room->menuElementTapped(tile);
    EXPECT_EQ(room->menus().current(), 265);
    EXPECT_EQ(room->menus().title(), "FOOD SHOP");
    EXPECT_EQ(room->menus().back(), 0);
    EXPECT_NE(room->menus().backButton(), nullptr);
}

TEST_F(MenuPages, AGameIconThatHasNoSceneClicksLogsAndStaysOnThePage) {
    ASSERT_NE(openRoom(), nullptr);  // no game scenes are registered in this suite
    open(3, false);
    engine::Sprite* icon = nullptr;
    for (const auto& b : room->overlayButtons)
        if (b->getTag() == recordSlot::bestScore + 4) icon = b.get();
    ASSERT_NE(icon, nullptr);
    engine::Log::clear();
    room->menuElementTapped(icon);
    EXPECT_EQ(soundCount("sound/sfxClick.mp3"), 1);
    EXPECT_EQ(std::count(engine::Log::lines().begin(), engine::Log::lines().end(), "game screen NULL"), 1);
    EXPECT_EQ(room->menus().current(), 3);
    EXPECT_EQ(record()[recordSlot::backFromGame], 0);
}

TEST_F(MenuPages, TheRateUsTileOpensTheStorePageAndLeavesTheRoomWhole) {
    std::string link;
    HostMethods::getInstance()->addVoidString("openLink", [&link](const std::string& l) { link = l; });
    ASSERT_NE(openRoom(), nullptr);
    open(312, false);
    engine::Sprite* rate = nullptr;
    for (const auto& b : room->overlayButtons)
        if (b->getTag() == 273) rate = b.get();
    ASSERT_NE(rate, nullptr);
    room->menuElementTapped(rate);
    HostMethods::getInstance()->remove("openLink", HostMethods::kVoidString);
    EXPECT_FALSE(link.empty());
    EXPECT_EQ(room->menus().page(), nullptr);
    EXPECT_FALSE(room->overlayMode);
    EXPECT_TRUE(room->leftArrow->isVisible());
    EXPECT_EQ(room->menus().current(), -1);
}

TEST_F(MenuPages, TheInfoPageFromTheTopBarKeepsTheLastDecoratingPage) {
    ASSERT_NE(openRoom(), nullptr);
    open(241, false);
    EXPECT_EQ(room->menus().last(), 241);
    room->keyBackClicked();
    tap({435, 681});  // the wallpaper button: the decorate page
    for (int i = 0; i < 8; ++i) director()->stepFrame();
    tap({90, 562});  // wall colours
    EXPECT_EQ(room->menus().current(), 241);
    // Closing forgets it; the top bar's info page does not set it either.
    room->keyBackClicked();
    open(240, false);
    room->menuElementTapped(room->overlayButtons.front().get());
    ASSERT_EQ(room->menus().current(), 241);
    room->menus().setTopBarMenu(true);
    room->showMenu(312);
    EXPECT_EQ(room->menus().last(), 241);
}

TEST_F(MenuPages, AGameSceneEndsAPendingAchievementPopupNeverUnderThePage) {
    // Back from a game with an achievement to announce: the popup comes first, then the games
    // page opens under it; the popup keeps its node and the room its touches after it closes.
    record()[recordSlot::backFromGame] = 1;
    record()[recordSlot::achievementFlag] = 1;
    ASSERT_NE(openRoom(), nullptr);
    EXPECT_EQ(room->menus().current(), 3);
    EXPECT_TRUE(room->popupShown);
    ASSERT_NE(room->popup, nullptr);
    EXPECT_NE(room->popup->getParent(), nullptr) << "the page left the popup on the stage";
    for (int i = 0; i < 5 && room->popupShown; ++i) room->hideAchievement(nullptr);  // and any level-up after it
    EXPECT_FALSE(room->popupShown);
    EXPECT_NE(room->menus().page(), nullptr);
}

}  // namespace
}  // namespace room_test
