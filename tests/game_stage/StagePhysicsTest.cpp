// The physics world, sprites on falling massless boxes and the flip loop.

#include "StageFixture.h"

#include "engine/actions/Actions.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/stage/kavroPhysic.h"

using namespace stage_test;

namespace {

// Steps a stage's Box2D world by hand and checks that bodies and sprites stay in step. The fixture
// attaches a game screen and then calls initPhysics, since addNewSpriteAtPosition needs both a
// parent node and a world. Most checks count world steps or direct loop calls, so they do not
// depend on frame timing; the last test goes through the scheduler. Positions convert at 32 points
// per metre.
class PhysicsTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        s = runBare();
        s->gameScreen = engine::Node::create();
        s->stage->addChild(s->gameScreen, 100);
        s->initPhysics();
    }
    BareStage* s = nullptr;
};

/// Counts the contacts the world reports.
class ContactStage : public BareStage {
public:
    static ContactStage* create() { return engine::createObject<ContactStage>(); }
    void BeginContact(b2Contact*) override { ++begun; }
    int begun = 0;
};

}  // namespace

// The ground has no fixture, so nothing can land on it; a test that wants a collision must add its
// own shape.
TEST_F(PhysicsTest, TheWorldPullsDownAndHasAFixedGround) {
    ASSERT_TRUE(s->world);
    EXPECT_EQ(s->world->GetGravity(), b2Vec2(0, -33));
    EXPECT_TRUE(s->world->GetAllowSleeping());
    EXPECT_TRUE(s->world->GetContinuousPhysics());
    ASSERT_NE(s->groundBody, nullptr);
    EXPECT_EQ(s->groundBody->GetType(), b2_staticBody);
    EXPECT_EQ(s->groundBody->GetFixtureList(), nullptr);
}

TEST_F(PhysicsTest, ASpriteGetsABoxBodyAtItsPlace) {
    // At 32 points per metre, (64, 96) becomes a body at (2, 3), and the 32 x 16 size becomes half
    // extents of 0.5 and 0.25.
    kavroPhysic* sprite = s->addNewSpriteAtPosition("ui/menuBack.png", {64, 96}, {32, 16});
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getParent(), s->gameScreen.get());
    EXPECT_EQ(sprite->getZOrder(), 50);
    EXPECT_FLOAT_EQ(sprite->getPTMRatio(), 32);
    b2Body* body = sprite->getB2Body();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetType(), b2_dynamicBody);
    EXPECT_FLOAT_EQ(body->GetPosition().x, 2);
    EXPECT_FLOAT_EQ(body->GetPosition().y, 3);
    const b2Fixture* fixture = body->GetFixtureList();
    ASSERT_NE(fixture, nullptr);
    EXPECT_FLOAT_EQ(fixture->GetFriction(), 0.2f);
    EXPECT_FLOAT_EQ(fixture->GetDensity(), 0);
    EXPECT_FLOAT_EQ(fixture->GetRestitution(), 0);
    EXPECT_FALSE(fixture->IsSensor());
    EXPECT_EQ(fixture->GetFilterData().categoryBits, 1);
    EXPECT_EQ(fixture->GetFilterData().maskBits, 0xFFFF);
    EXPECT_EQ(fixture->GetFilterData().groupIndex, 0);
    EXPECT_FALSE(body->IsBullet());
    EXPECT_FALSE(body->IsFixedRotation());
    EXPECT_TRUE(body->IsAwake());
    b2AABB box = fixture->GetAABB(0);
    const auto* polygon = static_cast<const b2PolygonShape*>(fixture->GetShape());
    // The identity transform gives the box in the body's own space, replacing the bounds fetched
    // above. ComputeAABB pads a polygon by its skin radius, so the checks subtract m_radius.
    b2Transform identity;
    identity.SetIdentity();
    polygon->ComputeAABB(&box, identity, 0);
    EXPECT_NEAR(box.upperBound.x - polygon->m_radius, 0.5f, 1e-5);
    EXPECT_NEAR(box.upperBound.y - polygon->m_radius, 0.25f, 1e-5);
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(64, 96));
}

TEST_F(PhysicsTest, AMasslessBodyFallsWithTheSprite) {
    kavroPhysic* sprite = s->addNewSpriteAtPosition("ui/menuBack.png", {240, 600}, {64, 64});
    ASSERT_NE(sprite, nullptr);
    // Thirty steps make half a second. Free fall at 33 covers about 4 metres, far past the half
    // metre (16 points) asked for below, and the sprite must follow without a sync call.
    for (int i = 0; i < 30; ++i) s->world->Step(1.0f / 60, 8, 1);
    EXPECT_LT(sprite->getB2Body()->GetPosition().y, 600.0f / 32 - 0.5f);
    EXPECT_LT(sprite->getPositionY(), 600 - 16);
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 240);
}

