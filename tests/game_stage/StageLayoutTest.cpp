// Scaling onto windows of several sizes, touch conversion, the advert strip, gravity placement and
// the landscape transform.

#include "StageFixture.h"

#include "engine/automation/DesignSpace.h"
#include "engine/input/Touch.h"

using namespace stage_test;

namespace {

// Checks how the 480 x 800 design space is laid over a window and how nodes are placed inside it.
// The scaling tests run once per window size: they set the size, build a bare stage, and follow
// points from design to window and back. The other tests keep the fixture's 320 x 480 window and
// look at placement by gravity, the landscape mirror, rejected input and the removal of nodes. The
// window size must be set before the stage is built, as the stage takes its scales from it.
struct WindowCase {
    float width, height;
};

// Takes its window from the parameter and not from the fixture, whose set-up has already chosen
// 320 x 480.
class StageScalingTest : public StageTest, public ::testing::WithParamInterface<WindowCase> {};

/// The window rectangle a node covers (its box through the layer, which sits at the origin).
engine::Rect windowBox(const engine::Node& node) {
    // The transform includes the parents, so scaling anywhere above the node is part of the
    // result.
    return node.nodeToWorldTransform().applyToRect(
        engine::Rect(0, 0, node.getContentSize().width, node.getContentSize().height));
}

}  // namespace

TEST_P(StageScalingTest, TheDesignSpaceFillsTheWindowBelowTheAdvertStrip) {
    const WindowCase window = GetParam();
    director()->setWinSize({window.width, window.height});
    BareStage* s = runBare();
    // Window units per point of a 320 wide screen. The strip is 40 such points high: on 720 x 1280
    // u is 2.25 and the strip 90, which leaves 1190 / 800 = 1.4875 for the vertical scale.
    const float u = window.width / 320;

    EXPECT_FLOAT_EQ(s->stageScaleX, window.width / 480);
    EXPECT_FLOAT_EQ(s->stageScaleY, (window.height - 40 * u) / 800);
    EXPECT_FLOAT_EQ(s->stage->getScaleX(), s->stageScaleX);
    EXPECT_FLOAT_EQ(s->stage->getScaleY(), s->stageScaleY);

    // The design corners land on the window's bottom corners and under the strip.
    const engine::Vec2 top = s->stage->convertToWorldSpace({480, 800});
    EXPECT_NEAR(top.x, window.width, 1e-3);
    EXPECT_NEAR(top.y, window.height - 40 * u, 1e-3);

    // The strip is covered across the whole width, and none of the design space below it.
    engine::Sprite* advert = spriteWithImage(s, "bg/bg_ads.png");
    ASSERT_NE(advert, nullptr);
    EXPECT_EQ(advert->getZOrder(), 99999);
    EXPECT_EQ(advert->getColor(), engine::colors::black);
    const engine::Rect box = windowBox(*advert);
    // The picture may hang over the window on the left, right and top, but its lower edge has to
    // match, or it would hide part of the design space.
    EXPECT_LE(box.minX(), 0);
    EXPECT_GE(box.maxX(), window.width);
    EXPECT_NEAR(box.minY(), window.height - 40 * u, 1e-2);
    EXPECT_GE(box.maxY(), window.height);
}

TEST_P(StageScalingTest, ATouchLandsWhereTheFingerIs) {
    const WindowCase window = GetParam();
    director()->setWinSize({window.width, window.height});
    BareStage* s = runBare();

    // A finger on a design point, as the window sees it, comes back as that design point; the
    // automation mapping agrees with the stage.
    for (engine::Vec2 design : {engine::Vec2(240, 400), engine::Vec2(0, 0), engine::Vec2(480, 800),
                                engine::Vec2(53, 750), engine::Vec2(412.5f, 13)}) {
        const engine::Vec2 finger = s->stage->convertToWorldSpace(design);
        engine::RefPtr<engine::Touch> touch(new engine::Touch());
        // The new object already counts one reference and RefPtr adds its own; giving up the first
        // leaves RefPtr as the sole owner.
        touch->release();
        touch->setTouchInfo(0, finger);
        const engine::Vec2 back = s->staTouchLocation(std::vector<engine::Touch*>{touch.get()});
        EXPECT_NEAR(back.x, design.x, 1e-3);
        EXPECT_NEAR(back.y, design.y, 1e-3);
        // The automation mapping is given no stage, so it has to arrive at the same scales by
        // itself, in both directions.
        const engine::Vec2 scripted = engine::automation::designSpace().toWindow(design);
        EXPECT_NEAR(scripted.x, finger.x, 1e-3);
        EXPECT_NEAR(scripted.y, finger.y, 1e-3);
        const engine::Vec2 dumped = engine::automation::designSpace().toDesign(finger);
        EXPECT_NEAR(dumped.x, design.x, 1e-3);
        EXPECT_NEAR(dumped.y, design.y, 1e-3);
    }
}

