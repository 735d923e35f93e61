// The room's menu pages: opening and closing a page, its title and its close and back buttons, the
// content builders that lay elements out in the page's fixed layouts or collect them for its paged
// grid, and the grid's page dots. Which page holds what is the page table (HelloWorldMenuPages.cpp);
// what a tap on an element does is HelloWorldMenuTaps.cpp.
//
// A page hangs on its own node at z 999 of the stage; its elements are the stage's overlay buttons
// and overlayMode is set while it is open, so only the page can be touched.

#include "game/room/HelloWorld.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/label/LabelBMFont.h"
#include "game/record/RecordSlots.h"
#include "game/record/qwerty.h"
#include "game/services/Kavro.h"
#include "game/services/SlidingMenuGrid.h"

#include <algorithm>
#include <functional>

namespace {

constexpr int kPageZ = 999;
constexpr float kTitleWidth = 290;
/// Items of a page are drawn at this opacity: fully hittable, and their press animates.
constexpr std::uint8_t kItemOpacity = 254;

int* record() { return qwerty::sharedQwerty()->record; }

// The bounds are tested before the read, so an id outside the record counts as not owned instead
// of reading past the array.
bool owns(int id) { return id >= 0 && id < qwerty::kRecordSize && record()[id] >= 1; }

/// The colour pictures of the 40 tints of a style, in tint order.
constexpr int kColourPictures[40] = {1,  15, 2,  3,  13, 11, 12, 14, 38, 39, 28, 20, 18, 19, 24, 22, 23, 25, 42, 43,
                                     16, 32, 35, 17, 4,  30, 5,  41, 8,  36, 37, 10, 26, 27, 44, 45, 46, 48, 49, 9};

/// Calls f on node and every node below it.
void forEachNode(engine::Node* node, const std::function<void(engine::Node*)>& f) {
    // With no page open menuFadeIn passes null here, and the walk simply ends.
    if (!node) return;
    f(node);
    for (engine::Node* child : node->getChildren()) forEachNode(child, f);
}

}  // namespace

// Adds the picture to target and puts it in overlayButtons, the list of what can be touched while
// a page is open. A picture that could not be made is not listed, and null is returned, so callers
// test the result before tagging it.
engine::Sprite* HelloWorld::addPageButton(engine::Node* target, const char* image, float x, float y, int z) {
    engine::Sprite* button = addSpriteTarget(target, image, x, y, z);
    if (button) overlayButtons.emplace_back(button);
    return button;
}

// Takes a sprite out of the touch list but leaves it drawn; addOwnedMarks uses this to make an
// owned shop item inert.
void HelloWorld::unregisterOverlay(engine::Sprite* sprite) {
    std::erase_if(overlayButtons, [sprite](const engine::RefPtr<engine::Sprite>& b) { return b.get() == sprite; });
}

