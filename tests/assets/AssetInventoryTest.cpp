// The asset pack holds every file the game names: the literal asset paths in the game's sources,
// the printf-style families over the ranges the game uses, and the fixed list of files the game's
// screens are built from.
//
// A folder of the fixed list or of a family is checked once the pack has that folder, so art that
// is still being drawn does not fail the build; a path written in the game's code is always checked.

#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Families the game builds with sprintf, and the numbers it fills in. Overlays ("_ext") are
// optional: the game shows one only when the file exists.
struct Family {
    // Path below the asset directory with exactly one integer conversion. It does double duty:
    // expand() formats it with each number, and familyOf() compares it character by character with
    // the literals found in the sources, so it must be spelled just as the game's code spells it.
    const char* pattern;
    // Both ends are part of the range. For example, 1 and 4 stand for four files, and a family
    // that starts at 0 and ends at 20 stands for 21.
    int first, last;
    // When set, no absent member is reported: the source scan skips the family's members and the
    // completeness test passes over the whole row. The row is still needed, because a pattern in
    // the sources without a row is a failure of its own.
    bool optional;
};
// A new sprintf pattern in the game needs a row here, or the source scan fails and asks for one.
// An overlay has its own row beside its base picture, since the two differ in being optional and
// may differ in range: leg_%d.png runs from 0 while leg_%d_ext.png starts at 1. Widening a range
// makes the added numbers required at once, unless the row is optional.
const Family kFamilies[] = {
    //  pattern                               first last  optional
    {"face/ex-%d.png", 1, 22, false},
    {"game_asset/3_fish_%d.png", 1, 12, false},
    {"game_asset/7_car_%d.png", 1, 14, false},
    {"game_asset/7_motor_%d.png", 1, 4, false},
    {"game_asset/7_sampah_%d.png", 1, 5, false},
    {"game_asset/9_rock%d.png", 1, 4, false},
    {"game_asset/choir_not%d.png", 1, 7, false},
    {"menu/potion/menuPotion_%d.png", 1, 10, false},
    {"hair/hair_%d.png", 0, 100, false},
    {"hair/hair_%d_ext.png", 0, 100, true},
    {"hair_mask/hair_mask_%d.png", 1, 60, false},
    {"hat/hat_%d.png", 1, 60, false},
    {"hat/hat_%d_ext.png", 1, 60, true},
    {"glasses/glasses_%d.png", 1, 50, false},
    {"glasses/glasses_%d_ext.png", 1, 50, true},
    {"leg/leg_%d.png", 0, 20, false},
    {"leg/leg_%d_ext.png", 1, 20, true},
    {"shirt/shirt_%d.png", 1, 100, false},
    {"shirt/shirt_%d_ext.png", 1, 100, true},
    {"top/top_%d.png", 1, 60, false},
    {"top/top_%d_ext.png", 1, 60, true},
    {"hand/hand_%d.png", 1, 2, false},
    {"hand/hand_%d_ext.png", 1, 2, true},
    {"wall/wall_pattern%d.png", 1, 8, false},
    {"floor/floor_pattern%d.png", 1, 6, false},
    {"game_icon/game_%d.png", 1, 12, false},
    {"achievement/category_achieve_game_%d.png", 1, 12, false},
    {"menu/color/color_%d.png", 1, 49, false},
    {"menu/wall/wall_%d.png", 1, 8, false},
    {"menu/floor/floor_%d.png", 1, 6, false},
    {"menu/category/catShoes_%d.png", 1, 3, false},
    // The style tiles of the closet's paged categories (prefix + number).
    {"menu/category/catHair_%d.png", 1, 33, false},
    {"menu/category/catHat_%d.png", 1, 21, false},
    {"menu/category/catGlasses_%d.png", 1, 11, false},
    {"menu/category/catTop_%d.png", 1, 10, false},
    {"menu/category/catFashion_%d.png", 1, 33, false},
};

