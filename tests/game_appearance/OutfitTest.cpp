/*
 * Checks which picture, tint and overlay the qwerty resolvers choose for the item ids in the
 * record. A test writes an id into a worn slot, or into entry 17016 for an item being tried on,
 * calls the resolver and inspects the sprite it returns. The record is the state they share: the
 * fixture clears it before a test, but inside a test earlier writes stay, so the loops and later
 * steps put slots back themselves. One table drives the worn and the tried-on checks, and the
 * remaining tests cover overlays against the asset pack and hair cut by a hat's mask.
 */
#include "AppearanceFixture.h"

#include "game/record/MaskedSprite.h"

#include <string>

using engine::Sprite;

namespace {

// Stands outside the colour indexes, because index 0 is a real tint. expectTint() turns it into
// plain white without asking getColorOmi().
constexpr int kWhite = -1;  // no tint

// One expectation: with id in the record, resolve() has to give this picture. tint is an index for
// getColorOmi(), not a colour. When file is null, the tint and overlay fields are not looked at.
struct OutfitCase {
    int slot;
    int id;
    Sprite* (*resolve)();
    const char* file;  // nullptr: no node
    int tint;
    const char* overlay;  // the "_ext" picture over it, nullptr when none is expected
    engine::Vec2 overlayAt;
};

void expectTint(const Sprite* sprite, int tint) {
    engine::Color3B expected = tint == kWhite ? engine::Color3B{255, 255, 255} : qwerty::getColorOmi(tint);
    EXPECT_EQ(sprite->getColor(), expected);
}

// A failed ASSERT leaves just this helper, so the loops that call it go on with the next row. The
// overlay is found as the child with tag 401.
void expectOutfit(const OutfitCase& c, Sprite* sprite) {
    if (!c.file) {
        EXPECT_EQ(sprite, nullptr);
        return;
    }
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->imagePath(), c.file);
    expectTint(sprite, c.tint);
    engine::Node* overlay = sprite->getChildByTag(401);
    if (!c.overlay) {
        EXPECT_EQ(overlay, nullptr);
        return;
    }
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(static_cast<Sprite*>(overlay)->imagePath(), c.overlay);
    EXPECT_EQ(overlay->getZOrder(), 2);
    EXPECT_EQ(overlay->getPosition(), c.overlayAt);
    // The overlay stays white even where the base picture is tinted, so the tint must not pass
    // from parent to child.
    EXPECT_EQ(overlay->getColor(), (engine::Color3B{255, 255, 255}));
}

// Most categories give 40 ids to a style, one for each colour. For hats, 5700 - 5573 = 127, so the
// style is 127 / 40 + 1 = 4 and the tint 127 % 40 = 7. Hair counts its styles from 0: 805 - 770 =
// 35 is style 0 with tint 35. Eyes keep one picture and change just the tint, which is back at 0
// for id 647. Rows such as 688 and 689 sit on both sides of a change of style.
const OutfitCase kOutfits[] = {
    {92, 607, qwerty::getEyes, "basic/eyes_1_1.png", 0, nullptr, {}},
    {92, 610, qwerty::getEyes, "basic/eyes_1_1.png", 3, nullptr, {}},
    {92, 647, qwerty::getEyes, "basic/eyes_1_1.png", 0, nullptr, {}},
    {92, 5, qwerty::getEyes, "basic/eyes_1_1.png", 0, nullptr, {}},
    {83, 805, qwerty::getHair, "hair/hair_0.png", 35, nullptr, {}},
    {83, 850, qwerty::getHair, "hair/hair_2.png", 0, nullptr, {}},
    {83, 4770, qwerty::getHair, "hair/hair_100.png", 0, nullptr, {}},
    {83, 5, qwerty::getHair, "hair/hair_0.png", 0, nullptr, {}},  // outside the hair: style 0 colour 0
    {84, 648, qwerty::getClothes, "body/body_0.png", kWhite, nullptr, {}},
    {84, 700, qwerty::getClothes, "body/body_1.png", 11, nullptr, {}},
    {84, 648, qwerty::getHand, "hand/hand_0.png", kWhite, nullptr, {}},
    {84, 660, qwerty::getHand, "hand/hand_1.png", 11, "hand/hand_1_ext.png", {33.5f, 37}},
    {84, 688, qwerty::getHand, "hand/hand_1.png", 39, "hand/hand_1_ext.png", {33.5f, 37}},
    {84, 689, qwerty::getHand, "hand/hand_2.png", 0, "hand/hand_2_ext.png", {33.5f, 37}},
    {85, 729, qwerty::getPants, "lowerBody/lowerBody_0.png", kWhite, nullptr, {}},
    {85, 735, qwerty::getPants, "lowerBody/lowerBody_1.png", 5, nullptr, {}},
    {86, 4771, qwerty::getShoes, "leg/leg_0.png", kWhite, nullptr, {}},
    {86, 5572, qwerty::getShoes, "leg/leg_0.png", kWhite, nullptr, {}},  // a hat id in the shoe slot: bare feet
    {86, 4772, qwerty::getShoes, "leg/leg_1.png", 0, "leg/leg_1_ext.png", {44.5f, 49.5f}},
    {86, 4853, qwerty::getShoes, "leg/leg_3.png", 1, "leg/leg_3_ext.png", {44.5f, 49.5f}},
    {88, 5572, qwerty::getHat, nullptr, 0, nullptr, {}},
    {88, 5573, qwerty::getHat, "hat/hat_1.png", 0, "hat/hat_1_ext.png", {165.5f, 168}},
    {88, 5700, qwerty::getHat, "hat/hat_4.png", 7, "hat/hat_4_ext.png", {165.5f, 168}},
    {89, 7973, qwerty::getGlasses, nullptr, 0, nullptr, {}},
    {89, 8000, qwerty::getGlasses, "glasses/glasses_1.png", 26, "glasses/glasses_1_ext.png", {119.5f, 49.5f}},
    {91, 9974, qwerty::getShirt, nullptr, 0, nullptr, {}},
    {91, 5, qwerty::getShirt, nullptr, 0, nullptr, {}},  // outside the shirts: no shirt
    {91, 10100, qwerty::getShirt, "shirt/shirt_4.png", 5, "shirt/shirt_4_ext.png", {81.5f, 62.5f}},
    {90, 13975, qwerty::getTops, nullptr, 0, nullptr, {}},
    {90, 14000, qwerty::getTops, "top/top_1.png", 24, "top/top_1_ext.png", {81.5f, 62.5f}},
};

}  // namespace