// Closes whatever page is open, then builds page id in a fixed order: state, node, content,
// buttons, title. hideMenu has to come first, because it empties overlayButtons and would
// otherwise drop the new page's buttons.
void HelloWorld::showMenu(int id) {
    hideMenu();
    // hideMenu does not bring the arrows back, so whoever closes a page for good also has to
    // restore the room.
    if (leftArrow) leftArrow->setVisible(false);
    if (rightArrow) rightArrow->setVisible(false);
    overlayMode = true;
    menus_.beginPage(id);

    engine::Node* page = engine::Node::create();
    page->setPosition(0, 0);
    stage->addChild(page, kPageZ);
    // The page node is registered before buildPage, because addCustomMenu, addContentMenu and
    // createSlideMenu hang their nodes on menus_.page().
    menus_.setPage(page);
    buildPage(id);

    menus_.setCloseButton(addPageButton(page, "ui/menuClose.png", 430, 684, 2));
    if (!menus_.topBarMenu() && !menus_.shopMode()) menus_.setLast(id);
    // A stored previous page overrides the back page that showTitle chose, which is why this runs
    // after buildPage. It is used once: the shop tile on page 0 stores 0, page 265 then gets a
    // back button to 0, and the value is reset so that later pages keep their own.
    if (menus_.storedPrev() >= 0) {
        engine::log("storePrevMenu");
        menus_.setBack(menus_.storedPrev());
        menus_.setStoredPrev(MenuNavigation::kNone);
    }
    // A negative back page means there is nowhere to go back to, and the page gets no back button.
    if (menus_.back() >= 0) menus_.setBackButton(addPageButton(page, "ui/menuBack.png", 46, 684, 2));

    if (!menus_.title().empty()) {
        const char* title = menus_.title().c_str();
        engine::LabelBMFont* label = addBMfontTarget(page, title, "fonts/fntXX_32.fnt", 240, 696, 4, staCenter);
        engine::LabelBMFont* shadow = addBMfontTarget(page, title, "fonts/fntXX_32.fnt", 242, 694, 3, staCenter);
        if (shadow) {
            shadow->setColor(engine::Color3B{0, 0, 0});
            shadow->setOpacity(87);
        }
        const float width = label ? label->getContentSize().width : 0;
        // Long titles are shrunk to fit between the two corner buttons: a width of 580 gives a
        // scale of 0.5. The shadow takes the same scale so that it stays under the letters.
        // Without a label the width is 0 and the block is skipped.
        if (width >= kTitleWidth) {
            label->setScale(kTitleWidth / width);
            if (shadow) shadow->setScale(kTitleWidth / width);
        }
    }
}

// Closes the open page and returns whether there was one, so callers can restore the room just
// when something closed. The steps after the page block run even with no page open.
bool HelloWorld::hideMenu() {
    bool wasOpen = false;
    if (engine::Node* page = menus_.page()) {
        hideSlideMenu();
        overlayButtons.clear();
        overlayMode = false;
        page->removeAllChildren();
        page->removeFromParent();
        menus_.setPage(nullptr);
        wasOpen = true;
    }
    if (roomButton) roomButton->setVisible(true);
    // The not-enough page dims the usable item; nothing else would ever bring it back.
    if (bottomItem) bottomItem->setOpacity(255);
    // These pointers refer to sprites that went with the page; menuElementTapped compares taps
    // against them, so they are dropped together.
    menus_.forgetButtons();
    preview_.forgetButtons();
    forgetPhotoPage();
    return wasOpen;
}

// Fades the sprites of the page in from 0 to the opacity each one already had, in 0.1 seconds. An
// item ends at 254 again, and a sprite set to 0 stays invisible.
void HelloWorld::menuFadeIn() {
    forEachNode(menus_.page(), [](engine::Node* node) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        if (!sprite) return;
        const std::uint8_t opacity = sprite->getOpacity();
        sprite->setOpacity(0);
        sprite->runAction(engine::FadeTo::create(0.1f, opacity));
    });
}

// Shop mode must be set before the page is built, since it decides here which title and which back
// page showMenu will use.
void HelloWorld::showTitle(const char* title, int back, const char* shopTitle, int shopBack) {
    const bool shop = menus_.shopMode();
    menus_.setTitle(shop ? shopTitle : title);
    menus_.setBack(shop ? shopBack : back);
}

// The tag is what a tap hands on: a page number on a category menu, an item id elsewhere.
void HelloWorld::addCustomMenu(const char* image, int tag, float x, float y) {
    if (engine::Sprite* tile = addPageButton(menus_.page(), image, x, y, 3)) tile->setTag(tag);
}