// The files the game's screens, games and sounds name directly.
const char* const kNamedFiles[] = {
    "achievement/achieve_drink_1.png",
    "achievement/achieve_drink_2.png",
    "achievement/achieve_drink_8.png",
    "achievement/achieve_heal_8.png",
    "achievement/category_achieve_clean.png",
    "achievement/category_achieve_drink.png",
    "achievement/category_achieve_energy.png",
    "achievement/category_achieve_game.png",
    "achievement/category_achieve_game_1.png",
    "achievement/category_achieve_heal.png",
    "achievement/category_achieve_outwear.png",
    "basic/blush.png",
    "basic/eyebrow.png",
    "basic/eyebrow_2.png",
    "basic/eyebrow_4.png",
    "basic/eyes_1_0.png",
    "basic/eyes_1_1.png",
    "basic/eyes_2_1.png",
    "basic/eyes_3_1.png",
    "basic/eyes_4_1.png",
    "basic/eyes_5_1.png",
    "basic/eyes_6_1.png",
    "basic/eyes_6_12.png",
    "basic/eyes_7_1.png",
    "basic/eyes_8_1.png",
    "basic/eyes_9_1.png",
    "basic/face.png",
    "basic/flu.png",
    "basic/full.png",
    "basic/laper1.png",
    "basic/laper2.png",
    "basic/love.png",
    "basic/mouth_1.png",
    "basic/mouth_10.png",
    "basic/mouth_11.png",
    "basic/mouth_12.png",
    "basic/mouth_2.png",
    "basic/mouth_3.png",
    "basic/mouth_4.png",
    "basic/mouth_5.png",
    "basic/mouth_6.png",
    "basic/mouth_7.png",
    "basic/mouth_8.png",
    "basic/mouth_9.png",
    "basic/redface.png",
    "basic/shadow.png",
    "basic/zz.png",
    "bg/achieve_popup.png",
    "bg/achieve_popup_landscape.png",
    "bg/bgEndgame.png",
    "bg/bgEndgame2.png",
    "bg/bgInstruction.png",
    "bg/bgInstruction2.png",
    "bg/bgNotEnough.png",
    "bg/bg_ads.png",
    "bg/bg_floor.png",
    "bg/bg_wall.png",
    "bg/bg_white.png",
    "bg/bggame.png",
    "bg/levelup_popup.png",
    "body/body_0.png",
    "body/body_1.png",
    "floor/floor_pattern1.png",
    "floor/floor_pattern6.png",
    "fonts/fntHelvetica_20.fnt",
    "fonts/fntHelvetica_22.fnt",
    "fonts/fntHobo_15.fnt",
    "fonts/fntHobo_25.fnt",
    "fonts/fntHobo_25_border.fnt",
    "fonts/fntHobo_28_yellow.fnt",
    "fonts/fntHobo_30.fnt",
    "fonts/fntPixel_25.fnt",
    "fonts/fntXX_16.fnt",
    "fonts/fntXX_18.fnt",
    "fonts/fntXX_20.fnt",
    "fonts/fntXX_22.fnt",
    "fonts/fntXX_25.fnt",
    "fonts/fntXX_25_light.fnt",
    "fonts/fntXX_30_light.fnt",
    "fonts/fntXX_32.fnt",
    "fonts/fntXX_55.fnt",
    "fonts/fntXX_border_30.fnt",
    "fonts/fntXX_border_34.fnt",
    "fonts/fntXX_medium_22.fnt",
    "fonts/fontChalk_35.fnt",
    "fonts/game_1_font.fnt",
    "fonts/game_4_number.fnt",
    "fonts/game_4_word.fnt",
    "game_asset/0_buttAgain.png",
    "game_asset/0_buttPause.png",
    "game_asset/0_buttQuit.png",
    "game_asset/0_buttRestart.png",
    "game_asset/0_buttResume.png",
    "game_asset/0_buttStart.png",
    "game_asset/10_bgGame.jpg",
    "game_asset/10_blink.png",
    "game_asset/10_cloud_1.png",
    "game_asset/10_cloud_2.png",
    "game_asset/10_cloud_3.png",
    "game_asset/10_frame.png",
    "game_asset/10_panci.png",
    "game_asset/10_spring1A.png",
    "game_asset/10_spring1B.png",
    "game_asset/10_spring2A.png",
    "game_asset/10_spring2B.png",
    "game_asset/10_spring3A.png",
    "game_asset/10_spring3B.png",
    "game_asset/11_bgGame.jpg",
    "game_asset/11_cloud.png",
    "game_asset/11_frame.png",
    "game_asset/11_pauseButt.png",
    "game_asset/11_plane.png",
    "game_asset/11_pole.png",
    "game_asset/11_poop.png",
    "game_asset/11_repeatroad.png",
    "game_asset/11_star.png",
    "game_asset/11_treeRepeat.png",
    "game_asset/11_waggon.png",
    "game_asset/11_wheel.png",
    "game_asset/12_babyButtnormal.png",
    "game_asset/12_babyButtpress.png",
    "game_asset/12_babyShadow.png",
    "game_asset/12_bggame.jpg",
    "game_asset/12_pillow.png",
    "game_asset/12_pillowButtnormal.png",
    "game_asset/12_pillowButtpress.png",
    "game_asset/12_pillowShadow.png",
    "game_asset/1_tileBig.png",
    "game_asset/1_tileBox.png",
    "game_asset/3_backcard.png",
    "game_asset/3_bg.jpg",
    "game_asset/4_ball.png",
    "game_asset/4_bgback.png",
    "game_asset/4_bgfront.png",
    "game_asset/4_horibox_1.png",
    "game_asset/4_horibox_2.png",
    "game_asset/4_numbbox.png",
    "game_asset/4_smallbox_1.png",
    "game_asset/4_smallbox_2.png",
    "game_asset/4_vertibox_1.png",
    "game_asset/4_vertibox_2.png",
    "game_asset/5_cek.png",
    "game_asset/5_image_1.png",
    "game_asset/5_image_2.png",
    "game_asset/5_image_3.png",
    "game_asset/6_bggame.jpg",
    "game_asset/6_circleColor.png",
    "game_asset/6_circleStroke.png",
    "game_asset/6_pause.png",
    "game_asset/6_table.png",
    "game_asset/7_bg.jpg",
    "game_asset/7_car_0.png",
    "game_asset/7_line.png",
    "game_asset/7_smoke.png",
    "game_asset/8_bg.jpg",
    "game_asset/8_cup.png",
    "game_asset/8_egg.png",
    "game_asset/8_frame.png",
    "game_asset/8_mulut.png",
    "game_asset/8_pacifier.png",
    "game_asset/8_paper.png",
    "game_asset/8_pause.png",
    "game_asset/9_bag.png",
    "game_asset/9_butt-BG.png",
    "game_asset/9_butt-Blue.png",
    "game_asset/9_butt-Green.png",
    "game_asset/9_butt-Red.png",
    "game_asset/9_butt-Yellow.png",
    "game_asset/9_cloud1.png",
    "game_asset/9_cloud2.png",
    "game_asset/9_go.png",
    "game_asset/9_gorilla-body.png",
    "game_asset/9_gorilla-head1.png",
    "game_asset/9_gorilla-head2.png",
    "game_asset/9_gorilla-head3.png",
    "game_asset/9_gorilla-left-leg1.png",
    "game_asset/9_gorilla-left-leg2.png",
    "game_asset/9_gorilla-lefthand1.png",
    "game_asset/9_gorilla-lefthand2.png",
    "game_asset/9_gorilla-right-leg1.png",
    "game_asset/9_gorilla-right-leg2.png",
    "game_asset/9_gorilla-righthand1.png",
    "game_asset/9_gorilla-righthand2.png",
    "game_asset/9_main-bg.png",
    "game_asset/9_main2-bg.png",
    "game_asset/9_pause.png",
    "game_asset/9_ready.png",
    "game_asset/9_score-bg.png",
    "game_asset/9_timeIcon.png",
    "game_asset/9_tree-repeat.png",
    "game_asset/_boxGame.png",
    "game_asset/choir_anjing-body.png",
    "game_asset/choir_anjing-kepala.png",
    "game_asset/choir_anjing-mulut1.png",
    "game_asset/choir_anjing-mulut2.png",
    "game_asset/choir_anjing-mulut3.png",
    "game_asset/choir_ayam-body.png",
    "game_asset/choir_ayam-kaki1.png",
    "game_asset/choir_ayam-kaki2.png",
    "game_asset/choir_ayam-kepala.png",
    "game_asset/choir_ayam-tangan1.png",
    "game_asset/choir_ayam-tangan2.png",
    "game_asset/choir_badan-babi.png",
    "game_asset/choir_bg.png",
    "game_asset/choir_bgDaun.png",
    "game_asset/choir_bgPapan.png",
    "game_asset/choir_idung-babi1.png",
    "game_asset/choir_kaki-babi1.png",
    "game_asset/choir_kaki-babi2.png",
    "game_asset/choir_kepala-babi.png",
    "game_asset/choir_mata-ayam1.png",
    "game_asset/choir_mata-ayam2.png",
    "game_asset/choir_mata-babi1.png",
    "game_asset/choir_mata-babi2.png",
    "game_asset/choir_mulutayam1.png",
    "game_asset/choir_mulutayam2.png",
    "game_asset/choir_scoreboard.png",
    "game_asset/choir_tangan-babi1.png",
    "game_asset/choir_tangan-babi2.png",
    "game_icon/game_1.png",
    "game_icon/game_12.png",
    "hand/hand_0.png",
    "hand/hand_1.png",
    "hand/hand_1_ext.png",
    "hand/hand_2.png",
    "hand/hand_2_ext.png",
    "lowerBody/lowerBody_0.png",
    "lowerBody/lowerBody_1.png",
    "menu/buttContinue.png",
    "menu/buttContinue2.png",
    "menu/buttMore.png",
    "menu/category/_wardrobe.png",
    "menu/category/catClothes.png",
    "menu/category/catClothes_1.png",
    "menu/category/catClothes_2.png",
    "menu/category/catEyes.png",
    "menu/category/catFashion.png",
    "menu/category/catFloorColor.png",
    "menu/category/catFloorPattern.png",
    "menu/category/catGlasses.png",
    "menu/category/catHair.png",
    "menu/category/catHat.png",
    "menu/category/catPants.png",
    "menu/category/catShoes.png",
    "menu/category/catShoes_1.png",
    "menu/category/catShopLamp.png",
    "menu/category/catShopShower.png",
    "menu/category/catShopSoap.png",
    "menu/category/catTop.png",
    "menu/category/catWallColor.png",
    "menu/category/catWallPattern.png",
    "menu/color/color_1.png",
    "menu/color/color_26.png",
    "menu/color/color_27.png",
    "menu/floor/floor_1.png",
    "menu/floor/floor_6.png",
    "menu/food/bgFood.png",
    "menu/food/buyFood.png",
    "menu/food/white_square.png",
    "menu/iconCash.png",
    "menu/items/lamp.png",
    "menu/items/lamp_ext.png",
    "menu/items/shower.png",
    "menu/items/shower_ext.png",
    "menu/items/soap.png",
    "menu/items/soap_ext.png",
    "menu/locked.png",
    "menu/menuRemove.png",
    "menu/milk/menuChocolate.png",
    "menu/milk/menuCream.png",
    "menu/milk/menuDeluxe.png",
    "menu/milk/menuMelon.png",
    "menu/milk/menuOrange.png",
    "menu/milk/menuStrawberry.png",
    "menu/milk/menuVanilla.png",
    "menu/milk/menuVegetable.png",
    "menu/owned.png",
    "menu/page_empty.png",
    "menu/page_fill.png",
    "menu/photo/premiumphoto-menu.png",
    "menu/photo/take-a-photo.png",
    "menu/potion/menuPotion_1.png",
    "menu/preview/bg_Buy.png",
    "menu/preview/menuBack2.png",
    "menu/preview/menuBuy2.png",
    "menu/preview/menuClose2.png",
    "menu/shop/bg_shop.png",
    "menu/shop/shop_food.png",
    "menu/shop/shop_lamp.png",
    "menu/shop/shop_medicine.png",
    "menu/shop/shop_premiumphoto.png",
    "menu/shop/shop_shower.png",
    "menu/shop/shop_soap.png",
    "menu/shop/shop_wallpaper.png",
    "menu/shop/shop_wardrobe.png",
    "menu/smallGold.png",
    "menu/wall/wall_1.png",
    "menu/wall/wall_8.png",
    "milk/milkChocolate.png",
    "milk/milkCream.png",
    "milk/milkDeluxe.png",
    "milk/milkMelon.png",
    "milk/milkOrange.png",
    "milk/milkStrawberry.png",
    "milk/milkVanilla.png",
    "milk/milkVegetable.png",
    "misc/bubble.png",
    "misc/clock.png",
    "misc/clock_center.png",
    "misc/clock_long.png",
    "misc/clock_short.png",
    "misc/dirt.png",
    "misc/foam1.png",
    "misc/foam2.png",
    "misc/freeIcon.png",
    "misc/notepadBig.png",
    "misc/notepadSmall.png",
    "misc/photoframe.png",
    "misc/photoinside.png",
    "misc/sparkle1.png",
    "misc/sparkle2.png",
    "misc/water.png",
    "sound/eps17_2.mp3",
    "sound/eps3_3.mp3",
    "sound/eps3_5.mp3",
    "sound/eps3_6.mp3",
    "sound/eps3_8.mp3",
    "sound/musicAmazingPlan.mp3",
    "sound/musicCarefree.mp3",
    "sound/musicFluffingDuck.mp3",
    "sound/musicGoCart.mp3",
    "sound/musicHappyAlley.mp3",
    "sound/musicHappyBee.mp3",
    "sound/musicMontauk.mp3",
    "sound/musicSomewhereSunny.mp3",
    "sound/musicSpinningMonkey.mp3",
    "sound/musicWallpaper.mp3",
    "sound/sfxAchievement.mp3",
    "sound/sfxAnjing.mp3",
    "sound/sfxAyam.mp3",
    "sound/sfxBabi.mp3",
    "sound/sfxBabyJumpingJatuh.mp3",
    "sound/sfxBabyNongolLove.mp3",
    "sound/sfxBackButton.mp3",
    "sound/sfxBrake.mp3",
    "sound/sfxCalculator.mp3",
    "sound/sfxChangeRoom.mp3",
    "sound/sfxClick.mp3",
    "sound/sfxClose.mp3",
    "sound/sfxCoinFly.mp3",
    "sound/sfxCorrect.mp3",
    "sound/sfxCorrect2.mp3",
    "sound/sfxCorrect3.mp3",
    "sound/sfxDelete.mp3",
    "sound/sfxFlop.mp3",
    "sound/sfxGlassPacifier.mp3",
    "sound/sfxGorilla.mp3",
    "sound/sfxGorillaWrong.mp3",
    "sound/sfxGrabItem_1.mp3",
    "sound/sfxGrabItem_2.mp3",
    "sound/sfxGrabItem_3.mp3",
    "sound/sfxGrabItem_4.mp3",
    "sound/sfxGrabItem_5.mp3",
    "sound/sfxHit.mp3",
    "sound/sfxHungerPotion.mp3",
    "sound/sfxHungry.mp3",
    "sound/sfxJumpingBabyDuri.mp3",
    "sound/sfxJumpingBaby_1.mp3",
    "sound/sfxJumpingBaby_2.mp3",
    "sound/sfxLampu.mp3",
    "sound/sfxLevelup.mp3",
    "sound/sfxLockedItem.mp3",
    "sound/sfxMinum3kali.mp3",
    "sound/sfxMovePillow.mp3",
    "sound/sfxNotEnoughCoin.mp3",
    "sound/sfxOtwHit.mp3",
    "sound/sfxPause.mp3",
    "sound/sfxRecover.mp3",
    "sound/sfxSabun.mp3",
    "sound/sfxScreenshot.mp3",
    "sound/sfxSell.mp3",
    "sound/sfxShower.mp3",
    "sound/sfxSlideGame.mp3",
    "sound/sfxSlidePuzzle.mp3",
    "sound/sfxSlidePuzzleMenang.mp3",
    "sound/sfxSparkleMandi.mp3",
    "sound/sfxTidur.mp3",
    "sound/sfxWrong.mp3",
    "sound/sfxWrongPacifier.mp3",
    "ui/barEnergy.png",
    "ui/barFood.png",
    "ui/barFun.png",
    "ui/barHealth.png",
    "ui/barUpper.png",
    "ui/bgBottom.png",
    "ui/bgTop.png",
    "ui/border.png",
    "ui/buttCamera.png",
    "ui/buttCloset.png",
    "ui/buttEnoughCoins.png",
    "ui/buttEnoughPlay.png",
    "ui/buttFridge.png",
    "ui/buttGames.png",
    "ui/buttLeft.png",
    "ui/buttLeft_mainmenu.png",
    "ui/buttMedic.png",
    "ui/buttRight.png",
    "ui/buttRight_mainmenu.png",
    "ui/buttSave.png",
    "ui/buttShare.png",
    "ui/buttShop.png",
    "ui/buttWallpaper.png",
    "ui/frame.png",
    "ui/iconGold.png",
    "ui/iconLevel.png",
    "ui/iconLevel2.png",
    "ui/info_Achievement.png",
    "ui/info_Gallery.png",
    "ui/info_Rate-us.png",
    "ui/info_bg.png",
    "ui/menuBack.png",
    "ui/menuClose.png",
    "ui/ok.png",
    "ui/ok2.png",
    "ui/ok3.png",
    "ui/point.png",
    "ui/point1.png",
    "ui/point2.png",
    "ui/purchase-butt.png",
    "ui/purchase-butt2.png",
    "ui/purchase-frame.png",
    "ui/room_bath.png",
    "ui/room_bed.png",
    "ui/room_family.png",
    "ui/room_kitchen.png",
    "ui/room_medic.png",
    "ui/rug.png",
    "ui/shade.png",
    "wall/wall_pattern1.png",
    "wall/wall_pattern8.png",
};

