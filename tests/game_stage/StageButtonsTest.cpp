// The hit test rules and the press and release animation of buttons.

#include "StageFixture.h"

using namespace stage_test;

namespace {

// Presses buttons by calling the stage directly with design points, not through touch events, and
// reads back the button hit, the remembered press, the z order and the scale. The fixture runs an
// empty stage, and its helper puts a sprite both on that stage and in one of the two lists the hit
// test looks through. getSprite tells which button lies under a point, checkButton also presses it
// and releases the previous one, and initButton ends the press. The z order changes at once, but
// scaling takes time, so frames must run before a scale is read.
class ButtonsTest : public StageTest {
protected:
    void SetUp() override {
        // Resets the director and the window size, so it must come before runBare puts a scene
        // there.
        StageTest::SetUp();
        s = runBare();
    }
    /// A 64 x 64 button centred at (x, y) in the list.
    engine::Sprite* button(float x, float y, int z, kavro_stage::SpriteList& list) {
        engine::Sprite* b = s->addSprite("ui/menuBack.png", x, y, static_cast<float>(z));
        // Being on the stage is not enough to be hit: the button must also be in the list the hit
        // test reads at that moment.
        list.push_back(b);
        return b;
    }
    // Borrowed from the running scene and never deleted here.
    BareStage* s = nullptr;
};

}  // namespace

