/*
 * Builds figures and checks the node tree they make: which sprites hang under the figure or under
 * its head, and with what picture, place, layer, anchor and mirroring. Expected values sit in
 * tables of Placed; a test first finds the matching child, then hands it to expectPlaced. Tests
 * that need clothes call dressUp before creating the figure, and the rest work on the record as
 * SetUp cleared it. The last tests leave the tree tables behind and check that a figure survives
 * without pictures and that dropping its scene frees every node.
 */
#include "PetFigureFixture.h"

namespace {

using engine::Node;
using engine::Sprite;
using engine::Vec2;

// Expected state of one sprite. The position is relative to the parent node, and the image doubles
// as the label in failure messages.
struct Placed {
    const char* image;
    Vec2 position;
    int z;
    Vec2 anchor;
    bool flipped;
};

// A null sprite ends only this helper, because ASSERT returns from the function it stands in; the
// calling test goes on.
void expectPlaced(const Sprite* sprite, const Placed& want) {
    ASSERT_NE(sprite, nullptr) << want.image;
    // An image that starts with '(' is a description and not a path, as in "(its extension)", so
    // only the placement is compared for it.
    if (want.image[0] != '(') {
        EXPECT_EQ(sprite->imagePath(), want.image);
    }
    EXPECT_FLOAT_EQ(sprite->getPositionX(), want.position.x) << want.image;
    EXPECT_FLOAT_EQ(sprite->getPositionY(), want.position.y) << want.image;
    EXPECT_EQ(sprite->getZOrder(), want.z) << want.image;
    EXPECT_FLOAT_EQ(sprite->getAnchorPoint().x, want.anchor.x) << want.image;
    EXPECT_FLOAT_EQ(sprite->getAnchorPoint().y, want.anchor.y) << want.image;
    EXPECT_EQ(sprite->isFlipX(), want.flipped) << want.image;
}

TEST_F(PetFigureTest, ConstructionBuildsTheFaceUnderHeadInItsOrder) {
    pomelin* pet = pomelin::createPomelin();
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->lookDirection, 0);
    EXPECT_EQ(pet->eyeState, 1);
    EXPECT_EQ(pet->mouthState, 0);
    ASSERT_TRUE(pet->head);
    EXPECT_EQ(pet->head->getParent(), pet);
    EXPECT_EQ(pet->head->getZOrder(), 75);
    EXPECT_FLOAT_EQ(pet->head->getPositionX(), 3.5f);
    EXPECT_FLOAT_EQ(pet->head->getPositionY(), 127);
    ASSERT_EQ(pet->getChildrenCount(), 1u);  // nothing else before addParts

    const Vec2 centre{0.5f, 0.5f}, bottom{0.5f, 0};
    // In the order they are made; worn eyes 607..647 show "basic/eyes_1_1.png".
    const Placed face[] = {
        {"basic/face.png", {0, 0}, 0, bottom, false},         {"basic/eyebrow.png", {-29, 90}, 60, centre, false},
        {"basic/eyebrow.png", {29, 90}, 60, centre, true},    {"basic/eyes_1_0.png", {-31, 26}, 58, bottom, false},
        {"basic/eyes_1_0.png", {31, 26}, 58, bottom, true},   {"basic/mouth_1.png", {0, 13}, 57, centre, false},
        {"basic/blush.png", {-47, 25}, 55, centre, false},    {"basic/blush.png", {47, 25}, 55, centre, true},
        {"basic/eyes_1_1.png", {-29, 24}, 59, bottom, false}, {"basic/eyes_1_1.png", {29, 24}, 59, bottom, true},
    };
    // Children sort by z; arrival order decides among equals, so look them up by picture and place.
    std::vector<Node*> children = pet->head->getChildren();
    // The lookup below finds the ten wanted sprites but would not notice an extra one; the count
    // does.
    ASSERT_EQ(children.size(), std::size(face));
    for (const Placed& want : face) {
        // Picture and x are enough to tell the children apart: both eyebrows share a picture but
        // stand at -29 and 29. A wrong y or layer is then reported by expectPlaced as a wrong
        // value, not as a missing child.
        auto it = std::find_if(children.begin(), children.end(), [&](Node* n) {
            auto* s = dynamic_cast<Sprite*>(n);
            return s && s->imagePath() == want.image && s->getPositionX() == want.position.x;
        });
        ASSERT_NE(it, children.end()) << want.image << " at " << want.position.x;
        expectPlaced(static_cast<Sprite*>(*it), want);
    }
    // This loop would pass on an empty list, but the table above has already required both blush
    // sprites.
    for (Sprite* blush : spritesOf(pet->head, "basic/blush.png")) EXPECT_EQ(blush->getOpacity(), 178);