// Alternatives for the regular expression in assetLiterals(), so the bars are syntax and the one
// that ends the first piece must stay to keep "hand" and "lowerBody" apart. A literal whose first
// folder is not listed here is never seen by the source scan, so a new top-level asset folder has
// to be added. The order does not matter although "hair" comes before "hair_mask", because the
// expression demands a slash right after the name.
const std::string kFolders =
    "basic|bg|ui|menu|milk|misc|face|achievement|game_icon|game_asset|hair|hair_mask|body|hand|"
    "lowerBody|leg|hat|glasses|shirt|top|wall|floor|fonts|sound";

// Takes a path relative to the asset directory. A path that does not exist gives false, and so
// does a directory of that name, so only a real file counts as present.
bool inPack(const std::string& path) { return fs::is_regular_file(fs::path(testing_support::assetDir()) / path); }

// Decides whether a listed file is due yet. The tests of the fixed list and of the families use it
// to tell art that is still to come from a file that is missing out of a folder already delivered.
bool folderInPack(const std::string& path) {
    // Only the immediate parent is looked at, not the top-level folder. For
    // "menu/category/catHat.png" that is menu/category, so a pack that has menu but not yet
    // menu/category leaves the file waiting.
    return fs::is_directory((fs::path(testing_support::assetDir()) / path).parent_path());
}