TEST_F(AppearanceTest, EveryWornSlotResolvesToItsPictureAndTint) {
    for (const OutfitCase& c : kOutfits) {
        SCOPED_TRACE(::testing::Message() << "slot " << c.slot << " id " << c.id);
        // Has to come before the next line, which overwrites it again in the rows whose own slot
        // is 88.
        record[88] = 5572;  // no hat, so the hair is not cut
        record[c.slot] = c.id;
        expectOutfit(c, c.resolve());
    }
}

TEST_F(AppearanceTest, AnItemTriedOnIsShownInPlaceOfTheWornOne) {
    for (const OutfitCase& c : kOutfits) {
        // The rows with id 5 test a bad value in a worn slot, and as a tried-on id it would belong
        // to no category.
        if (c.id < 607) continue;  // not an id of the category
        SCOPED_TRACE(::testing::Message() << "preview " << c.id);
        // With the worn slot at 0, the expected picture can come just from entry 17016.
        record[c.slot] = 0;  // nothing of the category worn
        record[17016] = c.id;
        expectOutfit(c, c.resolve());
    }
}

TEST_F(AppearanceTest, OverlaysFollowThePack) {
    // A style gets an overlay exactly when the pack has its "_ext" picture.
    for (int style = 1; style <= 60; ++style) {
        // The first id of the style: style 1 is 5573 and style 60 is 5573 + 59 * 40 = 7933.
        record[88] = 5573 + (style - 1) * 40;
        std::string ext = "hat/hat_" + std::to_string(style) + "_ext.png";
        Sprite* hat = qwerty::getHat();
        ASSERT_NE(hat, nullptr) << "hat style " << style;
        // Compares two truth values, so a missing overlay fails as well as one without a picture
        // in the pack.
        EXPECT_EQ(hat->getChildByTag(401) != nullptr, engine::FileUtils::exists(ext)) << ext;
    }
    // The hat comes off because under a hat the extension would come back cut, as a masked sprite.
    record[88] = 5572;

    record[83] = 770 + 2 * 40;  // a hair style without an extension
    ASSERT_FALSE(engine::FileUtils::exists("hair/hair_2_ext.png"));
    EXPECT_EQ(qwerty::getHairExtension(), nullptr);
    // Id 815 is style 1 with colour 5. The colour must have no effect on the extension.
    record[83] = 770 + 1 * 40 + 5;
    Sprite* extension = qwerty::getHairExtension();
    ASSERT_NE(extension, nullptr);
    EXPECT_EQ(extension->imagePath(), "hair/hair_1_ext.png");
    EXPECT_EQ(extension->getColor(), (engine::Color3B{255, 255, 255})) << "an extension is never tinted";
}