    // The x tells which sprite a member points to: -31 belongs to the left eyes_1_0 picture, 29 to
    // the right eyes_1_1 picture or the right eyebrow.
    EXPECT_EQ(pet->eyeBaseLeft->getPositionX(), -31);
    EXPECT_EQ(pet->eyeRight->getPositionX(), 29);
    EXPECT_EQ(pet->browRight->getPositionX(), 29);
    EXPECT_EQ(pet->mouth->imagePath(), "basic/mouth_1.png");
    // Hands and shoes stay empty until addParts makes them.
    EXPECT_FALSE(pet->handLeft || pet->handRight || pet->shoeLeft || pet->shoeRight);
}

TEST_F(PetFigureTest, EveryPartGoesToItsParentPlaceAndLayer) {
    dressUp();
    pomelin* pet = pomelin::createPomelin();
    const Vec2 centre{0.5f, 0.5f};
    // One sprite expected from addParts(part). Part 0 has two rows because it makes two sprites.
    struct Row {
        int part;
        bool inHead;
        Placed placed;
    };
    // clang-format off
    const Row rows[] = {
        {0,  true,  {"(hair under the hat)",     {0, 128},         72, centre,         false}},
        {0,  true,  {"(its extension)",          {0, 128},         73, centre,         false}},
        {1,  false, {"body/body_1.png",          {4.5f, 67.5f},    65, {0.5f, 0},      false}},
        {2,  false, {"lowerBody/lowerBody_1.png", {4.5f, 55},      63, centre,         false}},
        {3,  false, {"hand/hand_2.png",          {-38.5f, 127.5f}, 61, {0.75f, 0.75f}, false}},
        {4,  false, {"hand/hand_2.png",          {46.25f, 127.5f}, 61, {0.25f, 0.75f}, true}},
        {5,  false, {"leg/leg_10.png",           {-31.5f, 32},     70, {0.75f, 0.25f}, false}},
        {6,  false, {"leg/leg_10.png",           {39.5f, 32},      70, {0.25f, 0.25f}, true}},
        {7,  true,  {"hat/hat_10.png",           {-3, 148},        79, centre,         false}},
        {8,  true,  {"glasses/glasses_10.png",   {2.5f, 58},       74, centre,         false}},
        {10, false, {"top/top_10.png",           {4.5f, 105},      67, centre,         false}},
        {11, false, {"shirt/shirt_10.png",       {4.5f, 105},      66, centre,         false}},
    };
    // clang-format on
    for (int part : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11}) {
        // Parts pile up on the same figure, so each one is judged by how much the child count
        // grows.
        std::size_t headBefore = pet->head->getChildrenCount(), bodyBefore = pet->getChildrenCount();
        pet->addParts(part);
        const Node* parent = part == 0 || part == 7 || part == 8 ? pet->head.get() : pet;
        std::size_t added = parent->getChildrenCount() - (parent == pet ? bodyBefore : headBefore);
        EXPECT_EQ(added, part == 0 ? 2u : 1u) << "part " << part;
        for (const Row& row : rows) {
            if (row.part != part) continue;
            SCOPED_TRACE("part " + std::to_string(part));
            const Node* in = row.inHead ? pet->head.get() : pet;
            // The part is the child on its layer at its x (hair under a hat is a masked picture).
            auto it = std::find_if(in->getChildren().begin(), in->getChildren().end(), [&](Node* n) {
                // The layer alone is not enough: both hands are on 61, at x -38.5 and 46.25, and
                // both shoes are on 70.
                return n->getZOrder() == row.placed.z && n->getPositionX() == row.placed.position.x;
            });
            ASSERT_NE(it, in->getChildren().end()) << row.placed.image;
            // A child that is no sprite becomes null in the cast, and expectPlaced reports it.
            expectPlaced(dynamic_cast<Sprite*>(*it), row.placed);
            if (row.part == 0) {
                EXPECT_EQ((*it)->className(), "MaskedSprite");
            }
        }
    }
    // The hand and shoe members are the sprites at their places; the mirrored ones mirror their
    // overlay too.
    EXPECT_FLOAT_EQ(pet->handLeft->getPositionX(), -38.5f);
    EXPECT_FLOAT_EQ(pet->handRight->getPositionX(), 46.25f);
    EXPECT_FLOAT_EQ(pet->shoeLeft->getPositionX(), -31.5f);
    EXPECT_FLOAT_EQ(pet->shoeRight->getPositionX(), 39.5f);
    for (Node* part : {pet->handLeft.get(), pet->handRight.get(), pet->shoeLeft.get(), pet->shoeRight.get()}) {
        // The worn hand and shoe styles carry an overlay as a child with tag 401. It needs its own
        // flip, or the right side would show a mirrored part under an unmirrored overlay.
        auto* overlay = dynamic_cast<Sprite*>(part->getChildByTag(401));
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->isFlipX(), part == pet->handRight.get() || part == pet->shoeRight.get());
    }
}

