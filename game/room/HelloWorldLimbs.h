#pragma once
// The swing of the pet's hands and feet.

namespace engine {
class Node;
}

namespace petLimbs {

/// Stops what the node runs, then rotates it forever: to `degrees` in `seconds`, back to -`degrees`
/// in `seconds`. Nothing for a missing node.
void swingForever(engine::Node* node, float degrees, float seconds);

}  // namespace petLimbs
