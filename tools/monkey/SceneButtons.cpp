#include "SceneButtons.h"

#include "MonkeyEvents.h"

#include "engine/automation/DesignSpace.h"
#include "engine/automation/SceneQuery.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/nodes/Sprite.h"
#include "game/stage/kavro_stage.h"

namespace monkey {

namespace {

bool inMotion(const engine::Node* node) {
    for (; node; node = node->getParent())
        if (node->numberOfRunningActions() > 0) return true;
    return false;
}

/// The box a stage tests touches against: the sprite's box moved by its parent's and
/// grandparent's positions (the stage's own rule for its button sprites).
engine::Rect stageHitBox(const engine::Sprite& button) {
    engine::Rect box = button.boundingBox();
    if (const engine::Node* parent = button.getParent()) {
        box.origin += parent->getPosition();
        if (const engine::Node* grandparent = parent->getParent()) box.origin += grandparent->getPosition();
    }
    return box;
}

/// The sprites a stage (the room, a mini-game) lists as its buttons, as the player sees them: the
/// ones shown, while no popup covers the stage.
void addStageButtons(const engine::Node& node, std::vector<SceneButton>& buttons) {
    auto* stage = dynamic_cast<kavro_stage*>(const_cast<engine::Node*>(&node));
    if (!stage || stage->popupShown) return;
    for (const auto& button : stage->overlayMode ? stage->overlayButtons : stage->gameButtons) {
        if (!button || !button->getParent() || !engine::automation::isShown(button.get())) continue;
        const engine::Rect box = stageHitBox(*button);
        if (box.size.width <= 0 || box.size.height <= 0) continue;
        const engine::Vec2 centre(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
        SceneButton found{centre, inMotion(button.get()), "sprite " + button->imagePath(), true};
        // A button faded below full opacity is the stage's way of switching it off.
        found.reachable = button->getOpacity() <= 252 || stage->getSprite(centre) == button.get();
        buttons.push_back(found);
    }
}

}  // namespace

bool onScreen(engine::Vec2 point) {
    return point.x >= 0 && point.x <= kScreenWidth && point.y >= 0 && point.y <= kScreenHeight;
}

std::vector<SceneButton> sceneButtons(const engine::Node* scene) {
    std::vector<SceneButton> buttons;
    const engine::DesignSpace space = engine::automation::designSpace();
    engine::automation::forEachShownNode(scene, [&](const engine::Node& node) {
        addStageButtons(node, buttons);
        const auto* item = dynamic_cast<const engine::MenuItem*>(&node);
        if (!item || !item->isEnabled()) return;
        const auto* menu = dynamic_cast<const engine::Menu*>(item->getParent());
        if (!menu || !menu->isEnabled()) return;
        const engine::Size size = item->getContentSize();
        if (size.width <= 0 || size.height <= 0) return;
        const engine::Vec2 centre =
            space.toDesign(item->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
        buttons.push_back({centre, inMotion(item), item->className() + " tag " + std::to_string(item->getTag()), true});
    });
    return buttons;
}

std::vector<engine::Vec2> pressableCentres(const std::vector<SceneButton>& buttons) {
    std::vector<engine::Vec2> centres;
    for (const SceneButton& button : buttons)
        if (onScreen(button.centre)) centres.push_back(button.centre);
    return centres;
}

}  // namespace monkey
