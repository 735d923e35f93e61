/*
 * Looks at the running game after an event and describes the first broken rule, or returns
 * nothing. check() goes from the running scene to the saved values, the buttons and the node
 * count, stopping at the first failure. Only the node check keeps state between calls: the peak,
 * and a first count for each scene, against which later counts are measured.
 */
#include "Invariants.h"

#include "SceneButtons.h"

#include "GameApplication.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "game/record/RecordSlots.h"
#include "game/record/qwerty.h"

#include <cstdio>

namespace monkey {

namespace {

std::string pointText(engine::Vec2 point) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%.1f, %.1f)", point.x, point.y);
    return buffer;
}

/// The running scene as a key: its script name, or for a scene scripts cannot name the class of
/// its first layer.
std::string sceneKey(const engine::Scene& scene) {
    // Scenes with neither a script name nor a child share the empty key.
    std::string key = runningSceneName();
    if (key.empty() && !scene.getChildren().empty()) key = scene.getChildren().front()->className();
    return key;
}

}  // namespace

// The scene test must stay first, because checkLiveNodes dereferences the running scene.
std::optional<std::string> Invariants::check() {
    if (!engine::Director::getInstance()->getRunningScene()) return "no scene is running";
    if (auto broken = checkRecord()) return broken;
    if (auto broken = checkButtons()) return broken;
    return checkLiveNodes();
}

std::optional<std::string> Invariants::checkRecord() const {
    const std::pair<int, const char*> needs[] = {{recordSlot::needFood, "food"},
                                                 {recordSlot::needEnergy, "energy"},
                                                 {recordSlot::needHealth, "health"},
                                                 {recordSlot::needFun, "fun"}};
    for (const auto& [slot, name] : needs) {
        const int value = qwerty::dataGet(slot);
        // Both ends are allowed: 0 and 100 pass, -1 and 101 are reported.
        if (value < 0 || value > 100)
            return std::string("the need ").append(name).append(" is ").append(std::to_string(value));
    }
    if (const int coins = qwerty::dataGet(recordSlot::coins); coins < 0)
        return "the coins are " + std::to_string(coins);
    const int room = qwerty::dataGet(recordSlot::currentRoom);
    // The five rooms have the numbers 43 to 47, both included.
    if (room < 43 || room > 47) return "the current room is " + std::to_string(room);
    return std::nullopt;
}

std::optional<std::string> Invariants::checkButtons() const {
    // A button that rests with its centre off the screen is drawn but cannot be pressed.
    for (const SceneButton& button : sceneButtons(engine::Director::getInstance()->getRunningScene())) {
        // A button still in motion has no resting place to judge yet.
        if (button.moving) continue;
        // Tested before reachable, so that a button off the screen gets the more exact message.
        if (!onScreen(button.centre))
            return "the button " + button.label + " is shown at " + pointText(button.centre) + ", off the screen";
        if (!button.reachable)
            return "the button " + button.label + " is shown at " + pointText(button.centre) +
                   " but a touch there misses it";
    }
    return std::nullopt;
}

std::optional<std::string> Invariants::checkLiveNodes() {
    const long live = engine::Node::liveCount();
    // Updated before the limit is tested, so a count that fails is included in the peak.
    if (live > peak_) peak_ = live;
    const std::string key = sceneKey(*engine::Director::getInstance()->getRunningScene());
    // emplace leaves an existing entry alone, so this is the current count on the first visit and
    // the stored one afterwards.
    const long first = firstLiveNodes_.emplace(key, live).first->second;
    // A scene first seen with 200 nodes may hold up to 200 * 3 + 3000 = 3600; 3601 is reported.
    // The slack keeps small scenes from failing over a few extra nodes.
    if (live > first * kLiveNodeFactor + kLiveNodeSlack)
        return std::to_string(live) + " live nodes in " + key + ", first seen with " + std::to_string(first);
    return std::nullopt;
}

}  // namespace monkey