TEST_F(PetFigureTest, PartsThatAreNotWornOrUnknownAddNothing) {
    pomelin* pet = pomelin::createPomelin();  // nothing worn: bare figure, no hat, glasses, top, shirt
    std::size_t head = pet->head->getChildrenCount(), body = pet->getChildrenCount();
    // Parts 7, 8, 10 and 11 exist but have nothing worn here; 9, 12, -1 and 100 have no row in the
    // placement table above.
    for (int part : {7, 8, 9, 10, 11, 12, -1, 100}) pet->addParts(part);
    EXPECT_EQ(pet->head->getChildrenCount(), head);
    EXPECT_EQ(pet->getChildrenCount(), body);

    pet->addParts(0);  // hair style 0 has no extension
    EXPECT_EQ(pet->head->getChildrenCount(), head + 1);
    pet->addParts(1);  // bare body, hands and feet are still pictures
    pet->addParts(3);
    pet->addParts(5);
    // Parts 1, 3 and 5 add one sprite each, directly under the figure.
    EXPECT_EQ(pet->getChildrenCount(), body + 3);
    EXPECT_EQ(spritesOf(pet, "body/body_0.png").size(), 1u);
    EXPECT_EQ(pet->handLeft->getChildByTag(401), nullptr);
}

TEST_F(PetFigureTest, FaceOverlayIsAddedOnceAndRemovedSafely) {
    pomelin* pet = pomelin::createPomelin();
    std::size_t before = pet->head->getChildrenCount();
    // Removing must be harmless when there is no overlay to find.
    pet->removeFaces();  // none yet
    EXPECT_EQ(pet->head->getChildrenCount(), before);

    pet->addFaces(8);
    // The second call is ignored while an overlay is present, so the count grows by one and the
    // picture stays ex-8.
    pet->addFaces(3);
    ASSERT_EQ(pet->head->getChildrenCount(), before + 1);
    auto* overlay = dynamic_cast<Sprite*>(pet->head->getChildByTag(87));
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->imagePath(), "face/ex-8.png");
    EXPECT_EQ(overlay->getZOrder(), 65);
    EXPECT_FLOAT_EQ(overlay->getPositionY(), 90);

    pet->removeFaces();
    EXPECT_EQ(pet->head->getChildByTag(87), nullptr);
    pet->addFaces(999);  // no such picture: nothing, and no tag blocks the next one
    EXPECT_EQ(pet->head->getChildByTag(87), nullptr);
    pet->addFaces(3);
    EXPECT_NE(pet->head->getChildByTag(87), nullptr);
}

TEST_F(PetFigureTest, AddSpriteTargetTruncatesZAndSkipsMissingFiles) {
    pomelin* pet = pomelin::createPomelin();
    Node* target = Node::create();
    // The layer is passed as a float: 7.9 must give 7, where rounding would give 8.
    Sprite* sprite = pet->addSpriteTarget(target, "basic/zz.png", 12, -4, 7.9f);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getParent(), target);
    EXPECT_EQ(sprite->getZOrder(), 7);
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 12);
    EXPECT_EQ(pet->addSpriteTarget(target, "basic/missing.png", 0, 0, 1), nullptr);
    // The failed call must not leave an empty sprite behind.
    EXPECT_EQ(target->getChildrenCount(), 1u);
}

TEST_F(PetFigureTest, WithoutAnyPicturesTheFigureStillWorks) {
    engine::FileUtils::setAssetRoot(testing_support::freshTempDir("pet_figure_no_assets"));
    // Pictures cached by an earlier test could still be found despite the empty asset folder, so
    // the cache is cleared before the figure is made.
    engine::TextureCache::getInstance()->removeAllTextures();
    pomelin* pet = showFigure({0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11});
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->head->getChildrenCount(), 0u);
    pet->animatePomelin(0.5f);
    pet->makeExpression(1);
    pet->lookWay(3);
    // The range runs past the states the picture tests use (eyes 1 to 7, mouths 1 to 9), so
    // numbers beyond those must be harmless too.
    for (int state = 0; state <= 10; ++state) {
        pet->funcChangeEyes(state);
        pet->funcChangeMouth(state);
    }
    pet->addFaces(1);
    pet->removeFaces();
    // Ten seconds are 600 frames, time for the started animations to run with no sprites to act
    // on.
    advance(10);
    EXPECT_EQ(pet->lookDirection, 3);
}

TEST_F(PetFigureTest, ReplacingTheSceneFreesTheWholeFigure) {
    // The baseline is taken before the figure exists, so the final count must return to it
    // exactly.
    long before = Node::liveCount();
    dressUp();
    pomelin* pet = showFigure({0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11});
    // The animations are started and left half a second in, so the figure is freed while they may
    // still hold on to it.
    pet->animatePomelin(1.0f);
    pet->makeExpression(1);
    advance(0.5f);
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    advance(0.1f);
    // The empty replacement scene is a node as well and has to go before counting.
    engine::Director::getInstance()->reset();
    // Nodes waiting in the release pool may still count as live, so it is drained several times
    // first.
    for (int i = 0; i < 4; ++i) engine::ReleasePool::drain();
    EXPECT_EQ(Node::liveCount(), before);
}

}  // namespace
