#include "engine/physics/ClassicMass.h"

#include <box2d/box2d.h>

namespace engine::physics {

void ensureClassicMass(b2Body* body) {
    if (!body || body->GetType() != b2_dynamicBody || body->GetMass() > 0) return;
    b2MassData mass;
    mass.mass = 1;
    mass.center.SetZero();
    mass.I = 0;
    body->SetMassData(&mass);
}

}  // namespace engine::physics
