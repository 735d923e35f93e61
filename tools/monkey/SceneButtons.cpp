#include "SceneButtons.h"

#include "MonkeyEvents.h"

#include "engine/automation/DesignSpace.h"
#include "engine/automation/SceneQuery.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"

namespace monkey {

namespace {

bool inMotion(const engine::Node* node) {
    for (; node; node = node->getParent())
        if (node->numberOfRunningActions() > 0) return true;
    return false;
}

}  // namespace

bool onScreen(engine::Vec2 point) {
    return point.x >= 0 && point.x <= kScreenWidth && point.y >= 0 && point.y <= kScreenHeight;
}

std::vector<SceneButton> sceneButtons(const engine::Node* scene) {
    std::vector<SceneButton> buttons;
    const engine::DesignSpace space = engine::automation::designSpace();
    engine::automation::forEachShownNode(scene, [&](const engine::Node& node) {
        const auto* item = dynamic_cast<const engine::MenuItem*>(&node);
        if (!item || !item->isEnabled()) return;
        const auto* menu = dynamic_cast<const engine::Menu*>(item->getParent());
        if (!menu || !menu->isEnabled()) return;
        const engine::Size size = item->getContentSize();
        if (size.width <= 0 || size.height <= 0) return;
        const engine::Vec2 centre = space.toDesign(item->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
        buttons.push_back({centre, inMotion(item), item->className() + " tag " + std::to_string(item->getTag())});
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
