// The shop: its backdrop, the tiles of the shop's front page laid out as a mosaic in three
// columns (design x 20 .. 160, 170 .. 310, 320 .. 460), and the photo shop's panel and button.
//   menu/shop/bg_shop.png  menu/shop/shop_food.png  shop_medicine.png  shop_lamp.png
//   shop_shower.png  shop_soap.png  shop_wallpaper.png (two columns wide)
//   shop_premiumphoto.png (two columns wide)  shop_wardrobe.png (three rows tall)
//   menu/photo/premiumphoto-menu.png  menu/photo/take-a-photo.png

#include "art/ui/UiIcons.h"
#include "art/ui/UiKit.h"

#include <cmath>

namespace {
using namespace art;
using namespace art::ui;

// The page title is written in white across design y 696 (picture y 104).
void shopBackdrop(cairo_t* cr, int w, int h) {
    // The fixed numbers below are laid out for the 480 x 800 size this is registered with: 12
    // stripes at a 40 step and 8 awning stripes at a 60 step both come to 480, so another width
    // needs other counts.
    verticalGradient(cr, 0, 0, w, h, rgb(255, 196, 160), rgb(255, 232, 200));
    for (int i = 0; i < 12; ++i) {
        cairo_rectangle(cr, i * 40, 0, 20, h);
        fillFlat(cr, palette::white, 0.12);
    }
    // Awning over the title.
    cairo_rectangle(cr, 0, 0, w, 136);
    fillFlat(cr, rgb(236, 96, 96));
    for (int i = 0; i < 8; ++i) {
        cairo_rectangle(cr, i * 60, 0, 30, 136);
        fillFlat(cr, palette::white, 0.22);
    }
    // Eight half circles of radius 30, centred at x 30, 90 .. 450, meet edge to edge across 480.
    // With y pointing down, the arc from 0 to pi hangs below y 136. Each is painted inside the
    // loop because the colours alternate.
    for (int i = 0; i < 8; ++i) {
        cairo_arc(cr, i * 60 + 30, 136, 30, 0, M_PI);
        cairo_close_path(cr);
        fillOutlined(cr, i % 2 ? palette::white : rgb(236, 96, 96), 3);
    }
    // Drawn after the scallops so that one line covers their flat top edges.
    cairo_move_to(cr, 0, 136);
    cairo_line_to(cr, w, 136);
    stroke(cr, palette::outline, 3);
    // The strip spans y 78 to 130, so its middle is 104, the line of the title. It darkens the
    // awning stripes behind the white letters.
    roundedRect(cr, 100, 78, 280, 52, 26);
    fillFlat(cr, palette::outline, 0.35);
}

// The picture sits midway between the header and h - 44, which leaves the bottom for the caption.
// Its size follows the shorter side: a 140 x 140 and a 290 x 140 tile both give 140 * 0.46 = 64.4,
// so a wide tile needs a picture function that spreads several icons sideways.
void shopTile(cairo_t* cr, int w, int h, Rgb rim, const char* word, void (*picture)(cairo_t*, double, double, double)) {
    tileCard(cr, w, h, rim);
    picture(cr, (w - 3) / 2.0, (kTileHeader + h - 44) / 2.0, std::fmin(w, h) * 0.46);
    tileCaption(cr, w, h, rim, word);
}

// The smaller bottle comes second, so it lies in front where the two overlap. Offsets are
// fractions of s and scale with the tile.
void milkPicture(cairo_t* cr, double cx, double cy, double s) {
    icon::bottle(cr, cx - s * 0.25, cy, s, rgb(255, 236, 170), palette::orange);
    icon::bottle(cr, cx + s * 0.3, cy + s * 0.06, s * 0.86, rgb(255, 170, 196), palette::red);
}

void potionPicture(cairo_t* cr, double cx, double cy, double s) {
    icon::flask(cr, cx - s * 0.28, cy, s, rgb(255, 130, 150), 0);
    icon::flask(cr, cx + s * 0.32, cy + s * 0.05, s * 0.86, rgb(255, 214, 60), 1);
}

// These three only fix the icon's colour argument: shopTile takes a plain function pointer with
// (cr, cx, cy, s), which a capturing lambda could not be passed as.
void lampPicture(cairo_t* cr, double cx, double cy, double s) { icon::lamp(cr, cx, cy, s, palette::yellow); }
void showerPicture(cairo_t* cr, double cx, double cy, double s) { icon::showerHead(cr, cx, cy, s, palette::sky); }
void soapPicture(cairo_t* cr, double cx, double cy, double s) { icon::soapBar(cr, cx, cy, s, palette::pink); }

// Spread for the two-column tile: with s = 64.4 around x 143.5 the three icons are centred near x
// 98, 147 and 198.
void decoratePicture(cairo_t* cr, double cx, double cy, double s) {
    icon::paperRoll(cr, cx - s * 0.7, cy, s);
    icon::bucket(cr, cx + s * 0.05, cy + s * 0.05, s * 0.9, palette::purple);
    icon::floorTiles(cr, cx + s * 0.85, cy + s * 0.05, s * 0.9, true);
}

void photoPicture(cairo_t* cr, double cx, double cy, double s) {
    icon::camera(cr, cx - s * 0.55, cy, s);
    icon::photo(cr, cx + s * 0.5, cy, s * 0.9);
}

// The tall wardrobe tile: an open wardrobe with clothes on hangers.
void wardrobeTile(cairo_t* cr, int w, int h) {
    tileCard(cr, w, h, palette::purple);
    // At 140 x 452 the cupboard covers x 20 to 117 and y 50 to 382; the 70 left below hold the
    // star and the caption.
    double x = 20, y = 50, cw = w - 43, ch = h - 120;
    roundedRect(cr, x, y, cw, ch, 12);
    fillOutlined(cr, colours::wood, 3);
    roundedRect(cr, x + 8, y + 10, cw - 16, ch - 20, 8);
    fillFlat(cr, shade(colours::wood, -0.35));
    cairo_move_to(cr, x + 8, y + 34);
    cairo_line_to(cr, x + cw - 8, y + 34);
    stroke(cr, palette::midGrey, 4);
    const Rgb clothes[] = {palette::pink, palette::sky, palette::yellow};
    for (int i = 0; i < 3; ++i) {
        // The garments hang at 1/4, 1/2 and 3/4 of the width, about 24 apart, while their hems are
        // 30 wide, so each later one overlaps the one before. The hanger's tip is at y + 30, just
        // over the rail at y + 34, and each hem ends 14 lower than the last.
        double cx = x + cw * (0.25 + i * 0.25), top = y + 36;
        cairo_move_to(cr, cx, top - 6);
        cairo_line_to(cr, cx - 12, top + 6);
        cairo_line_to(cr, cx + 12, top + 6);
        cairo_close_path(cr);
        stroke(cr, palette::outline, 2);
        cairo_move_to(cr, cx - 13, top + 6);
        cairo_line_to(cr, cx + 13, top + 6);
        cairo_line_to(cr, cx + 15, top + 90 + i * 14);
        cairo_line_to(cr, cx - 15, top + 90 + i * 14);
        cairo_close_path(cr);
        fillOutlined(cr, clothes[i], 2.5);
    }
    // Shoes and a hat on the shelf.
    roundedRect(cr, x + 8, y + ch - 90, cw - 16, 8, 3);
    fillFlat(cr, colours::wood);
    ellipse(cr, x + 30, y + ch - 104, 16, 12);
    fillOutlined(cr, palette::green, 2.5);
    roundedRect(cr, x + cw - 56, y + ch - 40, 40, 18, 8);
    fillOutlined(cr, palette::red, 2.5);
    icon::bigStar(cr, w / 2.0, y + ch + 22, 30);
    tileCaption(cr, w, h, palette::purple, "WARDROBE");
}

// The photo shop's panel at design (242, 418): picture y = 210 + (418 - design y). The take-a-photo
// button covers design y 359 (picture 269); the price is written in white at design y 300 (328).
void premiumPanel(cairo_t* cr, int w, int h) {
    roundedRect(cr, 6, 10, w - 10, h - 14, 30);
    fillFlat(cr, palette::outline, 0.22);
    roundedRect(cr, 3, 3, w - 10, h - 14, 30);
    fillOutlined(cr, palette::sky, 4);
    roundedRect(cr, 14, 14, w - 32, h - 36, 22);
    fillShaded(cr, colours::paper);
    roundedRect(cr, 60, 20, w - 127, 44, 22);
    fillOutlined(cr, palette::orange, 3);
    label(cr, "PREMIUM PHOTO", w / 2.0 - 3, 42, 22, w - 160);
    // A framed funny picture.
    cairo_save(cr);
    // The picture is drawn around its own centre so that it tilts in place, about 3.4 degrees
    // anticlockwise. Tilted, it reaches from about y 73 to 227, between the heading's end at 64
    // and the button's top at 269 - 36 = 233. A bigger picture or angle would run under the
    // button.
    cairo_translate(cr, w / 2.0 - 3, 150);
    cairo_rotate(cr, -0.06);
    roundedRect(cr, -78, -72, 156, 144, 8);
    fillOutlined(cr, palette::white, 3);
    // The margin is 12 at the top and sides but 24 at the bottom, like an instant photo.
    cairo_rectangle(cr, -66, -60, 132, 108);
    fillFlat(cr, rgb(255, 220, 230));
    circle(cr, 0, 0, 36);
    fillOutlined(cr, palette::skin, 3);
    star(cr, -13, -6, 9, 4, 5);
    star(cr, 13, -6, 9, 4, 5);
    fillFlat(cr, palette::yellow);
    // The lower half of a circle makes the smile; 0.1 radians are cut from each end.
    cairo_arc(cr, 0, 10, 12, 0.1, M_PI - 0.1);
    stroke(cr, palette::outline, 3);
    // Ends the shift and tilt, so what follows is again placed in panel coordinates.
    cairo_restore(cr);
    icon::camera(cr, w - 70, 90, 54);
    twinkle(cr, 60, 90, 12, palette::yellow);
    twinkle(cr, w - 60, 200, 9, palette::pink);
    // Its middle, 308 + 20 = 328, is the price's line, and its top stays 3 below the button, which
    // ends at 269 + 36 = 305.
    roundedRect(cr, 90, 308, w - 187, 40, 20);
    fillFlat(cr, palette::outline, 0.5);
}

void takePhotoButton(cairo_t* cr, int w, int h) {
    slab(cr, 2, 2, w - 4, h - 4, (h - 9) / 2.0, palette::green);
    icon::camera(cr, 40, (h - 5) / 2.0, 44);
    // Centred between x 58 and the right edge, (250 + 58) / 2 = 154, to make room for the camera
    // at x 40.
    label(cr, "TAKE A PHOTO", (w + 58) / 2.0, (h - 5) / 2.0, 22, w - 90);
}

}  // namespace