void HelloWorld::addContentMenu(const char* image, int id, bool showCount, int layout) {
    // The id -99 leaves an empty cell: it advances the position without drawing anything.
    if (id == -99) {
        menus_.countItem();
        return;
    }
    const bool shop = menus_.shopMode();
    const bool category = menus_.categoryMenu();
    // Outside the shop, layouts 0 and 6 list owned items. A skipped item returns before countItem,
    // so the next one moves up and leaves no gap.
    if (!owns(id) && (layout == 0 || layout == 6) && !shop && id != recordSlot::shopTile && !category) return;

    // The position follows from how many items came before. With n = 4, col and row are both 1, so
    // layout 0 puts the item at 240, 407. Layout 2 is a single column and layout 4 has four
    // columns.
    const int n = menus_.itemCount();
    const int col = n % 3;
    const int row = n / 3;
    float x = 0;
    float y = 0;
    switch (layout) {
    case 0:
    case 6:
        x = 90 + 150.0f * col;
        y = 562 - 155.0f * row;
        break;
    case 1:
        x = 83 + 157.0f * col;
        y = 560 - 145.0f * row;
        break;
    case 2:
        x = 58;
        y = 600 - 110.0f * n;
        break;
    case 3:
        x = 89.5f + 150.5f * col;
        y = 574 - 146.5f * row;
        break;
    case 4:
        x = 75 + 110.0f * (n % 4);
        y = 400 - 110.0f * (n / 4);
        break;
    case 5:
        x = 95 + 145.0f * col;
        y = 562 - 162.0f * row;
        break;
    case 7:
        x = 95 + 145.0f * col;
        y = 559 - 147.0f * row;
        break;
    default: break;
    }
    engine::Node* page = menus_.page();
    float itemY = y;
    if (layout == 0) {
        addSpriteTarget(page, "menu/food/white_square.png", x, y, 1);
        if (std::string(image) != "menu/buttMore.png") itemY = y - 13;
    }
    // The rows of layout 2 are plain pictures without a tag, so tapping the picture does nothing.
    engine::Sprite* item =
        layout == 2 ? addSpriteTarget(page, image, x, itemY, 3) : addPageButton(page, image, x, itemY, 3);
    if (item) {
        item->setOpacity(kItemOpacity);
        if (layout != 2) item->setTag(id);
    }
    if (showCount && !menus_.coinShop()) {
        if (engine::LabelBMFont* count = addBMfontTarget(page, Kavro::eChar("x%d", record()[id]), "fonts/fntXX_18.fnt",
                                                         x + 72, y + 67, 5, staRight))
            count->setTag(id + 1000);
    }
    // In the shop, layout 2 shows the price even for something already owned; in the other layouts
    // an owned item gets the owned mark and stops taking taps.
    if (shop && !category) {
        if (!owns(id) || layout == 2)
            addPriceMarks(page, id, x, y);
        else
            addOwnedMarks(page, item, x, y);
    }
    menus_.countItem();
}

// Makes an item for the paged grid. It gets no position here: the grid places it when
// createSlideMenu runs.
void HelloWorld::addSlideContent(const char* image, int id) {
    const bool shop = menus_.shopMode();
    const bool category = menus_.categoryMenu();
    const bool games = menus_.current() == 3;
    if (!owns(id) && !shop && id != recordSlot::shopTile && !category && !games) return;

    engine::Sprite* item = engine::Sprite::create(image);
    if (!item) return;
    item->setOpacity(kItemOpacity);
    item->setTag(id);
    menuGrid_.add(item);
    overlayButtons.emplace_back(item);
    // The marks are children of the item, so they are placed from the item's own corner; half its
    // size is its centre.
    if (shop && !category) {
        const engine::Size size = item->getContentSize();
        const float cx = size.width / 2;
        const float cy = size.height / 2;
        if (!owns(id))
            addPriceMarks(item, id, cx, cy);
        else
            addOwnedMarks(item, item, cx, cy);
    }
}

