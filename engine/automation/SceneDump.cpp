/*
 * Turns a node tree into JSON by recursion: dumpNode() writes one node's own values, then appends
 * its children's objects in the order the node holds them. Hidden and transparent nodes are
 * written too, with "visible" and "opacity" telling them apart. Nothing in the tree is changed.
 */
#include "engine/automation/SceneDump.h"

#include "engine/automation/DesignSpace.h"
#include "engine/nodes/LabelProtocol.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

namespace engine::automation {

namespace {

// Replaces the false flip values that dumpNode() writes for each node, so it must run after them.
// The rect is written as x, y, width, height.
void addSpriteFields(const Sprite& sprite, nlohmann::json& out) {
    const Rect rect = sprite.textureRect();
    out["image"] = sprite.imagePath();
    out["rect"] = {rect.origin.x, rect.origin.y, rect.size.width, rect.size.height};
    out["flipX"] = sprite.isFlipX();
    out["flipY"] = sprite.isFlipY();
}

}  // namespace

nlohmann::json dumpNode(const Node& node) {
    const Color3B color = node.getColor();
    // The place of the anchor point on screen, in design units. It differs from "x" and "y", which
    // are the node's position as set, without its ancestors' transforms.
    const Vec2 world = designSpace().toDesign(node.convertToWorldSpace(node.getAnchorPointInPoints()));
    nlohmann::json out = {
        {"class", node.className()},
        {"tag", node.getTag()},
        {"z", node.getZOrder()},
        {"x", node.getPositionX()},
        {"y", node.getPositionY()},
        {"scaleX", node.getScaleX()},
        {"scaleY", node.getScaleY()},
        {"rotation", node.getRotation()},
        {"anchorX", node.getAnchorPoint().x},
        {"anchorY", node.getAnchorPoint().y},
        {"width", node.getContentSize().width},
        {"height", node.getContentSize().height},
        {"visible", node.isVisible()},
        {"opacity", node.getOpacity()},
        {"color", {color.r, color.g, color.b}},
        {"flipX", false},
        {"flipY", false},
        {"actions", node.numberOfRunningActions()},
        {"world", {world.x, world.y}},
    };
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) addSpriteFields(*sprite, out);
    if (const auto* label = dynamic_cast<const LabelProtocol*>(&node)) {
        out["text"] = label->getString();
        out["font"] = label->getFontName();
    }
    // Created as an array, so a node without children gets [] and not null.
    nlohmann::json children = nlohmann::json::array();
    for (const Node* child : node.getChildren()) children.push_back(dumpNode(*child));
    out["children"] = std::move(children);
    return out;
}

nlohmann::json dumpScene(const Node& root, const std::string& sceneName, unsigned long frame) {
    return {{"scene", sceneName}, {"frame", frame}, {"root", dumpNode(root)}};
}

}  // namespace engine::automation
