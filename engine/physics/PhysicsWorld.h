#pragma once
// A Box2D world that keeps physics sprites in step with their bodies. It is a b2World (create
// bodies, set the contact listener, query it as usual) whose Step and DestroyBody do a little more:
// - Step applies the classic mass rule to every dynamic body, steps, then syncs every sprite bound
//   to one of its bodies, so sprite positions and rotations read current right after a step;
// - DestroyBody unbinds the body's sprite first;
// - destroying the world unbinds all its sprites.
// These hide b2World's own functions: call them through a PhysicsWorld (not a b2World pointer).

#include <box2d/box2d.h>

namespace engine {

class PhysicsWorld : public b2World {
public:
    explicit PhysicsWorld(const b2Vec2& gravity) : b2World(gravity) {}
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Step(float timeStep, int32 velocityIterations, int32 positionIterations);
    void DestroyBody(b2Body* body);

    /// Takes every bound sprite's body transform into its node (what Step does after stepping).
    void syncSprites();
};

}  // namespace engine
