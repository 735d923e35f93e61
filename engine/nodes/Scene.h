#pragma once
// The root of a tree the director runs. A scene fills the window: its content size is the window
// size and its position is its bottom-left corner (it ignores the anchor, which sits at its centre).

#include "engine/nodes/DesignSpace.h"
#include "engine/nodes/Node.h"

namespace engine {

class Scene : public Node {
public:
    Scene() = default;
    static Scene* create();
    bool init() override;
    std::string className() const override { return "Scene"; }

    /// A scene that shows other scenes and runs their enter and exit hooks itself (a transition).
    /// The director then leaves the outgoing scene's exit to it when it starts, and does not enter
    /// the incoming scene when the transition hands over to it.
    virtual bool isTransition() const { return false; }

    /// The units the scene's content is laid out in (the window's points unless set).
    virtual DesignSpace getDesignSpace() const { return designSpace_; }
    void setDesignSpace(DesignSpace space) { designSpace_ = space; }

private:
    DesignSpace designSpace_;
};

}  // namespace engine