// Turns a pattern and a number into a path. The pattern must hold exactly one integer conversion,
// since a single int is passed; the source scan checks this with conversions() before calling, and
// the rows of the family table keep to it.
std::string expand(const std::string& pattern, int value) {
    char buffer[512];
    // The size limit keeps the write inside the buffer and the result is always terminated, so a
    // pattern that came to more than 511 characters would be cut short rather than overrun.
    std::snprintf(buffer, sizeof buffer, pattern.c_str(), value);
    return buffer;
}

// Finds the table row for a pattern found in the sources. The pointer refers to the constant
// table, so it stays valid for the whole run and must not be freed; null means that the pattern
// has no row.
const Family* familyOf(const std::string& pattern) {
    for (const Family& family : kFamilies) {
        // The comparison is on the text, not on the meaning: "game_asset/7_car_%02d.png" would not
        // find the "%d" row, although both take one number. That is intended to be strict, as the
        // two formats name different files for numbers below 10.
        if (pattern == family.pattern) return &family;
    }
    return nullptr;
}

// Asset paths in the string literals of one source file.
std::vector<std::string> assetLiterals(const std::string& source) {
    // Matches a whole quoted literal: a known folder, a slash, then characters that are no quote,
    // backslash or line break, and a known extension right before the closing quote. So
    // "hair/hair_1.png" is taken while "hair/hair_1.png.bak" is not, and a literal with an escape
    // in it is passed over. The expression is built once, on the first call, because compiling it
    // for each source file would be slow.
    static const std::regex literal("\"((?:" + kFolders + ")/[^\"\\\\\\n]*\\.(?:png|jpg|fnt|mp3|plist|ttf))\"");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(source.begin(), source.end(), literal); it != std::sregex_iterator(); ++it) {
        // Group 1 is the path without its quotes. It is copied into a string of its own, which
        // matters because the match only points into the source text, and the caller passes a
        // temporary that is gone before the results are used.
        found.push_back((*it)[1]);
    }
    return found;
}

