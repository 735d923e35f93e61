#pragma once
// What a script can ask about the running scene: which nodes a player can see.

#include <functional>

namespace engine {
class Node;
}

namespace engine::automation {

/// Visible: the node and all its ancestors are visible and its own opacity is above 0.
bool isShown(const Node* node);

/// Calls visit for every shown node of the tree under root, in drawing order. Children of a hidden
/// node are skipped; children of a transparent node are still visited.
void forEachShownNode(const Node* root, const std::function<void(const Node&)>& visit);

}  // namespace engine::automation
