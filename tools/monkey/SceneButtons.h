#pragma once
// The buttons a player sees in the running scene, learnt from the scene tree: every menu item that
// is shown and enabled in a shown, enabled menu, and every shown sprite a stage (the room, a
// mini-game) lists as a button, with its centre in design units. New pages and scenes need nothing
// here: their buttons are found the same way.

#include "engine/base/Geometry.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace monkey {

struct SceneButton {
    engine::Vec2 centre;    // design units
    bool moving = false;    // it or an ancestor runs an action (sliding in, fading)
    std::string label;      // what it is, for reports
    bool reachable = true;  // a touch at its centre reaches it
};

std::vector<SceneButton> sceneButtons(const engine::Node* scene);

/// The centres of those of buttons that lie on the screen: what the monkey presses.
std::vector<engine::Vec2> pressableCentres(const std::vector<SceneButton>& buttons);

bool onScreen(engine::Vec2 point);

}  // namespace monkey
