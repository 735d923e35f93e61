#pragma once
// The older physics library gave a dynamic body whose fixtures have no mass (all of density 0) a
// mass of 1, so that gravity and forces moved it; Box2D 2.4 leaves such a body massless and still.
// ensureClassicMass restores the old rule for one body.
//
// Box2D recomputes a body's mass (dropping this one) whenever a fixture with density is added, a
// fixture is destroyed, or the body's type or fixed-rotation flag changes; PhysicsWorld::Step
// applies the rule to every dynamic body before it steps, so bodies of a PhysicsWorld need nothing
// more. Code that steps a plain b2World must call ensureClassicMass again after such a change.

class b2Body;

namespace engine::physics {

/// A dynamic body with no mass gets mass 1 at its origin and no rotational inertia (so, as before,
/// contacts do not turn it). Bodies with mass, static and kinematic bodies, and nullptr are left alone.
void ensureClassicMass(b2Body* body);

}  // namespace engine::physics