// The cast to MaskedSprite tells cut hair from whole hair. The result has the mask's size with the
// hair centred in it, and the tint sits on the masked sprite that is returned.
TEST_F(AppearanceTest, HairUnderAHatIsCutByTheHatStylesMask) {
    record[83] = 805;
    record[88] = 5573;
    Sprite* hair = qwerty::getHair();
    auto* masked = dynamic_cast<MaskedSprite*>(hair);
    ASSERT_NE(masked, nullptr);
    EXPECT_EQ(masked->getMask()->imagePath(), "hair_mask/hair_mask_1.png");
    EXPECT_EQ(masked->getObject()->imagePath(), "hair/hair_0.png");
    EXPECT_EQ(masked->getContentSize(), masked->getMask()->getContentSize());
    engine::Size mask = masked->getMask()->getContentSize();
    EXPECT_EQ(masked->getObject()->getPosition(), (engine::Vec2{mask.width / 2, mask.height / 2}));
    EXPECT_EQ(masked->getColor(), qwerty::getColorOmi(35));

    // Hat style 3 (ids 5653..5692) takes mask 3.
    record[88] = 5692;
    // 5692 - 5573 = 119 and 119 / 40 + 1 = 3, the last id before style 4 begins.
    masked = dynamic_cast<MaskedSprite*>(qwerty::getHair());
    ASSERT_NE(masked, nullptr);
    EXPECT_EQ(masked->getMask()->imagePath(), "hair_mask/hair_mask_3.png");

    // The extension is cut the same way and stays untinted.
    record[83] = 770 + 40 + 5;
    auto* extension = dynamic_cast<MaskedSprite*>(qwerty::getHairExtension());
    ASSERT_NE(extension, nullptr);
    EXPECT_EQ(extension->getObject()->imagePath(), "hair/hair_1_ext.png");
    EXPECT_EQ(extension->getColor(), (engine::Color3B{255, 255, 255}));
}

// Hat 5573 stays worn throughout, so what changes between the steps is the item tried on and the
// hair in slot 83.
TEST_F(AppearanceTest, HairTriedOnOrWithoutAHatIsWhole) {
    record[83] = 805;
    record[88] = 5573;
    record[17016] = 850;  // trying hair on shows it uncut under the same hat
    Sprite* hair = qwerty::getHair();
    ASSERT_NE(hair, nullptr);
    EXPECT_EQ(dynamic_cast<MaskedSprite*>(hair), nullptr);
    EXPECT_EQ(hair->imagePath(), "hair/hair_2.png");
    EXPECT_EQ(hair->getColor(), qwerty::getColorOmi(0));

    record[83] = 770 + 40 + 5;
    record[17016] = 770 + 40 + 6;  // a hair extension tried on is uncut too
    Sprite* extension = qwerty::getHairExtension();
    ASSERT_NE(extension, nullptr);
    EXPECT_EQ(dynamic_cast<MaskedSprite*>(extension), nullptr);
    EXPECT_EQ(extension->imagePath(), "hair/hair_1_ext.png");
    // Back to style 0 for the two hat checks below, after the extension step needed style 1.
    record[83] = 805;

    record[17016] = 5572;  // trying "no hat" on takes the mask off the worn hair
    hair = qwerty::getHair();
    EXPECT_EQ(dynamic_cast<MaskedSprite*>(hair), nullptr);
    EXPECT_EQ(hair->imagePath(), "hair/hair_0.png");

    // 5613 - 5573 = 40 gives style 2. The worn hat would give mask 1, so mask 2 shows that the hat
    // tried on wins.
    record[17016] = 5613;  // trying a hat on cuts the worn hair by that hat's mask
    auto* masked = dynamic_cast<MaskedSprite*>(qwerty::getHair());
    ASSERT_NE(masked, nullptr);
    EXPECT_EQ(masked->getMask()->imagePath(), "hair_mask/hair_mask_2.png");
}

// The same hair and hat as in the test of the cut hair, so the renderer makes the difference.
// MaskedSprite::create() gives null without one, and getHair() must still return the hair with its
// tint.
TEST_F(AppearanceTest, WithoutARendererHairIsShownWhole) {
    engine::Director::getInstance()->setRenderer(nullptr);
    record[83] = 805;
    record[88] = 5573;
    Sprite* hair = qwerty::getHair();
    ASSERT_NE(hair, nullptr);
    EXPECT_EQ(hair->imagePath(), "hair/hair_0.png");
    EXPECT_EQ(hair->getColor(), qwerty::getColorOmi(35));
}