// Every integer conversion in a printf pattern ("%d", "%02d", "%i").
int conversions(const std::string& pattern) {
    // Digits between the percent sign and the letter cover widths such as "%02d". Other
    // conversions, for example "%s", are not counted.
    static const std::regex conversion("%[0-9]*[di]");
    // The distance between the first match and the end iterator is the number of matches. The
    // source scan reads 0 as a plain path, 1 as a family pattern, and anything higher as something
    // it cannot expand.
    return static_cast<int>(
        std::distance(std::sregex_iterator(pattern.begin(), pattern.end(), conversion), std::sregex_iterator()));
}

// Checks the helpers on fixed text, without touching the pack, so a broken expression shows up
// here instead of making the source scan find nothing and pass.
TEST(AssetInventory, FindsAssetPathsInSourceText) {
    const auto found =
        assetLiterals("a(\"hair/hair_%d.png\"); b(\"sound/sfxClick.mp3\"); c(\"not/an.png\"); d(\"fonts/x.fnt\");");
    // Four literals go in and three come out, as "not" is no asset folder. This has to be an
    // ASSERT, because the lines below index the vector and must not run if it is shorter.
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0], "hair/hair_%d.png");
    // Index 2 is the fourth literal of the input: the rejected one leaves no gap, and the others
    // keep the order in which they stand in the source.
    EXPECT_EQ(found[2], "fonts/x.fnt");
    EXPECT_EQ(conversions("hair/hair_%d.png"), 1);
    EXPECT_EQ(conversions("game_asset/7_car_%02d.png"), 1);
    EXPECT_EQ(expand("game_asset/9_rock%d.png", 3), "game_asset/9_rock3.png");
}

