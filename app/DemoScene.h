#pragma once
// The scene the executable shows until the pet room is in the game: a few sprites of the asset pack
// moving with the engine's actions; a tap drops a spinning star where the finger is.

#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"

#include <string>

class DemoLayer : public engine::Layer {
public:
    static engine::Scene* scene();
    static DemoLayer* create();
    bool init() override;
    std::string className() const override { return "DemoLayer"; }

    void ccTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void keyBackClicked() override;
};

/// "demo" while this scene runs, else "".
std::string demoSceneName();