ASSETGEN_MODULE(ui_shop_tiles) {
    //  path                               w    h    drawing
    add("menu/shop/bg_shop.png", 480, 800, shopBackdrop);
    // The lambda binds rim, word and picture, leaving the (cr, w, h) form that a drawing must
    // have.
    add("menu/shop/shop_food.png", 140, 140,
        [](cairo_t* cr, int w, int h) { shopTile(cr, w, h, palette::orange, "FOOD", milkPicture); });
    add("menu/shop/shop_medicine.png", 140, 140,
        [](cairo_t* cr, int w, int h) { shopTile(cr, w, h, palette::mint, "MEDICINE", potionPicture); });
    add("menu/shop/shop_lamp.png", 140, 140,
        [](cairo_t* cr, int w, int h) { shopTile(cr, w, h, palette::yellow, "LAMP", lampPicture); });
    add("menu/shop/shop_shower.png", 140, 140,
        [](cairo_t* cr, int w, int h) { shopTile(cr, w, h, palette::sky, "SHOWER", showerPicture); });
    add("menu/shop/shop_soap.png", 140, 140,
        [](cairo_t* cr, int w, int h) { shopTile(cr, w, h, palette::pink, "SOAP", soapPicture); });
    // 290 is two 140 columns and the 10 gap between them.
    add("menu/shop/shop_wallpaper.png", 290, 140,
        [](cairo_t* cr, int w, int h) { shopTile(cr, w, h, palette::green, "DECORATE", decoratePicture); });
    // The free-photo badge bounces at its top right corner (design (274, 141)).
    add("menu/shop/shop_premiumphoto.png", 290, 140,
        [](cairo_t* cr, int w, int h) { shopTile(cr, w, h, palette::blue, "PHOTO", photoPicture); });
    // Three 140 rows take 420, so 452 leaves 16 for each of the two gaps.
    add("menu/shop/shop_wardrobe.png", 140, 452, wardrobeTile);
    add("menu/photo/premiumphoto-menu.png", 380, 420, premiumPanel);
    add("menu/photo/take-a-photo.png", 250, 72, takePhotoButton);
}