// Walks all the sources below the game folder, pulls the asset paths out of each, and checks plain
// paths directly and patterns number by number. It never asks folderInPack(), so here a missing
// folder is no excuse.
TEST(AssetInventory, EveryPathInTheGameSourcesIsInThePack) {
    const fs::path gameDir = fs::path(testing_support::sourceDir()) / "game";
    // Gathered first and reported at the end, so each entry appears once and in sorted order. A
    // plain path is stored with its source file's name, so two files using it give two entries; a
    // family member is stored alone and gives one entry however many files use its pattern.
    std::set<std::string> missing;
    std::error_code error;
    // A tree without game sources is reported as skipped rather than passed, so the result shows
    // that nothing was checked.
    if (!fs::is_directory(gameDir)) GTEST_SKIP() << "no game sources yet";
    // The loop is written out by hand because a range-based one would advance with the operator
    // that throws; increment(error) hands a file system error to the variable instead.
    for (auto it = fs::recursive_directory_iterator(gameDir, error); it != fs::recursive_directory_iterator();
         it.increment(error)) {
        const fs::path& file = it->path();
        // Directories and other files met on the way are dropped here, so a path named only in
        // some other kind of file is not looked for.
        if (file.extension() != ".cpp" && file.extension() != ".h") continue;
        std::ifstream in(file);
        std::stringstream text;
        // Reads the whole file into memory, because the expression is run over the complete text
        // and not line by line. An empty file simply yields no paths.
        text << in.rdbuf();
        for (const std::string& path : assetLiterals(text.str())) {
            const int count = conversions(path);
            // No number to fill in, so the literal is itself the name of a file that must exist.
            if (count == 0) {
                if (!inPack(path)) missing.insert(path + " (" + file.filename().string() + ")");
                continue;
            }
            const Family* family = familyOf(path);
            // Both conditions protect the loop below: expand() supplies exactly one number, and
            // without a row there is no range to run through. ADD_FAILURE does not end the test,
            // so one unknown pattern does not hide the rest.
            if (count != 1 || !family) {
                ADD_FAILURE() << path << " in " << file << ": add its range to the family table";
                continue;
            }
            // With the row for "game_asset/9_rock%d.png", 1 to 4, this looks for 9_rock1.png up to
            // 9_rock4.png.
            for (int value = family->first; value <= family->last; ++value) {
                const std::string member = expand(path, value);
                if (!family->optional && !inPack(member)) missing.insert(member);
            }
        }
    }
    // One failure for each entry, so a single run lists everything that is absent instead of
    // stopping at the first.
    for (const std::string& path : missing) ADD_FAILURE() << "missing from the pack: " << path;
}