// Shows one tile per style page. A style owns 40 consecutive ids, one per tint: the third page of
// the range covers firstId + 80 to firstId + 119. Outside the shop a style without an owned tint
// is left out.
void HelloWorld::addManyMenu(const char* prefix, int categoryPage, int firstPage, int lastPage, int firstId) {
    preview_.setRange(firstPage, lastPage);
    menus_.setPageCount(menus_.currentPage());
    menuGrid_.setLayout({150, 155}, {90, 562}, 3, 4);
    for (int b = firstPage; b <= lastPage; ++b) {
        const int c = firstId + 40 * (b - firstPage);
        if (!menus_.shopMode()) {
            bool any = false;
            for (int id = c; id < c + 40 && !any; ++id) any = owns(id);
            if (!any) continue;
        }
        // The tile is tagged with the page number b, not an item id, because a tap on a category
        // menu opens the page named by the tag.
        addSlideContent(Kavro::eChar("%s%d.png", prefix, b - categoryPage), b);
    }
    createSlideMenu();
}

// Lists the 40 tints of one style. Ids count up from preview_.rangeFirst(), so the range must be
// set before this call. The second tile has id rangeFirst() + 1 and picture color_15.png.
void HelloWorld::addColorPallete(int removeId) {
    menus_.setPageCount(menus_.currentPage());
    // The remove tile goes through the same ownership test as the tints, so it appears when
    // record()[removeId] is at least 1.
    if (!menus_.shopMode() && removeId > 0) addSlideContent("menu/menuRemove.png", removeId);
    menuGrid_.setLayout({150, 155}, {90, 562}, 3, 4);
    for (int i = 0; i < 40; ++i)
        addSlideContent(Kavro::eChar("menu/color/color_%d.png", kColourPictures[i]), preview_.rangeFirst() + i);
    createSlideMenu();
}

void HelloWorld::addRemoveMenu(int id) {
    if (!menus_.shopMode()) addContentMenu("menu/menuRemove.png", id, false, 0);
}

void HelloWorld::addContentAchievement(int flag) {
    engine::Node* row = engine::Node::create();
    addSpriteTarget(row, "menu/food/bgFood.png", 240, 54.5f, 1);
    addSpriteTarget(row, qwerty::getAchieveImage(flag).c_str(), 86, 54.5f, 3);
    if (engine::LabelBMFont* info = engine::LabelBMFont::create(
            qwerty::getAchieveInfo(flag), "fonts/fntHelvetica_22.fnt", 293, engine::TextAlignment::Left)) {
        // The top left corner is the anchor, so a text that wraps at 293 grows downwards from a
        // fixed first line.
        info->setAnchorPoint(engine::Vec2(0, 1));
        info->setPosition(153, 99.5f);
        row->addChild(info, 5);
    }
    if (engine::LabelBMFont* reward = addBMfontTarget(row, Kavro::eChar("%d", qwerty::getAchieveReward(flag)),
                                                      "fonts/fntXX_22.fnt", 186, 23.5f, 5, staLeft)) {
        reward->setAnchorPoint(engine::Vec2(0, 0.5f));
        reward->setPosition(186, 23.5f);
    }
    addSpriteTarget(row, "menu/smallGold.png", 168, 25.5f, 8);
    menuGrid_.add(row);
    menus_.countItem();
}

void HelloWorld::createSlideMenu() { menuGrid_.build(*this, menus_.page()); }

void HelloWorld::refreshPageSlider() { menuGrid_.refreshDots(); }

void HelloWorld::hideSlideMenu() { menuGrid_.clear(); }

// Call this after showMenu, when the new grid exists. It turns the grid to the page remembered on
// the way down; a page without a grid cannot use the remembered numbers, so the history is
// dropped.
void HelloWorld::restoreGridPage() {
    if (!menus_.hasHistory()) return;
    if (menuGrid_.grid()) {
        menuGrid_.showPage(menus_.popGridPage());
    } else {
        menus_.clearHistory();
    }
}

void HelloWorld::menuItemCallback(engine::Ref* sender) {
    const auto* node = dynamic_cast<engine::Node*>(sender);
    engine::log("sender Tag %d", node ? node->getTag() : 0);
}