TEST_F(ButtonsTest, OnlyVisibleFullyOpaqueButtonsWithZFromZeroUpAreHit) {
    engine::Sprite* b = button(100, 100, 5, s->gameButtons);
    EXPECT_EQ(s->getSprite({100, 100}), b);
    EXPECT_EQ(s->getSprite({131, 131}), b);  // edges count
    // Half of 64 is 32, so the box ends at 132: 131 is inside and 133 is past it.
    EXPECT_EQ(s->getSprite({133, 100}), nullptr);

    // The lowest opacity that still takes a hit is 253, which lets a button marked with 254
    // through, and the lowest z is 0.
    struct Case {
        const char* what;
        std::uint8_t opacity;
        bool visible;
        int z;
        bool hit;
    };
    const Case cases[] = {
        {"opaque", 255, true, 5, true}, {"marked", 254, true, 5, true},  {"253", 253, true, 5, true},
        {"252", 252, true, 5, false},   {"dimmed", 100, true, 5, false}, {"invisible", 255, false, 5, false},
        {"z 0", 255, true, 0, true},    {"z -1", 255, true, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        b->setOpacity(c.opacity);
        b->setVisible(c.visible);
        b->setZOrder(c.z);
        EXPECT_EQ(s->getSprite({100, 100}) == b, c.hit);
    }
}

TEST_F(ButtonsTest, TheTopmostWinsAndTheFirstListedWinsATie) {
    engine::Sprite* low = button(100, 100, 3, s->gameButtons);
    engine::Sprite* first = button(110, 100, 8, s->gameButtons);
    engine::Sprite* second = button(120, 100, 8, s->gameButtons);
    // x 115 lies in all three boxes: 68 to 132, 78 to 142 and 88 to 152.
    EXPECT_EQ(s->getSprite({115, 100}), first);
    // 75 is left of 78, where the next box begins, so the low button is alone here.
    EXPECT_EQ(s->getSprite({75, 100}), low);
    second->setZOrder(9);
    EXPECT_EQ(s->getSprite({115, 100}), second);
    s->gameButtons.push_back(nullptr);  // empty entries are skipped
    EXPECT_EQ(s->getSprite({115, 100}), second);
}

TEST_F(ButtonsTest, TheOverlayListReplacesTheGameListWhileAnOverlayIsUp) {
    engine::Sprite* game = button(100, 100, 5, s->gameButtons);
    engine::Sprite* overlay = button(300, 300, 5, s->overlayButtons);
    EXPECT_EQ(s->getSprite({100, 100}), game);
    EXPECT_EQ(s->getSprite({300, 300}), nullptr);
    s->overlayMode = true;
    EXPECT_EQ(s->getSprite({100, 100}), nullptr);
    EXPECT_EQ(s->getSprite({300, 300}), overlay);
}

TEST_F(ButtonsTest, AButtonOffTheScreenCannotBeTouched) {
    engine::Sprite* b = button(100, 100, 5, s->gameButtons);
    // The list still holds the button, so the hit test has to pass over an entry that has no
    // parent.
    b->removeFromParent();
    EXPECT_EQ(s->getSprite({100, 100}), nullptr);
}

TEST_F(ButtonsTest, TheBoxIsShiftedByTheParentAndGrandparentPositionsOnly) {
    engine::Node* outer = engine::Node::create();
    outer->setPosition(100, 0);
    engine::Node* inner = engine::Node::create();
    inner->setPosition(0, 50);
    inner->setScale(3);  // ignored by the hit test
    outer->addChild(inner);
    s->stage->addChild(outer, 5);
    engine::Sprite* b = s->addSpriteTarget(inner, "ui/menuBack.png", 10, 10, 1);
    s->gameButtons.push_back(b);
    // The centre is at x 100 + 0 + 10 and y 0 + 50 + 10.
    EXPECT_EQ(s->getSprite({110, 60}), b);
    EXPECT_EQ(s->getSprite({10, 10}), nullptr);
    // 150 is past 110 + 32 = 142, but a box widened by the scale of 3 would reach it.
    EXPECT_EQ(s->getSprite({110 + 40, 60}), nullptr);
}

TEST_F(ButtonsTest, PressingScalesUpAndRaisesReleasingUndoesIt) {
    engine::Sprite* a = button(100, 100, 5, s->gameButtons);
    engine::Sprite* b = button(300, 100, 5, s->gameButtons);

    EXPECT_EQ(s->checkButton({100, 100}), a);
    EXPECT_EQ(s->selectedButton.get(), a);
    EXPECT_EQ(a->getZOrder(), 6);
    seconds(0.2f);
    EXPECT_NEAR(a->getScale(), 1.08f, 1e-4);

    // The finger moves onto the other button: the first is released, the second pressed.
    EXPECT_EQ(s->checkButton({300, 100}), b);
    EXPECT_EQ(a->getZOrder(), 5);
    EXPECT_EQ(b->getZOrder(), 6);
    seconds(0.2f);
    EXPECT_NEAR(a->getScale(), 1.0f, 1e-4);
    EXPECT_NEAR(b->getScale(), 1.08f, 1e-4);

    // Staying on the same button changes nothing.
    EXPECT_EQ(s->checkButton({301, 100}), b);
    EXPECT_EQ(b->getZOrder(), 6);

    // Lifting the finger releases the pressed button and reports the one under the finger.
    EXPECT_EQ(s->initButton({100, 100}), a);
    // Reporting a button on release does not press it, so the selection ends empty.
    EXPECT_EQ(s->selectedButton.get(), nullptr);
    EXPECT_EQ(b->getZOrder(), 5);
    seconds(0.2f);
    EXPECT_NEAR(b->getScale(), 1.0f, 1e-4);

    // Moving off every button releases.
    s->checkButton({100, 100});
    EXPECT_EQ(s->checkButton({240, 600}), nullptr);
    EXPECT_EQ(s->selectedButton.get(), nullptr);
    EXPECT_EQ(a->getZOrder(), 5);
}

TEST_F(ButtonsTest, TaggedButtonsAnimateOnlyWhenMarkedAndNothingAnimatesWhenSwitchedOff) {
    // From tag 10000 up a button animates only with opacity 254, while buttonAnimOff stops the
    // animation even for a plain one.
    struct Case {
        const char* what;
        int tag;
        std::uint8_t opacity;
        bool animOff;
        bool animates;
    };
    const Case cases[] = {
        {"plain", 10, 255, false, true},         {"tag 9999", 9999, 255, false, true},
        {"tag 10000", 10000, 255, false, false}, {"tag 10000 marked", 10000, 254, false, true},
        {"switched off", 10, 255, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Sprite* b = button(100, 100, 5, s->gameButtons);
        b->setTag(c.tag);
        b->setOpacity(c.opacity);
        s->buttonAnimOff = c.animOff;
        EXPECT_EQ(s->checkButton({100, 100}), b);  // it still takes the hit
        seconds(0.2f);
        EXPECT_EQ(b->getZOrder(), c.animates ? 6 : 5);
        EXPECT_NEAR(b->getScale(), c.animates ? 1.08f : 1.0f, 1e-4);
        // Nothing lies at (400, 400), so this just releases, and the wait lets the scale settle
        // before the button is removed.
        s->initButton({400, 400});
        seconds(0.2f);
        b->removeFromParent();
        s->gameButtons.clear();
    }
}

TEST_F(ButtonsTest, APopupReleasesThePressedButtonAndBlocksEveryHit) {
    engine::Sprite* b = button(100, 100, 5, s->gameButtons);
    button(300, 300, 5, s->overlayButtons);
    s->checkButton({100, 100});
    s->popupShown = true;
    EXPECT_EQ(s->checkButton({100, 100}), nullptr);
    EXPECT_EQ(s->selectedButton.get(), nullptr);
    EXPECT_EQ(b->getZOrder(), 5);
    s->overlayMode = true;
    EXPECT_EQ(s->getSprite({300, 300}), nullptr);
    EXPECT_EQ(s->initButton({100, 100}), nullptr);
}

TEST_F(ButtonsTest, APressedButtonRemovedFromTheSceneIsReleasedSafely) {
    engine::Sprite* b = button(100, 100, 5, s->gameButtons);
    s->checkButton({100, 100});
    b->removeFromParent();
    s->gameButtons.clear();
    // The selection has to survive frames in which its button is in neither the scene nor the
    // list.
    frames(2);
    EXPECT_EQ(s->initButton({100, 100}), nullptr);
    EXPECT_EQ(s->selectedButton.get(), nullptr);
    s->buttonGoNormal(nullptr);
    s->buttonGoSelected(nullptr);
    EXPECT_EQ(s->tryButton(nullptr), nullptr);
}