// Checks the fixed list path by path. Each entry is judged by its own folder, so some folders can
// be complete and enforced while others are still waiting.
TEST(AssetInventory, EveryNamedFileOfAPackedFolderIsThere) {
    std::vector<std::string> pending;
    for (const char* path : kNamedFiles) {
        // A waiting file is noted and does not fail the test. As soon as its folder exists, even
        // with a single file in it, every listed file of that folder becomes required.
        if (!folderInPack(path)) {
            pending.push_back(path);
            continue;
        }
        EXPECT_TRUE(inPack(path)) << "missing from the pack: " << path;
    }
    // Keeps the waiting files visible in the output of a passing run. The check for an empty list
    // is also what makes front() valid.
    if (!pending.empty()) {
        std::cout << pending.size() << " named files wait for their folders, the first: " << pending.front() << "\n";
    }
}

// Checks the table's ranges whether or not any source uses the pattern, which the source scan
// cannot do, as it starts from the literals it finds.
TEST(AssetInventory, EveryFamilyOfAPackedFolderIsComplete) {
    for (const Family& family : kFamilies) {
        if (family.optional) continue;
        // One member is enough to find the folder: the number stands in the file name in every
        // row, never in a folder name, so all members of a family share one parent.
        const std::string firstMember = expand(family.pattern, family.first);
        if (!folderInPack(firstMember)) {
            std::cout << family.pattern << " waits for its folder\n";
            continue;
        }
        // Each missing number is a separate failure that names its file, so a gap in the middle of
        // a range is easy to find.
        for (int value = family.first; value <= family.last; ++value) {
            EXPECT_TRUE(inPack(expand(family.pattern, value)))
                << "missing from the pack: " << expand(family.pattern, value);
        }
    }
}

// Covers the same list as the fixed-file test, but without the folder check: if the whole fonts or
// sound folder is absent, that test only reports its files as waiting, while this one fails.
TEST(AssetInventory, FontsAndSoundsAreAlwaysThere) {
    // These folders are made by the generator's own code, never waiting on art.
    for (const char* path : kNamedFiles) {
        const std::string text = path;
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test. The slash keeps out a folder whose name merely begins with the same
        // letters.
        if (text.rfind("fonts/", 0) == 0 || text.rfind("sound/", 0) == 0) {
            EXPECT_TRUE(inPack(text)) << "missing from the pack: " << text;
        }
    }
    // The fixed list holds only .fnt files from the fonts folder, so the two TrueType files have
    // to be named here.
    EXPECT_TRUE(inPack("fonts/DejaVuSans.ttf"));
    EXPECT_TRUE(inPack("fonts/DejaVuSans-Bold.ttf"));
}

}  // namespace
