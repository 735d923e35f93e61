/*
 * Places the fixed pictures once in build and keeps only what changes: the covers and the two
 * labels. refresh then reads the record and cuts each cover to size through showValue. Until build
 * has run the references are empty and refresh changes nothing on screen.
 */
#include "game/room/TopBar.h"

#include "game/record/RecordSlots.h"
#include "game/record/qwerty.h"
#include "game/services/Kavro.h"
#include "game/stage/kavro_stage.h"

#include <algorithm>

namespace {

constexpr float kBarX[4] = {158, 216, 274, 332};
const char* const kBarImages[4] = {"ui/barFood.png", "ui/barEnergy.png", "ui/barHealth.png", "ui/barFun.png"};

}  // namespace

void TopBar::build(kavro_stage& layer) {
    layer.addSprite("ui/bgTop.png", 240, 762.5f, 1002);
    for (int i = 0; i < 4; ++i) {
        layer.addSprite(kBarImages[i], kBarX[i], 759, 1005);
        barCovers[i] = layer.addSprite("ui/barUpper.png", kBarX[i], 780, 1007);
        // Hung by its top edge, so a shorter cover uncovers the bar from the bottom up.
        if (barCovers[i]) barCovers[i]->setAnchorPoint(engine::Vec2(0.5f, 1));
    }
    layer.addSprite("ui/iconGold.png", 64.5f, 766, 1005);
    coinLabel = layer.addBMfont("000", "fonts/fntHelvetica_20.fnt", 110, 756, 1006, staRight);
    layer.addSprite("ui/iconLevel.png", 423.5f, 763.5f, 1005);
    levelLabel = layer.addBMfont("0", "fonts/fntHobo_28_yellow.fnt", 425.5f, 764.5f, 1009, staCenter);
    levelCover = layer.addSprite("ui/iconLevel2.png", 423.5f, 792, 1007);
    if (levelCover) levelCover->setAnchorPoint(engine::Vec2(0.5f, 1));
}

void TopBar::refresh() {
    const int* record = qwerty::sharedQwerty()->record;
    // The four needs lie in consecutive record slots from needFood, in the same order as
    // kBarImages and barCovers.
    for (int i = 0; i < 4; ++i) showValue(barCovers[i], record[recordSlot::needFood + i]);
    showValue(levelCover, record[recordSlot::playerExp]);
    if (coinLabel) coinLabel->setString(Kavro::moneyFormat(Kavro::convertInt(record[recordSlot::coins])));
    if (levelLabel) levelLabel->setString(Kavro::convertInt(record[recordSlot::playerLevel]));
}

void TopBar::showValue(engine::Sprite* cover, int value) const {
    if (!cover) return;
    // The same method serves both kinds of cover; the pointer tells which picture and size apply.
    const bool level = cover == levelCover.get();
    const float width = level ? 59 : 45;
    const float height = level ? 56 : 43;
    // A value outside 0..100 would ask for a rectangle beyond the picture or of negative height.
    const int shown = std::clamp(value, 0, 100);
    if (!cover->initWithFile(level ? "ui/iconLevel2.png" : "ui/barUpper.png")) return;
    // Only the missing share stays covered: a need of 25 leaves 43 - 10.75 = 32.25 of the height,
    // and 100 leaves 0.
    cover->setTextureRect(engine::Rect(0, 0, width, height - height * shown / 100));
    // Set again after the reload, so the cover still hangs from its top edge.
    cover->setAnchorPoint(engine::Vec2(0.5f, 1));
}
