#include "engine/physics/ClassicMass.h"

#include <box2d/box2d.h>

namespace engine::physics {

void ensureClassicMass(b2Body* body) {
    if (!body || body->GetType() != b2_dynamicBody || body->GetMass() > 0) return;
    // Inside a step (a contact callback) the mass cannot change; PhysicsWorld::Step catches up.
    if (body->GetWorld()->IsLocked()) return;
    b2MassData mass;
    mass.mass = 1;
    mass.center.SetZero();
    mass.I = 0;
    body->SetMassData(&mass);
}

}  // namespace engine::physics
