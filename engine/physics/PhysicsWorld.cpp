/*
 * Surrounds b2World's stepping and destruction with the upkeep of bound sprites, found body by
 * body through PhysicsSprite::spriteForBody. Masses are settled before the step and node
 * transforms after it. Sprites are unbound while their bodies still exist.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/ClassicMass.h"
#include "engine/physics/PhysicsSprite.h"

namespace engine {

PhysicsWorld::~PhysicsWorld() {
    // This runs before b2World's own destructor frees the bodies, so the list can still be walked.
    for (b2Body* body = GetBodyList(); body; body = body->GetNext())
        if (PhysicsSprite* sprite = PhysicsSprite::spriteForBody(body)) sprite->setB2Body(nullptr);
}

void PhysicsWorld::Step(float timeStep, int32 velocityIterations, int32 positionIterations) {
    // Must come before the step, since ensureClassicMass does nothing while the world is locked.
    for (b2Body* body = GetBodyList(); body; body = body->GetNext()) physics::ensureClassicMass(body);
    b2World::Step(timeStep, velocityIterations, positionIterations);
    syncSprites();
}

void PhysicsWorld::DestroyBody(b2Body* body) {
    if (!body) return;
    if (PhysicsSprite* sprite = PhysicsSprite::spriteForBody(body)) sprite->setB2Body(nullptr);
    b2World::DestroyBody(body);
}

void PhysicsWorld::syncSprites() {
    for (b2Body* body = GetBodyList(); body; body = body->GetNext())
        if (PhysicsSprite* sprite = PhysicsSprite::spriteForBody(body)) sprite->syncFromBody();
}

}  // namespace engine
