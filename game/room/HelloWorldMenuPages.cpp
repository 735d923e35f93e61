// The page table: the title, back page and content of every menu page by id. Wardrobe pages list
// what the player owns; a shop id builds the same page as its wardrobe id in shop mode (every item
// with its price, lock or "owned" mark). Ids without a page show an empty page titled "Other".

#include "game/room/HelloWorld.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/label/LabelBMFont.h"
#include "game/record/RecordSlots.h"
#include "game/record/qwerty.h"
#include "game/services/Kavro.h"

#include <array>
#include <string>

namespace {

int* record() { return qwerty::sharedQwerty()->record; }

/// The wardrobe page a shop id builds in shop mode, or 0 when id is no such shop id.
int wardrobeOfShop(int id) {
    // 0 can mean "none" although page 0 is the fridge, because no shop id maps to the fridge. Shop
    // pages with a layout of their own, such as 251 and 263, are left to isShopPage.
    switch (id) {
    case 252: return 5;
    case 253: return 46;
    case 254: return 57;
    case 255: return 68;
    case 257: return 79;
    case 258: return 110;
    case 259: return 152;
    case 260: return 163;
    case 261: return 214;
    case 264: return 240;
    case 267: return 236;
    case 268: return 237;
    case 269: return 238;
    default: return 0;
    }
}

// The tag is a page id that buildPage understands, either a wardrobe id or a shop id that
// wardrobeOfShop translates.
struct Tile {
    const char* image;
    int tag;
    float x;
    float y;
};

// The tags are wardrobe ids, so these tiles lead to the player's own items.
constexpr Tile kClosetTiles[] = {
    {"menu/category/catHair.png", 5, 90, 562},      {"menu/category/catEyes.png", 214, 240, 562},
    {"menu/category/catHat.png", 79, 390, 562},     {"menu/category/catGlasses.png", 110, 90, 406},
    {"menu/category/catClothes.png", 46, 240, 406}, {"menu/category/catFashion.png", 163, 390, 406},
    {"menu/category/catTop.png", 152, 90, 250},     {"menu/category/catPants.png", 57, 240, 250},
    {"menu/category/catShoes.png", 68, 390, 250},
};

// The same nine categories as the closet, but tagged with shop ids: hair is 252 here and 5 there.
// The rows skip the height around y 406, where page 263 places its wardrobe picture.
constexpr Tile kWardrobeShopTiles[] = {
    {"menu/category/catHair.png", 252, 90, 562},     {"menu/category/catEyes.png", 261, 240, 562},
    {"menu/category/catHat.png", 257, 390, 562},     {"menu/category/catGlasses.png", 258, 90, 250},
    {"menu/category/catClothes.png", 253, 240, 250}, {"menu/category/catFashion.png", 260, 390, 250},
    {"menu/category/catTop.png", 259, 90, 95},       {"menu/category/catPants.png", 254, 240, 95},
    {"menu/category/catShoes.png", 255, 390, 95},
};

// Tags 264 and 267 to 269 go through wardrobeOfShop to the decorating pages, while 263, 265, 266
// and 270 have branches of their own in buildPage.
constexpr Tile kShopTiles[] = {
    {"menu/shop/shop_wardrobe.png", 263, 390, 406},    {"menu/shop/shop_wallpaper.png", 264, 165, 406},
    {"menu/shop/shop_food.png", 265, 90, 562},         {"menu/shop/shop_medicine.png", 266, 240, 562},
    {"menu/shop/shop_lamp.png", 267, 90, 250},         {"menu/shop/shop_shower.png", 269, 240, 250},
    {"menu/shop/shop_premiumphoto.png", 270, 165, 94}, {"menu/shop/shop_soap.png", 268, 390, 94},
};

// Indexed by itemId - 103, so the order must follow the milk ids 103 to 110: 105 takes entry 2,
// the chocolate picture.
constexpr const char* kMilkPictures[] = {
    "menu/milk/menuCream.png",      "menu/milk/menuVanilla.png", "menu/milk/menuChocolate.png",
    "menu/milk/menuStrawberry.png", "menu/milk/menuMelon.png",   "menu/milk/menuOrange.png",
    "menu/milk/menuVegetable.png",  "menu/milk/menuDeluxe.png",
};

/// The ladders' pages 275..279 and their first flags.
constexpr std::array<const char*, 5> kLadderTitles = {"ACHIEVEMENTS DRINK", "ACHIEVEMENTS RECOVER",
                                                      "ACHIEVEMENTS CLEAN", "ACHIEVEMENTS ENERGIZED",
                                                      "ACHIEVEMENTS OUTWEAR"};
/// The games' achievement pages 281..292.
constexpr std::array<const char*, 12> kGameTitles = {
    "RODIZU ZIZAVO", "Rizov Ezedo",     "MEMORY FISH",    "LET'S COUNT",  "SLIDE PUZZLE", "CIRCLE GAME",
    "GREAT RACE",    "VORAVI VADORUZU", "ZE DA ZUDIZAD!", "JUMPING BABY", "ZEZU VAR",     "MOVE THE PILLOW"};
/// Game tiles of page 280, in their order on the page.
constexpr int kGameTileOrder[] = {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 2};

const engine::Color3B kMenuTint{0, 100, 212};
const engine::Color3B kInfoTint{5, 173, 184};
const engine::Color3B kDarkTint{78, 64, 61};

/// Pages that are shop pages whichever way they were reached.
bool isShopPage(int id) { return id == 251 || id == 263 || id == 265 || id == 266 || id == 270; }

// Tested on the translated id, so lamp shop 267 counts as page 236. The tint is still skipped in
// shop mode.
bool isDecoratingPage(int id) { return (id >= 236 && id <= 238) || (id >= 240 && id <= 244); }
bool isInfoLikePage(int id) {
    return id == 312 || id == 313 || id == 271 || (id >= 275 && id <= 292) || id == 272 || id == 274;
}

}  // namespace

