// The physics world of the stage and sprites on dynamic box bodies.

#include "game/stage/kavro_stage.h"

#include "engine/base/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/stage/kavroPhysic.h"

namespace {
constexpr float kGravityY = -33;  // m/s^2, downwards
constexpr int kPhysicsSpriteZ = 50;
}  // namespace

void kavro_stage::initPhysics() {
    // The assignment below destroys any earlier world together with its bodies, so the pointer
    // into it is dropped first.
    groundBody = nullptr;
    world = std::make_unique<engine::PhysicsWorld>(b2Vec2(0, kGravityY));
    world->SetContactListener(this);
    world->SetAllowSleeping(true);
    world->SetContinuousPhysics(true);

    b2BodyDef ground;
    ground.type = b2_staticBody;
    ground.position.Set(0, 0);
    ground.angle = 0;
    ground.awake = true;
    ground.allowSleep = true;
    ground.gravityScale = 1;
    groundBody = world->CreateBody(&ground);
}

// Takes the position p and the full box size s in points. Returns null if the sprite, the game
// screen or the world is lacking; these checks precede addChild, so a failed call leaves nothing
// on the screen.
kavroPhysic* kavro_stage::addNewSpriteAtPosition(const char* file, engine::Vec2 p, engine::Size s) {
    kavroPhysic* sprite = kavroPhysic::create(file);
    if (!sprite) return nullptr;
    if (!gameScreen) {
        engine::log("game screen NULL");
        return nullptr;
    }
    if (!world) {
        engine::log("physics world NULL");
        return nullptr;
    }
    gameScreen->addChild(sprite, kPhysicsSpriteZ);

    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(p.x / kPointsPerMetre, p.y / kPointsPerMetre);
    def.angle = 0;
    def.linearVelocity.SetZero();
    def.angularVelocity = 0;
    def.linearDamping = 0;
    def.angularDamping = 0;
    def.gravityScale = 1;
    def.awake = true;
    def.allowSleep = true;
    def.fixedRotation = false;
    def.bullet = false;
    def.enabled = true;
    // The world copies the definition and owns the body; the sprite is only given a pointer to it.
    b2Body* body = world->CreateBody(&def);

    b2PolygonShape box;
    // Box2D wants half extents in metres, hence the extra division by 2: a width of 2 *
    // kPointsPerMetre gives a half width of 1.
    box.SetAsBox(s.width / kPointsPerMetre / 2, s.height / kPointsPerMetre / 2);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.friction = 0.2f;
    fixture.restitution = 0;
    fixture.density = 0;  // massless: the classic mass rule makes it fall
    fixture.isSensor = false;
    fixture.filter.categoryBits = 1;
    fixture.filter.maskBits = 0xFFFF;
    fixture.filter.groupIndex = 0;
    // Box2D clones the shape here, so the local box may go out of scope afterwards.
    body->CreateFixture(&fixture);

    sprite->setB2Body(body);
    sprite->setPTMRatio(kPointsPerMetre);
    sprite->setPosition(p);
    return sprite;
}

// initPhysics registers the stage as the contact listener, so the world calls these four hooks
// while stepping; here they do nothing.
void kavro_stage::BeginContact(b2Contact*) {}
void kavro_stage::EndContact(b2Contact*) {}
void kavro_stage::PreSolve(b2Contact*, const b2Manifold*) {}
void kavro_stage::PostSolve(b2Contact*, const b2ContactImpulse*) {}