TEST_F(PhysicsTest, NoSpriteWithoutAnImageOrAGameScreen) {
    EXPECT_EQ(s->addNewSpriteAtPosition("no/such.png", {1, 1}, {1, 1}), nullptr);
    s->gameScreen = nullptr;
    EXPECT_EQ(s->addNewSpriteAtPosition("ui/menuBack.png", {1, 1}, {1, 1}), nullptr);
    EXPECT_TRUE(logged("game screen NULL"));
    EXPECT_EQ(s->world->GetBodyCount(), 1);  // the ground only

    // Before the world is made there is nothing to put a body into.
    BareStage* bare = runBare();
    bare->gameScreen = engine::Node::create();
    bare->stage->addChild(bare->gameScreen, 100);
    EXPECT_EQ(bare->addNewSpriteAtPosition("ui/menuBack.png", {1, 1}, {1, 1}), nullptr);
    // A refused sprite must not stay behind as a child of the game screen either.
    EXPECT_EQ(bare->gameScreen->getChildrenCount(), 0u);
}

TEST_F(PhysicsTest, TheStageHearsContactsThroughItsOverrides) {
    ContactStage* c = run(ContactStage::create());
    c->gameScreen = engine::Node::create();
    c->stage->addChild(c->gameScreen, 100);
    c->initPhysics();
    b2BodyDef floorDef;
    b2Body* floor = c->world->CreateBody(&floorDef);
    b2EdgeShape edge;
    // The floor lies at 1 metre. The box centre starts at 64 / 32 = 2 and its half height is 0.5,
    // so the gap of half a metre closes well within the 60 steps.
    edge.SetTwoSided(b2Vec2(0, 1), b2Vec2(20, 1));
    floor->CreateFixture(&edge, 0);
    c->addNewSpriteAtPosition("ui/menuBack.png", {240, 64}, {32, 32});
    for (int i = 0; i < 60; ++i) c->world->Step(1.0f / 60, 8, 1);
    EXPECT_GE(c->begun, 1);
}

TEST_F(PhysicsTest, TheFlipLoopTurnsRestsAndWrapsRound) {
    kavroPhysic* sprite = s->addNewSpriteAtPosition("ui/menuBack.png", {240, 400}, {64, 16});
    ASSERT_NE(sprite, nullptr);
    EXPECT_GE(sprite->waitTicks, 0);
    EXPECT_LE(sprite->waitTicks, 60);

    sprite->angle = 180;
    // A zero wait lets the next call turn the sprite at once, whatever rest it was made with.
    sprite->waitTicks = 0;
    sprite->loop(0.01f);
    EXPECT_EQ(sprite->angle, 183);
    EXPECT_FLOAT_EQ(sprite->getRotation(), 183);
    // Node rotation is clockwise in degrees while Box2D measures counter-clockwise radians, hence
    // the minus sign.
    EXPECT_NEAR(sprite->getB2Body()->GetAngle(), -183 * b2_pi / 180, 1e-4);
    // With the call above this makes 60 turns of 3 degrees: 180 + 180 = 360, where a rest of 120
    // ticks is set.
    for (int i = 0; i < 59; ++i) sprite->loop(0.01f);
    EXPECT_EQ(sprite->angle, 360);
    EXPECT_EQ(sprite->waitTicks, 120);
    for (int i = 0; i < 120; ++i) sprite->loop(0.01f);
    EXPECT_EQ(sprite->angle, 360);
    EXPECT_EQ(sprite->waitTicks, 0);
    // The angle is held as 360 through the rest, and the turn after it gives 3, not 363.
    sprite->loop(0.01f);
    EXPECT_EQ(sprite->angle, 3);

    sprite->loopStopped = true;
    sprite->waitTicks = 5;
    sprite->loop(0.01f);
    EXPECT_EQ(sprite->angle, 3);
    EXPECT_EQ(sprite->waitTicks, 5);
}

TEST_F(PhysicsTest, AFlipSpriteWithoutABodyStaysStill) {
    kavroPhysic* loose = kavroPhysic::create("ui/menuBack.png");
    ASSERT_NE(loose, nullptr);
    loose->waitTicks = 0;
    loose->loop(0.01f);
    EXPECT_EQ(loose->angle, 0);
    EXPECT_EQ(kavroPhysic::create("no/such.png"), nullptr);
    EXPECT_EQ(kavroPhysic::create(nullptr), nullptr);
}

TEST_F(PhysicsTest, StartingTheLoopSchedulesItAndMayStartUpsideDown) {
    kavroPhysic* sprite = s->addNewSpriteAtPosition("ui/menuBack.png", {240, 400}, {64, 16});
    sprite->runAction(engine::ScaleTo::create(5, 2));
    sprite->startLoop();
    EXPECT_TRUE(sprite->angle == 0 || sprite->angle == 180);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
    EXPECT_TRUE(sprite->isScheduled("loop"));
    const int start = sprite->angle;
    // A rest left over here could outlast the three frames and hide the turn.
    sprite->waitTicks = 0;
    frames(3);
    EXPECT_NE(sprite->angle, start);
}
