// Buying in the room: a try-on bought at exactly its price or refused one coin short, the preview's
// previous and next over the unowned items of a range, locked items, the not-enough page's message
// and red digits, the food and medicine shops, and a coin pack confirmed by the host.

#include "RoomFixture.h"

#include "engine/label/LabelBMFont.h"
#include "game/services/NativeCallbacks.h"
#include "game/services/RoomHooks.h"

#include <string>

namespace room_test {
namespace {

// Fixture for the buying tests. Each test fills the record first and then opens the room or a
// page, so the pages are built from the numbers the test chose. Taps go through fixed stage points
// or straight to the room's handlers, and results are read back from the record, the labels and
// the buttons.
class Purchases : public RoomTest {
protected:
    // Hides the fixture's own frames() inside this class, so a plain frames() here steps the
    // director eight times.
    void frames(int n = 8) {
        for (int i = 0; i < n; ++i) director()->stepFrame();
    }
    /// The pants shop with nothing owned but the remove id; coins as given.
    void openPantsShop(int coins) {
        // The record is filled before openRoom(), and shop mode is set before page 254 is shown.
        // Ids 730 to 769 are cleared, while 729, worn at the start, lies outside that range and
        // keeps its value.
        int* r = record();
        for (int id = 730; id <= 769; ++id) r[id] = 0;
        r[recordSlot::coins] = coins;
        r[recordSlot::wornPants] = 729;
        ASSERT_NE(openRoom(), nullptr);
        room->menus().setShopMode(true);
        room->showMenu(254);
        frames();
    }
    // Looks only at the page's direct children and returns the first label whose text begins with
    // start. Null means no page is up or no label matches.
    engine::LabelBMFont* labelStartingWith(const std::string& start) const {
        engine::Node* page = room->menus().page();
        if (!page) return nullptr;
        for (engine::Node* child : page->getChildren())
            if (auto* l = dynamic_cast<engine::LabelBMFont*>(child); l && l->getString().rfind(start, 0) == 0) return l;
        return nullptr;
    }
    static const engine::Vec2 kFirstTile;
    static const engine::Vec2 kBuy;
};
// Stage points, not items: the first tile gives 730 on the grid's first page and 742 on its
// second.
const engine::Vec2 Purchases::kFirstTile(90, 562);
const engine::Vec2 Purchases::kBuy(252, 593);

TEST_F(Purchases, AnItemCostingExactlyTheCoinsIsBoughtWornAndSavedInOneGo) {
    // Item 730 costs 70, so this is the boundary: 70 - 70 leaves exactly 0 and the purchase must
    // still pass.
    openPantsShop(70);
    tap(kFirstTile);
    ASSERT_EQ(record()[recordSlot::previewItem], 730);
    ASSERT_NE(room->purchasePreview().button(PurchasePreview::kBuy), nullptr);
    frames();
    tap(kBuy);
    EXPECT_EQ(record()[recordSlot::coins], 0);
    EXPECT_EQ(record()[730], 1);
    EXPECT_EQ(record()[recordSlot::wornPants], 730);
    // -1 in this slot means no item is being previewed.
    EXPECT_EQ(record()[recordSlot::previewItem], -1);
    EXPECT_EQ(record()[recordSlot::purchaseCount], 1);
    EXPECT_EQ(text(room->topBar().getCoinLabel()), "0") << "the top bar shows the new balance";
    EXPECT_FALSE(room->overlayMode);
    EXPECT_TRUE(room->leftArrow->isVisible());
    // It was saved: what the store holds comes back.
    record()[recordSlot::coins] = 999;
    // The values in memory are spoiled on purpose, so the right ones can only come back from the
    // store.
    record()[730] = 0;
    qwerty::sharedQwerty()->loadData();
    EXPECT_EQ(record()[recordSlot::coins], 0);
    EXPECT_EQ(record()[730], 1);
    EXPECT_EQ(record()[recordSlot::wornPants], 730);
}

TEST_F(Purchases, OneCoinShortTakesNothingAndTheShortfallPageBringsTheItemBack) {
    openPantsShop(69);
    tap(kFirstTile);
    frames();
    tap(kBuy);
    EXPECT_EQ(record()[recordSlot::coins], 69);
    EXPECT_EQ(record()[730], 0);
    EXPECT_EQ(record()[recordSlot::wornPants], 729);
    // The gap is 70 - 69 = 1, and the wording stays plural even for one coin.
    EXPECT_NE(labelStartingWith("you need 1 more coins"), nullptr);
    EXPECT_EQ(room->bottomItem->getOpacity(), 0);
    // Back to the preview, then closed: the bottom item is whole again.
    tap({56, 593});
    // The previewed id outlives the shortfall page, which is how back can show the same item
    // again. Only closing the preview resets it to -1.
    EXPECT_EQ(record()[recordSlot::previewItem], 730);
    room->keyBackClicked();
    EXPECT_EQ(room->bottomItem->getOpacity(), 255);
    EXPECT_EQ(record()[recordSlot::previewItem], -1);
}

TEST_F(Purchases, PreviousAndNextSkipOwnedItemsAndWrapAtTheEndsOfTheRange) {
    openPantsShop(0);
    for (int id : {730, 731, 768}) record()[id] = 1;
    record()[recordSlot::previewItem] = 767;
    // The worn slot passed here goes with the range the arrows walk, 730 to 769 for pants.
    room->showPreviewItem(recordSlot::wornPants);
    PurchasePreview& preview = room->purchasePreview();
    EXPECT_EQ(preview.rangeFirst(), 730);
    EXPECT_EQ(preview.rangeLast(), 769);
    const auto press = [&](PurchasePreview::Button b) {
        frames();
        // Looked up afresh on every press, so no pointer from an earlier preview is reused, and
        // the tap lands wherever the button stands now.
        engine::Sprite* button = preview.button(b);
        ASSERT_NE(button, nullptr);
        tap(button->getPosition());
    };
    press(PurchasePreview::kNext);
    EXPECT_EQ(record()[recordSlot::previewItem], 769);  // 768 is owned
    press(PurchasePreview::kNext);
    // From 769, the end of the range, the search restarts at 730, passes 730 and 731 as owned, and
    // stops at 732. Previous makes the same trip backwards.
    EXPECT_EQ(record()[recordSlot::previewItem], 732);  // wraps, 730 and 731 owned
    press(PurchasePreview::kPrevious);
    EXPECT_EQ(record()[recordSlot::previewItem], 769);
}

TEST_F(Purchases, BackFromAPreviewReturnsToTheGridPageItCameFrom) {
    openPantsShop(0);
    drag({400, 400}, {100, 400}, 12);  // the second page of colours
    frames(30);
    ASSERT_EQ(room->menuGrid().currentPage(), 2);
    tap(kFirstTile);
    // Twelve tiles fill a page, so the first tile of page two is 730 + 12 = 742.
    ASSERT_EQ(record()[recordSlot::previewItem], 742);  // the 13th colour
    // The grid is gone while the preview is up, so the page number checked below has to survive
    // without it.
    EXPECT_EQ(room->menuGrid().grid(), nullptr);
    frames();
    tap({56, 593});  // the preview's back button
    EXPECT_EQ(room->menus().current(), 254);
    EXPECT_EQ(room->menuGrid().currentPage(), 2);
    EXPECT_EQ(record()[recordSlot::previewItem], -1);
    EXPECT_FALSE(room->menus().hasHistory());
}

TEST_F(Purchases, ALockedItemOpensItsPreviewButCannotBeBought) {
    record()[recordSlot::playerLevel] = 1;
    openPantsShop(5000);
    record()[recordSlot::previewItem] = 1210;  // a hair colour for level 10
    room->showPreviewItem(recordSlot::wornHair);
    // The buy button still exists for a locked item but is fully transparent, and the tap on its
    // place below must change nothing.
    EXPECT_EQ(room->purchasePreview().button(PurchasePreview::kBuy)->getOpacity(), 0);
    EXPECT_EQ(soundCount("sound/sfxLockedItem.mp3"), 1);
    frames();
    tap(kBuy);
    EXPECT_EQ(record()[1210], 0);
    EXPECT_EQ(record()[recordSlot::coins], 5000);
}

TEST_F(Purchases, TheShortfallMessageColoursUpToFourDigitsRed) {
    struct Case {
        int coins;
        int item;
        const char* number;
        int red;
    };
    // The number is price minus coins: 70 - 1 = 69, 200 - 100 = 100, 2000 - 100 = 1900, and 2000 +
    // 10345 = 12345 for the negative balance. That last one has five digits, of which only the
    // first four turn red.
    const Case cases[] = {
        {1, 730, "69", 2},       // pants at 70
        {100, 16560, "100", 3},  // a lamp colour at 200
        {100, recordSlot::photoItem, "1900", 4},
        {-10345, recordSlot::photoItem, "12345", 4},  // a damaged balance
    };
    ASSERT_NE(openRoom(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        record()[recordSlot::coins] = c.coins;
        record()[recordSlot::previewItem] = c.item;
        room->showNotEnough();
        engine::LabelBMFont* message = labelStartingWith("you need ");
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->getString(), std::string("you need ") + c.number +
                                            " more coins \nin order to buy this. \n\nplay games to collect coins or "
                                            "\nget more coins now.");
        const engine::Color3B red(237, 66, 66);
        for (std::size_t i = 0; i < std::string(c.number).size(); ++i) {
            // "you need " is nine characters long, so the number starts at index 9. For 12345 the
            // uncoloured fifth digit is at 13.
            engine::Sprite* digit = message->characterSprite(9 + i);
            ASSERT_NE(digit, nullptr);
            EXPECT_EQ(digit->getColor() == red, static_cast<int>(i) < c.red) << "digit " << i;
        }
        EXPECT_FALSE(message->characterSprite(0)->getColor() == red);
        // Closes the page so that the next case builds its own message.
        room->keyBackClicked();
    }
}

TEST_F(Purchases, TheListShopsSellOneMoreAndSelectIt) {
    record()[recordSlot::coins] = 1000;
    ASSERT_NE(openRoom(), nullptr);
    struct Case {
        int page;
        int item;
        int selectedSlot;
    };
    for (const Case c : {Case{265, 105, recordSlot::selectedMilk}, Case{266, 172, recordSlot::selectedPotion}}) {
        SCOPED_TRACE(c.item);
        room->showMenu(c.page);
        frames();
        // Read again for each shop, because the first purchase has already lowered the balance.
        const int coins = record()[recordSlot::coins];
        const int price = qwerty::getPrice(c.item);
        engine::Sprite* buy = nullptr;
        for (const auto& b : room->overlayButtons)
            if (b->getTag() == c.item) buy = b.get();
        ASSERT_NE(buy, nullptr);
        room->menuElementTapped(buy);
        EXPECT_EQ(record()[c.item], 1);
        EXPECT_EQ(record()[recordSlot::coins], coins - price);
        EXPECT_EQ(record()[c.selectedSlot], c.item);
        EXPECT_EQ(room->menus().current(), c.page) << "the shop stays open";
        // The count label shares the buy button's parent and is tagged item id plus 1000, so 1105
        // for item 105.
        auto* count = dynamic_cast<engine::LabelBMFont*>(buy->getParent()->getChildByTag(c.item + 1000));
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->getString(), "x1");
        EXPECT_EQ(count->getOpacity(), 255);
        room->keyBackClicked();
    }
}

TEST_F(Purchases, ACoinPackIsAskedOfTheHostAndItsConfirmationCreditsAndShowsIt) {
    // The hooks the composition root gives the host's callbacks.
    const RoomHooks saved = roomHooks();
    // The hooks are global and outlive the room, so each checks thisScene before using it. The
    // earlier set is put back at the end of the test.
    roomHooks().showDonePurchase = [](int pack) {
        if (thisScene) thisScene->showDonePurchase(pack);
    };
    roomHooks().editUI = [] {
        if (thisScene) thisScene->editUI();
    };
    record()[recordSlot::coins] = 10;
    ASSERT_NE(openRoom(), nullptr);
    room->menus().setShopMode(true);
    room->showMenu(311);
    frames();
    engine::Sprite* buy = nullptr;
    for (const auto& b : room->overlayButtons)
        if (b->getTag() == 17018) buy = b.get();
    ASSERT_NE(buy, nullptr);
    room->menuElementTapped(buy);
    EXPECT_EQ(record()[recordSlot::coins], 10) << "nothing until the host confirms";
    Java_com_kavro_pomelin_Pomelin_doneBuy(nullptr, nullptr, "6000_coins");
    // 10 + 6000 = 6010, credited by the host's callback and not by the tap.
    EXPECT_EQ(record()[recordSlot::coins], 6010);
    EXPECT_TRUE(room->popupShown);
    EXPECT_FALSE(room->overlayMode);
    EXPECT_TRUE(room->leftArrow->isVisible()) << "the room under the confirmation is whole";
    EXPECT_EQ(text(room->topBar().getCoinLabel()), "6,010");
    room->hideDonePurchase(nullptr);
    EXPECT_FALSE(room->popupShown);
    roomHooks() = saved;
}

}  // namespace
}  // namespace room_test