// The last window is wider than it is high, which pulls the scales far apart: 800 / 480 is about
// 1.67, while (480 - 100) / 800 is 0.475.
INSTANTIATE_TEST_SUITE_P(Windows, StageScalingTest,
                         ::testing::Values(WindowCase{320, 480}, WindowCase{480, 860}, WindowCase{720, 1280},
                                           WindowCase{1080, 1920}, WindowCase{768, 1024}, WindowCase{800, 480}));

// 160 / (2/3) = 240 and 220 / 0.55 = 400, the middle of the design space. Using one scale for both
// axes would miss it.
TEST_F(StageTest, OnAHalfVgaWindowATouchMapsThroughTheUnevenScales) {
    BareStage* s = runBare();
    EXPECT_FLOAT_EQ(s->stageScaleX, 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(s->stageScaleY, 0.55f);
    engine::RefPtr<engine::Touch> touch(new engine::Touch());
    touch->release();
    touch->setTouchInfo(0, {160, 220});
    const engine::Vec2 p = s->staTouchLocation(touch.get());
    EXPECT_NEAR(p.x, 240, 1e-3);
    EXPECT_NEAR(p.y, 400, 1e-3);
    // With no touches there is no position to convert, and the result is the zero vector.
    EXPECT_EQ(s->staTouchLocation(std::vector<engine::Touch*>{}), engine::Vec2());
}

TEST_F(StageTest, TheStageIsOneContainerAddedOnce) {
    BareStage* s = runBare();
    engine::Node* stage = s->stage;
    EXPECT_TRUE(s->stageAdded);
    EXPECT_EQ(stage->getZOrder(), 10);
    EXPECT_EQ(stage->getPosition(), engine::Vec2());
    // Asking for the stage again must keep the container, as nodes already added to it would
    // otherwise be lost from view.
    s->addStage();
    s->staScale(480, 800);
    EXPECT_EQ(s->stage.get(), stage);
    EXPECT_FLOAT_EQ(s->designWidth, 480);
    EXPECT_FLOAT_EQ(s->designHeight, 800);
    EXPECT_TRUE(s->particlesOff);
    EXPECT_FLOAT_EQ(s->coinRate, 1.0f);
    // The log is cleared in the set-up, so the line was written during this test.
    EXPECT_TRUE(logged("enum end 17026"));
}

TEST_F(StageTest, GravityPlacesNodesFromTheNamedPoint) {
    BareStage* s = runBare();
    engine::Node* node = engine::Node::create();
    node->setContentSize({100, 40});
    // The first gravity picks a point of the screen, the second moves the node inwards by half its
    // size, and then the offset is added: top right gives x 480 - 50 + 10 = 440 and y 800 - 20 +
    // 20 = 800. A single side such as staLeft sets one axis and leaves the other at 0. Unknown
    // values act like staNone.
    struct Case {
        staGravity screen, nodeGravity;
        engine::Vec2 expected;
    };
    // (10, 20) from each anchor of the 480 x 800 space, shifted by the 100 x 40 node.
    const Case cases[] = {
        {staLeft, staLeft, {0 + 50 + 10, 0 + 20}},
        {staRight, staRight, {480 - 50 + 10, 0 + 20}},
        {staTop, staTop, {0 + 10, 800 - 20 + 20}},
        {staBottom, staBottom, {0 + 10, 0 + 20 + 20}},
        {staCenter, staCenter, {240 + 10, 400 + 20}},
        {staTopLeft, staTopLeft, {50 + 10, 800 - 20 + 20}},
        {staTopCenter, staTopCenter, {240 + 10, 800 - 20 + 20}},
        {staTopRight, staTopRight, {480 - 50 + 10, 800 - 20 + 20}},
        {staMiddleLeft, staMiddleLeft, {50 + 10, 400 + 20}},
        {staMiddle, staMiddle, {240 + 10, 400 + 20}},
        {staMiddleRight, staMiddleRight, {480 - 50 + 10, 400 + 20}},
        {staBottomLeft, staBottomLeft, {50 + 10, 20 + 20}},
        {staBottomCenter, staBottomCenter, {240 + 10, 20 + 20}},
        {staBottomRight, staBottomRight, {480 - 50 + 10, 20 + 20}},
        {staNone, staNone, {10, 20}},
        {static_cast<staGravity>(99), static_cast<staGravity>(-1), {10, 20}},
    };
    // One node serves all cases, because a placement does not depend on where the node was before.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.screen));
        const engine::Vec2 placed = s->staSetPosition(node, 10, 20, c.screen, c.nodeGravity);
        EXPECT_EQ(placed, c.expected);
        EXPECT_EQ(node->getPosition(), c.expected);
    }
    // Without a node gravity the half size is not taken off: 480 + 10 and 800 + 20.
    EXPECT_EQ(s->staSetPosition(node, 10, 20, staTopRight), engine::Vec2(490, 820));
    EXPECT_EQ(s->staSetPosition(node, 10, 20), engine::Vec2(10, 20));
}

