/*
 * Checks the two-way link between a Box2D body and the sprite bound to it. Stepping the
 * PhysicsWorld carries the body's place and angle to the sprite, and the sprite's setters write
 * back to the body. Lengths are scaled by the sprite's points-per-metre ratio, and angles change
 * both unit and sign. The tests also cover the rule that a dynamic body without density has mass
 * 1, and what becomes of the link when the body, the world or the sprite goes first.
 */
#include "engine/director/Director.h"
#include "engine/physics/ClassicMass.h"
#include "engine/physics/PhysicsSprite.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <memory>
#include <numbers>

using namespace engine;

namespace {

// Points per metre: 64 points are 2 m.
constexpr float kRatio = 32;
constexpr float kDt = 1.0f / 60.0f;

/// A body with one box fixture of the given half-extents (metres) and density.
b2Body* addBox(b2World& world, b2BodyType type, b2Vec2 at, float halfW, float halfH, float density) {
    b2BodyDef def;
    def.type = type;
    def.position = at;
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(halfW, halfH);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = density;
    fixture.friction = 0.2f;
    // Box2D clones the shape into the fixture, so the local box may go out of scope here.
    body->CreateFixture(&fixture);
    return body;
}

class PhysicsSpriteTest : public ::testing::Test {
protected:
    void SetUp() override { Director::getInstance()->reset(); }
    void TearDown() override { Director::getInstance()->reset(); }

    // Steps through PhysicsWorld, whose Step also updates the bound sprites and restores the
    // classic mass; a bare b2World does neither.
    void step(int frames) {
        for (int i = 0; i < frames; ++i) world->Step(kDt, 8, 1);
    }

    // Held by pointer so that a test can destroy the world while a sprite is still bound to one of
    // its bodies.
    std::unique_ptr<PhysicsWorld> world = std::make_unique<PhysicsWorld>(b2Vec2(0, -33));
};

// Mass is density times area, so density 2 on 1 x 1 m gives 2 and must be left alone. Static and
// kinematic bodies keep mass 0, since only a dynamic body is to get the substitute.
TEST_F(PhysicsSpriteTest, ClassicMassGivesOnlyMasslessDynamicBodiesMassOne) {
    struct Case {
        const char* name;
        b2BodyType type;
        float density;
        float expectedMass;  // box of 1 x 1 m
    };
    const Case cases[] = {
        {"massless dynamic", b2_dynamicBody, 0, 1},
        {"dynamic with density", b2_dynamicBody, 2, 2},
        {"static", b2_staticBody, 0, 0},
        {"kinematic", b2_kinematicBody, 0, 0},
    };
    for (const Case& c : cases) {
        b2Body* body = addBox(*world, c.type, {0, 0}, 0.5f, 0.5f, c.density);
        physics::ensureClassicMass(body);
        EXPECT_FLOAT_EQ(body->GetMass(), c.expectedMass) << c.name;
        if (c.density == 0) {
            EXPECT_FLOAT_EQ(body->GetInertia(), 0) << c.name;  // contacts do not turn it
        }
    }
    physics::ensureClassicMass(nullptr);  // ignored
}

TEST_F(PhysicsSpriteTest, ZeroDensityBoxBoundToASpriteFallsUnderGravity) {
    b2Body* body = addBox(*world, b2_dynamicBody, {64 / kRatio, 400 / kRatio}, 1, 1, 0);
    PhysicsSprite* sprite = PhysicsSprite::create();
    sprite->setB2Body(body);
    sprite->setPTMRatio(kRatio);

    // Box2D updates the velocity before the position, so 30 steps fall 33 / 3600 * 30 * 31 / 2 =
    // 4.26 m, a little more than the formula gives. The bounds leave room for both.
    step(30);  // half a second: about g t^2 / 2 = 4.1 m
    float fallen = 400 / kRatio - body->GetPosition().y;
    EXPECT_GT(fallen, 3.9f);
    EXPECT_LT(fallen, 4.5f);
    EXPECT_NEAR(body->GetLinearVelocity().y, -33 * 0.5f, 0.1f);
    EXPECT_FLOAT_EQ(sprite->getPositionY(), body->GetPosition().y * kRatio);
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 64);
}

TEST_F(PhysicsSpriteTest, TheWorldKeepsTheClassicMassWhenBox2DDropsIt) {
    // Fixing the rotation makes Box2D recompute the mass, which leaves a density-0 body massless.
    b2Body* body = addBox(*world, b2_dynamicBody, {2, 10}, 1, 1, 0);
    PhysicsSprite* sprite = PhysicsSprite::create();
    sprite->setB2Body(body);
    body->SetFixedRotation(true);
    ASSERT_FLOAT_EQ(body->GetMass(), 0);

    step(10);
    EXPECT_LT(body->GetPosition().y, 10 - 0.1f);
    EXPECT_FLOAT_EQ(body->GetMass(), 1);

    // A plain world does not: the massless body stays where it is.
    b2World plain(b2Vec2(0, -33));
    b2Body* still = addBox(plain, b2_dynamicBody, {2, 10}, 1, 1, 0);
    for (int i = 0; i < 10; ++i) plain.Step(kDt, 8, 1);
    EXPECT_FLOAT_EQ(still->GetPosition().y, 10);
}

