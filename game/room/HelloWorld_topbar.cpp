// The top bar: the covers hide the empty part of each need bar and of the level badge; the labels
// show the coins and the level.

#include "game/room/HelloWorld.h"

#include "engine/label/LabelBMFont.h"
#include "game/record/RecordSlots.h"
#include "game/record/qwerty.h"
#include "game/services/Kavro.h"

#include <algorithm>

void HelloWorld::editUI() {
    const int* record = qwerty::sharedQwerty()->record;
    for (int i = 0; i < 4; ++i) editBarTop(barCovers[i], record[recordSlot::needFood + i]);
    editBarTop(levelCover, record[recordSlot::playerExp]);
    if (coinLabel) coinLabel->setString(Kavro::moneyFormat(Kavro::convertInt(record[recordSlot::coins])));
    if (levelLabel) levelLabel->setString(Kavro::convertInt(record[recordSlot::playerLevel]));
}

void HelloWorld::editBarTop(engine::Sprite* cover, int value) {
    if (!cover) return;
    const bool level = cover == levelCover.get();
    const float width = level ? 59 : 45;
    const float height = level ? 56 : 43;
    // A value outside 0..100 would ask for a rectangle beyond the picture or of negative height.
    const int shown = std::clamp(value, 0, 100);
    if (!cover->initWithFile(level ? "ui/iconLevel2.png" : "ui/barUpper.png")) return;
    cover->setTextureRect(engine::Rect(0, 0, width, height - height * shown / 100));
    cover->setAnchorPoint(engine::Vec2(0.5f, 1));
}
