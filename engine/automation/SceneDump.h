#pragma once
// The scene tree as JSON, as the automation "dump" command writes it:
// {"scene": NAME, "frame": N, "root": NODE}, every NODE with its class, geometry, appearance,
// running actions and children in drawing order, plus the image of sprites and the text of labels.

#include <nlohmann/json.hpp>

#include <string>

namespace engine {
class Node;
}

namespace engine::automation {

nlohmann::json dumpNode(const Node& node);
nlohmann::json dumpScene(const Node& root, const std::string& sceneName, unsigned long frame);

}  // namespace engine::automation