TEST_F(PhysicsSpriteTest, SpritePositionAndRotationFollowTheBody) {
    // Gravity does not act on a kinematic body, so its path is velocity times time alone: (2 +
    // 1.5, 3 - 0.75) after one second.
    b2Body* body = addBox(*world, b2_kinematicBody, {2, 3}, 0.5f, 0.5f, 0);
    PhysicsSprite* sprite = PhysicsSprite::create();
    sprite->setB2Body(body);
    sprite->setPTMRatio(kRatio);
    body->SetLinearVelocity({1.5f, -0.75f});
    body->SetAngularVelocity(std::numbers::pi_v<float> / 2);  // a quarter turn a second, counter-clockwise

    step(60);
    b2Vec2 p = body->GetPosition();
    EXPECT_NEAR(p.x, 3.5f, 1e-3f);
    EXPECT_NEAR(p.y, 2.25f, 1e-3f);
    EXPECT_NEAR(sprite->getPositionX(), p.x * kRatio, 1e-3f);
    EXPECT_NEAR(sprite->getPositionY(), p.y * kRatio, 1e-3f);
    // Counter-clockwise radians are clockwise degrees the other way round.
    EXPECT_NEAR(sprite->getRotation(), -90, 0.05f);

    // A body moved directly shows where it is when the sprite is next drawn.
    body->SetTransform({1, 1}, 0);
    Renderer renderer;
    // No step follows the SetTransform, so it is the visit itself that must fetch the body's
    // place: 1 m is 32 points.
    sprite->visit(renderer, AffineTransform::identity());
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 32);
    EXPECT_FLOAT_EQ(sprite->getRotation(), 0);
}

// The world is not stepped here, so each setter has to reach the body at once.
TEST_F(PhysicsSpriteTest, SettingTheSpriteMovesAndTurnsTheBody) {
    b2Body* body = addBox(*world, b2_dynamicBody, {0, 0}, 0.5f, 0.25f, 0);
    PhysicsSprite* sprite = PhysicsSprite::create();
    sprite->setB2Body(body);
    sprite->setPTMRatio(kRatio);

    sprite->setPosition(64, 96);
    EXPECT_FLOAT_EQ(body->GetPosition().x, 2);
    EXPECT_FLOAT_EQ(body->GetPosition().y, 3);
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 64);

    // Sprites turn clockwise in degrees and bodies counter-clockwise in radians, so 90 becomes -pi
    // / 2.
    sprite->setRotation(90);
    EXPECT_NEAR(body->GetAngle(), -std::numbers::pi_v<float> / 2, 1e-6f);
    EXPECT_FLOAT_EQ(body->GetPosition().x, 2);  // turning keeps the place
    // Box2D sets place and angle together, so changing one coordinate must pass on the other
    // coordinate and the angle unchanged: x becomes 32 / 32 = 1 while y stays 3.
    sprite->setPositionX(32);
    EXPECT_NEAR(body->GetAngle(), -std::numbers::pi_v<float> / 2, 1e-6f);  // moving keeps the turn
    EXPECT_FLOAT_EQ(body->GetPosition().x, 1);
    EXPECT_FLOAT_EQ(body->GetPosition().y, 3);
}

// The body is the authority when binding and when the ratio changes: its 2 m show as 20 points at
// ratio 10 and as 64 at ratio 32, and the body itself stays put.
TEST_F(PhysicsSpriteTest, BindingTakesTheBodysPlaceAtTheSpritesRatio) {
    b2Body* body = addBox(*world, b2_dynamicBody, {2, 3}, 0.5f, 0.5f, 0);
    body->SetTransform({2, 3}, std::numbers::pi_v<float>);
    PhysicsSprite* sprite = PhysicsSprite::create();
    sprite->setPTMRatio(10);
    sprite->setB2Body(body);
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 20);
    EXPECT_NEAR(sprite->getRotation(), -180, 1e-4f);
    sprite->setPTMRatio(kRatio);
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 64);
    EXPECT_FLOAT_EQ(sprite->getPositionY(), 96);
    EXPECT_FLOAT_EQ(body->GetMass(), 1);  // bound: the classic rule holds at once
}

TEST_F(PhysicsSpriteTest, ADestroyedBodyOrWorldLeavesTheSpriteUnbound) {
    b2Body* body = addBox(*world, b2_dynamicBody, {1, 1}, 0.5f, 0.5f, 0);
    RefPtr<PhysicsSprite> sprite = PhysicsSprite::create();
    sprite->setB2Body(body);
    // From here on the body pointer dangles, so only the sprite may be asked. It must have dropped
    // its own pointer, or the next setPosition would write to freed memory.
    world->DestroyBody(body);
    EXPECT_EQ(sprite->getB2Body(), nullptr);
    sprite->setPosition(10, 10);  // a plain node again
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 10);

    RefPtr<PhysicsSprite> other = PhysicsSprite::create();
    other->setB2Body(addBox(*world, b2_dynamicBody, {1, 1}, 0.5f, 0.5f, 0));
    // The world frees its bodies along with itself, without a DestroyBody call for each, so the
    // sprite has to be unbound on this path too.
    world.reset();
    EXPECT_EQ(other->getB2Body(), nullptr);
    other->setRotation(45);
    EXPECT_FLOAT_EQ(other->getRotation(), 45);
}

TEST_F(PhysicsSpriteTest, AFreedSpriteIsNoLongerSynced) {
    b2Body* body = addBox(*world, b2_dynamicBody, {1, 5}, 0.5f, 0.5f, 0);
    {
        RefPtr<PhysicsSprite> sprite = PhysicsSprite::create();
        sprite->setB2Body(body);
        EXPECT_EQ(PhysicsSprite::spriteForBody(body), sprite.get());
        // Without this the pool would still hold a reference, the sprite would outlive the block,
        // and the test would prove nothing about a freed one.
        Director::getInstance()->reset();  // drains the pool: the handle holds the last reference
    }
    EXPECT_EQ(PhysicsSprite::spriteForBody(body), nullptr);
    step(2);  // must not reach the freed sprite
    // The body keeps the mass it got at binding, so it goes on falling after its sprite is gone.
    EXPECT_LT(body->GetPosition().y, 5);
}

}  // namespace
