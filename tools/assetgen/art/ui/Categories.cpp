// The closet's and the decorating pages' category tiles, one tile per outfit style for the style
// pages, and the wardrobe banner of the shop's wardrobe page.
//   menu/category/catHair.png catEyes catHat catGlasses catClothes catFashion catTop catPants
//   catShoes  catWallColor catWallPattern catFloorColor catFloorPattern  catShopLamp catShopShower
//   catShopSoap  catClothes_1 (long sleeve) catClothes_2 (short sleeve)
//   menu/category/catHair_1 .. _40      hair style n - 1
//   menu/category/catHat_1 .. _30       hat style n
//   menu/category/catGlasses_1 .. _30   glasses style n
//   menu/category/catTop_1 .. _10       top style n
//   menu/category/catFashion_1 .. _50   shirt style n
//   menu/category/catShoes_1 .. _10     footwear style n
//   menu/category/_wardrobe.png         the banner across the wardrobe page's middle row
// The style ranges cover every style page the closet has (hair pages 6..45, hats 80..109, glasses
// 111..140, tops 153..162, shirts 164..213, footwear 69..78).

#include "art/ui/OutfitIcons.h"
#include "art/ui/UiIcons.h"
#include "art/ui/UiKit.h"

#include <functional>
#include <string>

namespace {
using namespace art;
using namespace art::ui;

constexpr int kTile = 140;

using Picture = std::function<void(cairo_t*, double cx, double cy, double s)>;

void categoryTile(cairo_t* cr, int w, int h, Rgb rim, const std::string& word, const Picture& picture) {
    tileCard(cr, w, h, rim);
    picture(cr, (w - 3) / 2.0, (kTileHeader + h - 44) / 2.0 + 1, 64);
    tileCaption(cr, w, h, rim, word);
}

void addTile(const std::string& name, Rgb rim, const std::string& word, Picture picture) {
    add("menu/category/" + name + ".png", kTile, kTile,
        [rim, word, picture](cairo_t* cr, int w, int h) { categoryTile(cr, w, h, rim, word, picture); });
}

void addStyles(const std::string& prefix, const std::string& word, Rgb rim, int count,
               void (*draw)(cairo_t*, double, double, double, int), int firstStyle) {
    for (int n = 1; n <= count; ++n) {
        int style = firstStyle + n - 1;
        addTile(prefix + std::to_string(n), rim, word + " " + std::to_string(n),
                [draw, style](cairo_t* cr, double cx, double cy, double s) { draw(cr, cx, cy, s, style); });
    }
}

void wardrobeBanner(cairo_t* cr, int w, int h) {
    roundedRect(cr, 5, 8, w - 8, h - 12, 24);
    fillFlat(cr, palette::outline, 0.22);
    roundedRect(cr, 3, 3, w - 8, h - 12, 24);
    fillOutlined(cr, palette::purple, 3.5);
    roundedRect(cr, 12, 12, w - 26, h - 30, 16);
    fillShaded(cr, rgb(250, 236, 255));
    // A clothes rail with things hanging on it.
    cairo_move_to(cr, 30, 34);
    cairo_line_to(cr, w - 34, 34);
    stroke(cr, palette::outline, 6);
    cairo_move_to(cr, 30, 34);
    cairo_line_to(cr, w - 34, 34);
    stroke(cr, palette::midGrey, 3);
    outfit::shirt(cr, 70, 76, 70, 3);
    outfit::hat(cr, 150, 72, 62, 4);
    outfit::romper(cr, 230, 78, 70, true);
    outfit::glasses(cr, 310, 70, 64, 1);
    outfit::top(cr, 390, 78, 70, 2);
    twinkle(cr, w - 30, 24, 10, palette::yellow);
    twinkle(cr, 26, h - 30, 8, palette::pink);
}

}  // namespace

ASSETGEN_MODULE(ui_categories) {
    using namespace art::ui;
    //      name                rim              word            picture
    addTile("catHair", palette::orange, "HAIR",
            [](cairo_t* cr, double x, double y, double s) { outfit::hair(cr, x, y, s, 1); });
    addTile("catEyes", palette::sky, "EYES", outfit::eye);
    addTile("catHat", palette::red, "HAT",
            [](cairo_t* cr, double x, double y, double s) { outfit::hat(cr, x, y, s, 1); });
    addTile("catGlasses", palette::blue, "GLASSES",
            [](cairo_t* cr, double x, double y, double s) { outfit::glasses(cr, x, y, s, 1); });
    addTile("catClothes", palette::green, "CLOTHES",
            [](cairo_t* cr, double x, double y, double s) { outfit::romper(cr, x, y, s, true); });
    addTile("catFashion", palette::pink, "FASHION",
            [](cairo_t* cr, double x, double y, double s) { outfit::shirt(cr, x, y, s, 11); });
    addTile("catTop", palette::purple, "TOP",
            [](cairo_t* cr, double x, double y, double s) { outfit::top(cr, x, y, s, 2); });
    addTile("catPants", palette::mint, "PANTS", outfit::pants);
    addTile("catShoes", palette::yellow, "SHOES",
            [](cairo_t* cr, double x, double y, double s) { outfit::shoe(cr, x, y, s, 1); });
    addTile("catClothes_1", palette::green, "LONG SLEEVE",
            [](cairo_t* cr, double x, double y, double s) { outfit::romper(cr, x, y, s, true); });
    addTile("catClothes_2", palette::green, "SHORT SLEEVE",
            [](cairo_t* cr, double x, double y, double s) { outfit::romper(cr, x, y, s, false); });
    addTile("catWallColor", palette::sky, "WALL COLOR",
            [](cairo_t* cr, double x, double y, double s) { icon::bucket(cr, x, y, s, palette::sky); });
    addTile("catWallPattern", palette::blue, "WALLPAPER", icon::paperRoll);
    addTile("catFloorColor", palette::orange, "FLOOR COLOR",
            [](cairo_t* cr, double x, double y, double s) { icon::floorTiles(cr, x, y, s, false); });
    addTile("catFloorPattern", colours::wood, "FLOOR",
            [](cairo_t* cr, double x, double y, double s) { icon::floorTiles(cr, x, y, s, true); });
    addTile("catShopLamp", palette::yellow, "LAMP",
            [](cairo_t* cr, double x, double y, double s) { icon::lamp(cr, x, y, s, palette::yellow); });
    addTile("catShopShower", palette::sky, "SHOWER",
            [](cairo_t* cr, double x, double y, double s) { icon::showerHead(cr, x, y, s, palette::sky); });
    addTile("catShopSoap", palette::pink, "SOAP",
            [](cairo_t* cr, double x, double y, double s) { icon::soapBar(cr, x, y, s, palette::pink); });

    //        prefix          word       rim              count  drawing         first style
    addStyles("catHair_", "HAIR", palette::orange, 40, outfit::hair, 0);
    addStyles("catHat_", "HAT", palette::red, 30, outfit::hat, 1);
    addStyles("catGlasses_", "GLASSES", palette::blue, 30, outfit::glasses, 1);
    addStyles("catTop_", "TOP", palette::purple, 10, outfit::top, 1);
    addStyles("catFashion_", "SHIRT", palette::pink, 50, outfit::shirt, 1);
    addStyles("catShoes_", "SHOES", palette::yellow, 10, outfit::shoe, 1);

    // The banner spans the wardrobe page's three columns (design x 20 .. 460) at y 406.
    add("menu/category/_wardrobe.png", 460, 140, wardrobeBanner);
}