TEST_F(StageTest, LabelGravityChoosesTheSideTheTextGrowsTo) {
    BareStage* s = runBare();
    engine::LabelBMFont* left = s->addBMfont("Coins", "fonts/fntXX_22.fnt", 100, 200, 5, staLeft);
    engine::LabelBMFont* right = s->addBMfont("Coins", "fonts/fntXX_22.fnt", 100, 200, 5, staRight);
    engine::LabelBMFont* centre = s->addBMfont("Coins", "fonts/fntXX_22.fnt", 100, 200, 5, staTopLeft);
    ASSERT_TRUE(left && right && centre);
    EXPECT_EQ(left->getAnchorPoint(), engine::Vec2(0, 0.5f));
    EXPECT_EQ(right->getAnchorPoint(), engine::Vec2(1, 0.5f));
    EXPECT_EQ(centre->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    // The anchor decides which part of the text stays at x 100 when its length changes: the left
    // edge, the right edge or the middle.
    EXPECT_FLOAT_EQ(left->boundingBox().minX(), 100);
    EXPECT_FLOAT_EQ(right->boundingBox().maxX(), 100);
    EXPECT_FLOAT_EQ(centre->boundingBox().midX(), 100);
    EXPECT_EQ(left->getParent(), s->stage.get());
}

TEST_F(StageTest, LandscapeTurnsAndMirrorsNewNodesOnly) {
    BareStage* s = runBare();
    s->landscape = true;
    engine::Sprite* sprite = s->addSprite("ui/menuBack.png", 100, 50, 7.9f);
    ASSERT_NE(sprite, nullptr);
    // The mirror works on both axes: 480 - 100 = 380 and 800 - 50 = 750.
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(380, 750));
    EXPECT_FLOAT_EQ(sprite->getRotation(), 90);
    EXPECT_EQ(sprite->getZOrder(), 7);
    engine::LabelBMFont* label = s->addBMfont("9", "fonts/fntXX_22.fnt", 100, 50, -2.5f, staCenter);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getPosition(), engine::Vec2(380, 750));
    EXPECT_FLOAT_EQ(label->getRotation(), 90);
    // The fraction is cut towards zero, so -2.5 becomes -2; rounding down would give -3.
    EXPECT_EQ(label->getZOrder(), -2);
    EXPECT_EQ(s->positionLandscape({100, 50}), engine::Vec2(380, 750));

    // The mirror uses the fixed portrait size even when the design size differs.
    s->designWidth = 320;
    // 480 - 0 is expected; a mirror based on the design width would give 320.
    EXPECT_EQ(s->addSprite("ui/menuBack.png", 0, 0, 1)->getPosition(), engine::Vec2(480, 800));

    s->landscape = false;
    engine::Sprite* upright = s->addSprite("ui/menuBack.png", 100, 50, 1);
    EXPECT_EQ(upright->getPosition(), engine::Vec2(100, 50));
    EXPECT_FLOAT_EQ(upright->getRotation(), 0);
}

TEST_F(StageTest, AMissingImageOrFontAddsNothing) {
    BareStage* s = runBare();
    // Counted before the calls, since a null result alone would not show that a half-made node was
    // left on the stage.
    const std::size_t before = s->stage->getChildrenCount();
    EXPECT_EQ(s->addSprite("no/such.png", 1, 2, 3), nullptr);
    EXPECT_EQ(s->addSpriteTarget(nullptr, "ui/menuBack.png", 1, 2, 3), nullptr);
    EXPECT_EQ(s->addSprite(nullptr, 1, 2, 3), nullptr);
    EXPECT_EQ(s->addBMfont("x", "fonts/none.fnt", 1, 2, 3, staCenter), nullptr);
    EXPECT_EQ(s->stage->getChildrenCount(), before);
}

TEST_F(StageTest, DestroyAfterCallTakesTheNodeAndItsChildren) {
    BareStage* s = runBare();
    // Counts the live nodes of the whole program, so it is read after the stage is built and
    // before the two new nodes exist.
    const long before = engine::Node::liveCount();
    engine::Node* holder = engine::Node::create();
    holder->addChild(engine::Node::create());
    s->stage->addChild(holder);
    s->destroyAfterCall(holder);
    // The nodes may be freed as late as the end of the frame, so one has to pass before the count
    // is compared.
    frames(1);
    EXPECT_EQ(engine::Node::liveCount(), before);
    s->destroyAfterCall(nullptr);
}

TEST_F(StageTest, TouchParticlesOnlyCount) {
    BareStage* s = runBare();
    const std::size_t before = s->stage->getChildrenCount();
    // There is no button here, yet the touch is counted; together with the direct call that makes
    // 2.
    s->checkButton({10, 10});
    s->touchParticle({20, 20});
    EXPECT_EQ(s->touchCount, 2);
    EXPECT_EQ(s->stage->getChildrenCount(), before);
}