// Translates the id, settles shop mode, draws the background and then fills the page in one
// branch. Shop mode is switched on here but not off, so hair page 6 built while the mode is on
// becomes a shop page although 6 is a wardrobe id.
void HelloWorld::buildPage(int id) {
    engine::Node* page = menus_.page();
    const int wardrobe = wardrobeOfShop(id);
    if (wardrobe || isShopPage(id)) menus_.setShopMode(true);
    // From here on the branches test p, so 252 and 5 share one branch and differ only through
    // shop.
    const int p = wardrobe ? wardrobe : id;
    const bool shop = menus_.shopMode();

    // The shop background keeps its own colours. The other one is a white picture, which setColor
    // turns into the tint of the page group.
    if (engine::Sprite* background =
            addSpriteTarget(page, shop ? "menu/shop/bg_shop.png" : "bg/bg_white.png", 240, 400, 0);
        background && !shop) {
        if (isInfoLikePage(p))
            background->setColor(kInfoTint);
        else if (isDecoratingPage(p) || p == 314 || p == 315)
            background->setColor(kDarkTint);
        else
            background->setColor(kMenuTint);
    }

    // Each branch hands over both versions, so the back page matches the mode: a hair style leads
    // back to 5 in the wardrobe and to 252 in the shop. Pages without a back page pass -1, which
    // is no page id.
    const auto title = [this](const std::string& wardrobeTitle, int back, const std::string& shopTitle, int shopBack) {
        showTitle(wardrobeTitle.c_str(), back, shopTitle.c_str(), shopBack);
    };
    // Both titles are built on every call, so the mode comes in as an argument instead of being
    // read from shop. Page 6 gives "HAIR 1" and "HAIR 1 SHOP".
    const auto styled = [](const char* name, int n, bool shopPage) {
        return std::string(Kavro::eChar(shopPage ? "%s %d SHOP" : "%s %d", name, n));
    };
    const auto colourPage = [this](int first, int last, int removeId) { buildColourPage(first, last, removeId); };

    if (p == 0 || p == 4) {
        const bool fridge = p == 0;
        title(fridge ? "FRIDGE" : "MEDICINE", -1, fridge ? "FRIDGE" : "MEDICINE", -1);
        // In shop mode these two pages stay empty under their title, since food and medicine are
        // sold on pages 265 and 266.
        if (!shop) {
            const int first = fridge ? 103 : 171;
            // Medicine lists 171 to 175, the same five potions that page 266 sells.
            const int last = fridge ? 110 : 175;
            for (int itemId = first; itemId <= last; ++itemId) {
                const std::string image =
                    fridge ? kMilkPictures[itemId - 103] : Kavro::eChar("menu/potion/menuPotion_%d.png", itemId - 170);
                addContentMenu(image.c_str(), itemId, true, 0);
            }
            // Counted before the "more" tile is added, so that tile cannot hide an empty list.
            // With no item listed, the tile bounces to draw the player to the shop.
            const bool none = menus_.itemCount() == 0;
            addContentMenu("menu/buttMore.png", recordSlot::shopTile, false, 0);
            if (none) {
                for (const auto& b : overlayButtons)
                    if (b->getTag() == recordSlot::shopTile) Kavro::bounceSprite(b);
            }
        }
    } else if (p == 1) {
        title("Study", -1, "Study", -1);
    } else if (p == 2) {
        title("CLOSET", -1, "CLOSET", -1);
        menus_.setCategoryMenu(true);
        if (!shop)
            for (const Tile& t : kClosetTiles) addCustomMenu(t.image, t.tag, t.x, t.y);
    } else if (p == 3) {
        title("GAMES", -1, "GAMES", -1);
        addSpriteTarget(page, "bg/bggame.png", 240, 400, 1);
        // The slide pages written out in this method keep one order: layout, then tiles, then
        // createSlideMenu. Three columns by four rows hold exactly the twelve games.
        menuGrid_.setLayout({150.5f, 146.5f}, {89.5f, 574}, 3, 4);
        // The tile of game n carries that game's best score slot as its tag: game 1 has bestScore,
        // game 12 has bestScore + 11.
        for (int n = 1; n <= 12; ++n)
            addSlideContent(Kavro::eChar("game_icon/game_%d.png", n), recordSlot::bestScore + n - 1);
        createSlideMenu();
    } else if (p == 5) {
        title("HAIR", 2, "HAIR SHOP", 263);
        menus_.setCategoryMenu(true);
        menus_.setCurrentPage(4);
        // The arguments tie the tiles to the style pages: parent page 5, styles 6 to 38, and 770
        // as the first colour id of style 6. That last number must agree with the formula in the
        // next branch, 40 * 6 + 530 = 770.
        addManyMenu("menu/category/catHair_", 5, 6, 38, 770);
    } else if (p >= 6 && p <= 45) {
        title(styled("HAIR", p - 5, false), 5, styled("HAIR", p - 5, true), 252);
        // Every style owns forty consecutive ids, so the page id gives the range directly: page 6
        // covers 770 to 809 and page 7 covers 810 to 849. Hair has no "wear nothing" entry, hence
        // -1.
        colourPage(40 * p + 530, 40 * p + 569, -1);
    } else if (p == 46) {
        title("CLOTHES", 2, "CLOTHES SHOP", 263);
        menus_.setCategoryMenu(true);
        addCustomMenu("menu/category/catClothes_1.png", 47, 240, 562);
        addCustomMenu("menu/category/catClothes_2.png", 48, 240, 404);
    } else if (p == 47 || p == 48) {
        const bool longSleeve = p == 47;
        title(longSleeve ? "LONG SLEEVE" : "SHORT SLEEVE", 46, longSleeve ? "LONG SLEEVE SHOP" : "SHORT SLEEVE SHOP",
              253);
        // Page 47 covers 649 to 688 and page 48 covers 689 to 728. Both share the remove id 648,
        // just below the first colour.
        colourPage(40 * p - 1231, 40 * p - 1192, 648);
    } else if (p == 57) {
        title("PANTS", 2, "PANTS SHOP", 263);
        // One style only, so there is no style menu in between. Remove id 729 sits between the
        // last short sleeve, 728, and the first pants, 730.
        colourPage(730, 769, 729);
    } else if (p == 68) {
        title("FOOTWEAR", 2, "FOOTWEAR SHOP", 263);
        menus_.setCategoryMenu(true);
        // The tag is the style's page id, so the three tiles stand for pages 69 to 71.
        for (int n = 1; n <= 3; ++n) addContentMenu(Kavro::eChar("menu/category/catShoes_%d.png", n), 68 + n, false, 6);
    } else if (p >= 69 && p <= 78) {
        title(styled("FOOTWEAR", p - 68, false), 68, styled("FOOTWEAR", p - 68, true), 255);
        // Page 69 covers 4772 to 4811. The remove id 4771 is the id before the first style and
        // serves all styles.
        colourPage(40 * p + 2012, 40 * p + 2051, 4771);
    } else if (p == 79) {
        title("HAT", 2, "HAT SHOP", 263);
        menus_.setCategoryMenu(true);
        addManyMenu("menu/category/catHat_", 79, 80, 100, 5573);
    } else if (p >= 80 && p <= 109) {
        title(styled("HAT", p - 79, false), 79, styled("HAT", p - 79, true), 257);
        // Page 80 covers 5573 to 5612, and 5573 is also the number given to addManyMenu above.
        // Change the two together, as for glasses, tops and shirts.
        colourPage(40 * p + 2373, 40 * p + 2412, 5572);
    } else if (p == 110) {
        title("GLASSES", 2, "GLASSES SHOP", 263);
        menus_.setCategoryMenu(true);
        addManyMenu("menu/category/catGlasses_", 110, 111, 121, 7974);
    } else if (p >= 111 && p <= 140) {
        title(styled("GLASSES", p - 110, false), 110, styled("GLASSES", p - 110, true), 258);
        // Page 111 starts at 7974, directly after the remove id 7973 that all glasses share.
        colourPage(40 * p + 3534, 40 * p + 3573, 7973);
    } else if (p == 152) {
        title("TOP", 2, "TOP SHOP", 263);
        menus_.setCategoryMenu(true);
        addManyMenu("menu/category/catTop_", 152, 153, 162, 13976);
    } else if (p >= 153 && p <= 162) {
        title(styled("TOP", p - 152, false), 152, styled("TOP", p - 152, true), 259);
        // Page 153 covers 13976 to 14015, page 162 ends at 14375.
        colourPage(40 * p + 7856, 40 * p + 7895, 13975);
    } else if (p == 163) {
        title("FASHION", 2, "FASHION SHOP", 263);
        menus_.setCategoryMenu(true);
        menus_.setCurrentPage(4);
        addManyMenu("menu/category/catFashion_", 163, 164, 196, 9975);
    } else if (p >= 164 && p <= 213) {
        title(styled("SHIRT", p - 163, false), 163, styled("SHIRT", p - 163, true), 260);
        // Page 164 covers 9975 to 10014, with 9974 as the shared remove id.
        colourPage(40 * p + 3415, 40 * p + 3454, 9974);
    } else if (p == 214) {
        title("EYES", 2, "EYES SHOP", 263);
        colourPage(607, 646, -1);
    } else if (p == 236) {
        title("LAMP", 240, "LAMP SHOP", 251);
        // These forty ids lie inside the range refreshBottomItem accepts for the lamp, 16560 to
        // 16609. The start must stay the same in both places, because the tint is counted from it.
        colourPage(16560, 16599, -1);
    } else if (p == 237) {
        title("SOAP", 240, "SOAP SHOP", 251);
        colourPage(202, 241, -1);
    } else if (p == 238) {
        title("SHOWER", 240, "SHOWER SHOP", 251);
        colourPage(253, 292, -1);
    } else if (p == 240) {
        title("DECORATE", -1, "DECORATE SHOP", 251);
        menus_.setCategoryMenu(true);
        addContentMenu("menu/category/catWallColor.png", 241, false, 6);
        addContentMenu("menu/category/catWallPattern.png", 242, false, 6);
        addContentMenu("menu/category/catFloorColor.png", 243, false, 6);
        addContentMenu("menu/category/catFloorPattern.png", 244, false, 6);
        // Outside the shop, lamp, shower and soap are offered only in the room that has them. In
        // shop mode they are left out here, as page 251 has a tile for each.
        if (!shop) {
            const int room = record()[recordSlot::currentRoom];
            if (room == kBedroom) addContentMenu("menu/category/catShopLamp.png", 236, false, 6);
            if (room == kBathroom) {
                addContentMenu("menu/category/catShopShower.png", 238, false, 6);
                addContentMenu("menu/category/catShopSoap.png", 237, false, 6);
            }
        }
    } else if (p >= 241 && p <= 244) {
        static constexpr const char* kTitles[] = {"WALL COLOR", "WALL PATTERN", "FLOOR COLOR", "FLOOR PATTERN"};
        const std::string name = kTitles[p - 241];
        // The shop version goes back to 264, which builds page 240 again in shop mode.
        title(name, 240, name + " SHOP", 264);
        menuGrid_.setLayout({150, 155}, {90, 562}, 3, 4);
        menus_.setPageCount(menus_.currentPage());
        if (p == 241) {
            preview_.setRange(304, 315);
            // Wall colours use the even pictures: id 304 shows color_26 and id 315 shows color_48.
            // The floor colours below take the odd ones, 27 to 49.
            for (int i = 0; i < 12; ++i) addSlideContent(Kavro::eChar("menu/color/color_%d.png", 26 + 2 * i), 304 + i);
        } else if (p == 242) {
            preview_.setRange(355, 362);
            // The remove tile has the id just below the preview range and appears only outside the
            // shop, where there is nothing to buy about it.
            if (!shop) addSlideContent("menu/menuRemove.png", 354);
            for (int i = 0; i < 8; ++i) addSlideContent(Kavro::eChar("menu/wall/wall_%d.png", i + 1), 355 + i);
        } else if (p == 243) {
            preview_.setRange(456, 467);
            for (int i = 0; i < 12; ++i) addSlideContent(Kavro::eChar("menu/color/color_%d.png", 27 + 2 * i), 456 + i);
        } else {
            // Six patterns, 507 to 512, with 506 as the remove id. The range and the loop count
            // must change together.
            preview_.setRange(507, 512);
            if (!shop) addSlideContent("menu/menuRemove.png", 506);
            for (int i = 0; i < 6; ++i) addSlideContent(Kavro::eChar("menu/floor/floor_%d.png", i + 1), 507 + i);
        }
        createSlideMenu();
    } else if (p == 251) {
        title("SHOP", -1, "SHOP", -1);
        menus_.setCategoryMenu(true);
        menus_.setShopMode(true);
        for (const Tile& t : kShopTiles) addCustomMenu(t.image, t.tag, t.x, t.y);
        // The icon shows only while the slot holds exactly 1.
        if (record()[recordSlot::freePhoto] == 1)
            if (engine::Sprite* free = addSpriteTarget(page, "misc/freeIcon.png", 274, 141, 15))
                Kavro::bounceSprite(free);
    } else if (p == 263) {
        title("WARDROBE", 251, "WARDROBE", 251);
        menus_.setCategoryMenu(true);
        menus_.setShopMode(true);
        for (const Tile& t : kWardrobeShopTiles) addCustomMenu(t.image, t.tag, t.x, t.y);
        addSpriteTarget(page, "menu/category/_wardrobe.png", 240, 406, 40);
    } else if (p == 265 || p == 266) {
        const bool food = p == 265;
        title(food ? "FOOD SHOP" : "MEDICINE SHOP", 251, food ? "FOOD SHOP" : "MEDICINE SHOP", 251);
        menus_.setShopMode(true);
        menus_.setUsableShop(true);
        // One column of five rows: the five medicines fill one screen, the eight milks need a
        // second.
        menuGrid_.setLayout({0, 114}, {0, 525}, 1, 5);
        if (food) {
            for (int itemId = 103; itemId <= 110; ++itemId) addContentShop(kMilkPictures[itemId - 103], itemId);
        } else {
            for (int itemId = 171; itemId <= 175; ++itemId)
                addContentShop(Kavro::eChar("menu/potion/menuPotion_%d.png", itemId - 170), itemId);
        }
        createSlideMenu();
    } else if (p == 270) {
        title("PHOTO SHOP", 251, "PHOTO SHOP", 251);
        menus_.setShopMode(true);
        buildPhotoShopPage();
    } else if (p == 271) {
        title("ACHIEVEMENTS", 313, "ACHIEVEMENTS", 313);
        menus_.setCategoryMenu(true);
        static constexpr const char* kPictures[] = {
            "achievement/category_achieve_drink.png",   "achievement/category_achieve_clean.png",
            "achievement/category_achieve_heal.png",    "achievement/category_achieve_energy.png",
            "achievement/category_achieve_outwear.png", "achievement/category_achieve_game.png"};
        // The pictures put cleaning before healing, while the page ids run the other way, so 277
        // comes before 276. Keep each tag under its picture.
        static constexpr int kTags[] = {275, 277, 276, 278, 279, 280};
        for (int i = 0; i < 6; ++i) addContentMenu(kPictures[i], kTags[i], false, 5);
    } else if (p == 272 || p == 274) {
        // Page 272 goes back to the info page, and 274 goes back to 272.
        title("GALLERY", p == 272 ? 313 : 272, "GALLERY", p == 272 ? 313 : 272);
        buildGalleryPage(p);
    } else if (p >= 275 && p <= 279) {
        title(kLadderTitles[p - 275], 271, kLadderTitles[p - 275], 271);
        menus_.setCurrentPage(2);
        // Seven entries at five to a screen take two screens.
        menus_.setPageCount(2);
        menuGrid_.setLayout({0, 118}, {0, 525}, 1, 5);
        // Each ladder owns seven consecutive flags: page 275 starts at achievementFlag, page 276
        // at achievementFlag + 7.
        const int first = recordSlot::achievementFlag + 7 * (p - 275);
        for (int flag = first; flag < first + 7; ++flag) addContentAchievement(flag);
        createSlideMenu();
    } else if (p == 280) {
        title("ACHIEVEMENTS GAMES", 271, "ACHIEVEMENTS GAMES", 271);
        menus_.setCategoryMenu(true);
        for (int n : kGameTileOrder)
            addContentMenu(Kavro::eChar("achievement/category_achieve_game_%d.png", n), 280 + n, false, 7);
    } else if (p >= 281 && p <= 292) {
        title(kGameTitles[p - 281], 280, kGameTitles[p - 281], 280);
        menus_.setPageCount(2);
        menuGrid_.setLayout({0, 118}, {0, 525}, 1, 5);
        // Each game owns six consecutive flags, so page 282 covers gameAchievement + 6 to
        // gameAchievement + 11. Six entries in five rows again make two screens.
        const int first = recordSlot::gameAchievement + 6 * (p - 281);
        for (int flag = first; flag < first + 6; ++flag) addContentAchievement(flag);
        createSlideMenu();
    } else if (p == 311) {
        title("GET COINS", -1, "GET COINS", -1);
        menus_.setCoinShop(true);
        menuGrid_.setLayout({0, 114}, {0, 525}, 1, 5);
        // Four packs in consecutive slots, each tile tagged with its slot.
        for (int pack = recordSlot::coinPack; pack < recordSlot::coinPack + 4; ++pack)
            addContentShop("menu/iconCash.png", pack);
        createSlideMenu();
    } else if (p == 312 || p == 313) {
        title("INFO", -1, "INFO", -1);
        menus_.setCategoryMenu(true);
        static constexpr float kBandY[] = {585.5f, 505.5f, 425.5f, 345.5f, 265.5f};
        static constexpr const char* kIcons[] = {"ui/iconLevel.png", "ui/barFood.png", "ui/barEnergy.png",
                                                 "ui/barHealth.png", "ui/barFun.png"};
        static constexpr const char* kNames[] = {"Next Level", "Food", "Energy", "Health", "Happyness"};
        // Runs in step with kBandY, kIcons and kNames, so a new band needs an entry in all four
        // and a higher loop count. The stored numbers are printed as percentages without scaling
        // or clamping.
        static constexpr int kValues[] = {recordSlot::playerExp, recordSlot::needFood, recordSlot::needEnergy,
                                          recordSlot::needHealth, recordSlot::needFun};
        for (int i = 0; i < 5; ++i) {
            addSpriteTarget(page, "ui/info_bg.png", 240, kBandY[i], 8);
            addSpriteTarget(page, kIcons[i], 72.5f, kBandY[i], 10);
            addBMfontTarget(page, kNames[i], "fonts/fntXX_25.fnt", 128, kBandY[i], 10, staLeft);
            addBMfontTarget(page, Kavro::eChar("%d%%", record()[kValues[i]]), "fonts/fntXX_25.fnt", 402, kBandY[i], 10,
                            staRight);
        }
        addCustomMenu("ui/info_Achievement.png", 271, 114, 121.5f);
        addCustomMenu("ui/info_Gallery.png", 272, 240, 121.5f);
        // Unlike 271 and 272, tag 273 has no branch in this method.
        addCustomMenu("ui/info_Rate-us.png", 273, 362, 121.5f);
    } else if (p == 314 || p == 315) {
        title("SAVE PHOTO", -1, "SAVE PHOTO", -1);
        buildSavePhotoPage(p);
    } else {
        title("Other", -1, "Other", -1);
    }
}

// Set the range first: addColorPallete receives only the remove id, so first and last reach it
// through preview_.
void HelloWorld::buildColourPage(int first, int last, int removeId) {
    preview_.setRange(first, last);
    addColorPallete(removeId);
}
