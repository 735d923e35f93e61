// The pet's outfit as sprites. Within a category ids come in blocks of 40, one block per style; the
// position in the block is the tint index of the palette. A worn id outside its category counts as
// the category's first id, and an item being tried on (previewItem) is shown in place of the worn one.

#include "game/record/RecordSlots.h"
#include "game/record/TintIndex.h"
#include "game/record/qwerty.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "game/record/MaskedSprite.h"

#include <cstdio>
#include <string>

namespace {

constexpr int kOverlayZ = 2;

struct Category {
    int slot;
    int first;
    int last;
};

constexpr Category kEyes{92, 607, 647};
constexpr Category kHair{83, 770, 4770};
constexpr Category kClothes{84, 648, 728};
constexpr Category kPants{85, 729, 769};
constexpr Category kShoes{86, 4771, 5571};
constexpr Category kHat{88, 5572, 7972};
constexpr Category kGlasses{89, 7973, 9973};
constexpr Category kTops{90, 13975, 16375};
constexpr Category kShirt{91, 9974, 13974};

bool inRange(int id, const Category& category) { return id >= category.first && id <= category.last; }

bool isPreviewed(const Category& category) {
    return inRange(qwerty::sharedQwerty()->record[recordSlot::previewItem], category);
}

/// The id to show: the one tried on, else the worn one, else the category's first.
int resolvedId(const Category& category) {
    const int id = qwerty::shownItem(category.first, category.last, qwerty::sharedQwerty()->record[category.slot]);
    return inRange(id, category) ? id : category.first;
}

std::string styleFile(const char* format, int style) {
    char path[96];
    std::snprintf(path, sizeof path, format, style);
    return path;
}

engine::Sprite* tinted(engine::Sprite* sprite, int tintIndex) {
    if (sprite) sprite->setColor(qwerty::getColorOmi(tintIndex));
    return sprite;
}

/// Adds the untinted "_ext" picture over the sprite when the pack has one.
void addOverlay(engine::Sprite* sprite, const std::string& file, engine::Vec2 position) {
    if (!sprite || !engine::FileUtils::exists(file)) return;
    engine::Sprite* overlay = engine::Sprite::create(file);
    if (!overlay) return;
    overlay->setPosition(position);
    sprite->addChild(overlay, kOverlayZ, qwerty::kOverlayTag);
}

/// Shoes, hats, glasses, shirts and tops: blocks of 40 after the first (bare or empty) id, a base
/// picture "<folder>/<name>_<style>.png" tinted, with its overlay "_ext" at a fixed point.
engine::Sprite* styledItem(const Category& category, const char* baseFormat, const char* overlayFormat,
                           engine::Vec2 overlayPosition) {
    int id = resolvedId(category);
    if (id == category.first) return nullptr;
    int style = styleIndex(id, category.first + 1) + 1;
    int tint = tintIndex(id, category.first + 1);
    engine::Sprite* sprite = tinted(engine::Sprite::create(styleFile(baseFormat, style)), tint);
    addOverlay(sprite, styleFile(overlayFormat, style), overlayPosition);
    return sprite;
}

/// The hat id the hair must fit under: the one tried on, else the worn one.
int hatForHair() { return qwerty::shownItem(kHat.first, kHat.last, qwerty::sharedQwerty()->record[kHat.slot]); }

/// The hair picture, cut to the shape of the hat's style when a hat is on and the hair is not
/// being tried on. A picture that cannot be cut is shown whole.
engine::Sprite* hairUnderHat(const std::string& file) {
    engine::Sprite* hair = engine::Sprite::create(file);
    if (!hair) return nullptr;
    int hat = hatForHair();
    if (isPreviewed(kHair) || hat < 5573 || hat > 7972) return hair;
    engine::Sprite* mask = engine::Sprite::create(styleFile("hair_mask/hair_mask_%d.png", styleIndex(hat, 5573) + 1));
    if (!mask) return hair;
    engine::Size size = mask->getContentSize();
    hair->setPosition(size.width / 2, size.height / 2);
    MaskedSprite* masked = MaskedSprite::create(mask, hair);
    if (!masked) {
        engine::log("qwerty: hair %s shown without its hat mask", file.c_str());
        hair->setPosition(0, 0);
        return hair;
    }
    return masked;
}

}  // namespace

engine::Sprite* qwerty::getEyes() {
    int id = resolvedId(kEyes);
    return tinted(engine::Sprite::create("basic/eyes_1_1.png"), tintIndex(id, 607));
}

engine::Sprite* qwerty::getHair() {
    int id = resolvedId(kHair);
    return tinted(hairUnderHat(styleFile("hair/hair_%d.png", styleIndex(id, 770))), tintIndex(id, 770));
}

engine::Sprite* qwerty::getHairExtension() {
    int id = resolvedId(kHair);
    std::string file = styleFile("hair/hair_%d_ext.png", styleIndex(id, 770));
    if (!engine::FileUtils::exists(file)) return nullptr;
    return hairUnderHat(file);
}

engine::Sprite* qwerty::getClothes() {
    int id = resolvedId(kClothes);
    if (id == 648) return engine::Sprite::create("body/body_0.png");
    return tinted(engine::Sprite::create("body/body_1.png"), tintIndex(id, 649));
}

engine::Sprite* qwerty::getHand() {
    int id = resolvedId(kClothes);
    if (id == 648) return engine::Sprite::create("hand/hand_0.png");
    int style = id <= 688 ? 1 : 2;
    engine::Sprite* hand = tinted(engine::Sprite::create(styleFile("hand/hand_%d.png", style)), tintIndex(id, 649));
    addOverlay(hand, styleFile("hand/hand_%d_ext.png", style), {33.5f, 37});
    return hand;
}

engine::Sprite* qwerty::getPants() {
    int id = resolvedId(kPants);
    if (id == 729) return engine::Sprite::create("lowerBody/lowerBody_0.png");
    return tinted(engine::Sprite::create("lowerBody/lowerBody_1.png"), tintIndex(id, 730));
}

engine::Sprite* qwerty::getShoes() {
    if (resolvedId(kShoes) == kShoes.first) return engine::Sprite::create("leg/leg_0.png");
    return styledItem(kShoes, "leg/leg_%d.png", "leg/leg_%d_ext.png", {44.5f, 49.5f});
}

engine::Sprite* qwerty::getHat() { return styledItem(kHat, "hat/hat_%d.png", "hat/hat_%d_ext.png", {165.5f, 168}); }

engine::Sprite* qwerty::getGlasses() {
    return styledItem(kGlasses, "glasses/glasses_%d.png", "glasses/glasses_%d_ext.png", {119.5f, 49.5f});
}

engine::Sprite* qwerty::getShirt() {
    return styledItem(kShirt, "shirt/shirt_%d.png", "shirt/shirt_%d_ext.png", {81.5f, 62.5f});
}

engine::Sprite* qwerty::getTops() { return styledItem(kTops, "top/top_%d.png", "top/top_%d_ext.png", {81.5f, 62.5f}); }
