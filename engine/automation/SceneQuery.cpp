/*
 * Walks the node tree to tell what is visible. Hiding a node hides its whole subtree, while
 * opacity counts for the node alone.
 */
#include "engine/automation/SceneQuery.h"

#include "engine/nodes/Node.h"

namespace engine::automation {

bool isShown(const Node* node) {
    if (!node || node->getOpacity() == 0) return false;
    for (const Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

namespace {

void visitVisible(const Node& node, const std::function<void(const Node&)>& visit) {
    if (!node.isVisible()) return;
    if (node.getOpacity() > 0) visit(node);
    for (const Node* child : node.getChildren()) visitVisible(*child, visit);
}

}  // namespace

void forEachShownNode(const Node* root, const std::function<void(const Node&)>& visit) {
    if (!root) return;
    // visitVisible() only looks downward, so a hidden ancestor above root must be ruled out first.
    for (const Node* n = root->getParent(); n; n = n->getParent()) {
        if (!n->isVisible()) return;
    }
    visitVisible(*root, visit);
}

}  // namespace engine::automation
