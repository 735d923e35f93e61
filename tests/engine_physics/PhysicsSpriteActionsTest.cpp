// Physics sprites are also driven like plain sprites: actions move and turn them, and games swap
// their image while they stay bound to their body.
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/physics/PhysicsSprite.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/TestPaths.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

// Binds a sprite to a body without a scene and drives the two through actions and setters alone.
// The world is never stepped, so the body moves only when the sprite or the test moves it.
class PhysicsSpriteActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::getInstance()->reset();
        b2BodyDef def;
        def.type = b2_kinematicBody;
        def.position.Set(2, 3);
        body = world->CreateBody(&def);
        sprite = PhysicsSprite::create();
        sprite->setB2Body(body);
        // Entered by hand because the sprite has no parent; TearDown makes the matching onExit
        // call.
        sprite->onEnter();
    }
    // The sprite leaves and is released while its body still exists; the world, which owns the
    // body, goes after it.
    void TearDown() override {
        sprite->onExit();
        sprite.reset();
        world.reset();
        Director::getInstance()->reset();
    }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) Director::getInstance()->getActionManager()->update(1.0f / 60.0f);
    }

    std::unique_ptr<PhysicsWorld> world = std::make_unique<PhysicsWorld>(b2Vec2(0, -33));
    b2Body* body = nullptr;
    RefPtr<PhysicsSprite> sprite;
};

}  // namespace

// The sprite starts at (2, 3) m, which is (64, 96) points. The outside push adds 32 across and the
// action 70 up, giving (96, 166). The turn of 180 degrees clockwise is -pi for the body.
TEST_F(PhysicsSpriteActionsTest, ActionsCarryTheBodyAlongAndAddToMovesOfTheBodyItself) {
    sprite->runAction(Sequence::create(MoveBy::create(0.25f, Vec2(0, 70)), RotateTo::create(0.25f, 180), nullptr));
    frames(8);
    // Half-way through the move the body is moved from outside by a whole metre to the right.
    body->SetTransform(body->GetPosition() + b2Vec2(1, 0), body->GetAngle());
    // Brings the sprite to the body's new place before the action's next step, which then adds its
    // share to that place.
    sprite->syncFromBody();
    frames(30);
    EXPECT_NEAR(96, sprite->getPositionX(), 1e-3);
    EXPECT_NEAR(166, sprite->getPositionY(), 1e-3);
    EXPECT_NEAR(3, body->GetPosition().x, 1e-5);
    EXPECT_NEAR(166.0f / 32, body->GetPosition().y, 1e-5);
    EXPECT_NEAR(-b2_pi, body->GetAngle(), 1e-5);
}

TEST_F(PhysicsSpriteActionsTest, ANewImageKeepsTheBodyAndItsPlace) {
    const std::string image = testing_support::assetDir() + "/basic/face.png";
    ASSERT_TRUE(sprite->initWithFile(image));
    EXPECT_EQ(body, sprite->getB2Body());
    EXPECT_EQ(Vec2(64, 96), sprite->getPosition());
    sprite->setPositionY(113);
    EXPECT_NEAR(113.0f / 32, body->GetPosition().y, 1e-6);
    // A load that fails must leave the binding as it was, just like one that succeeds.
    EXPECT_FALSE(sprite->initWithFile(image + ".missing"));
    EXPECT_EQ(body, sprite->getB2Body());
}
