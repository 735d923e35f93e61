#pragma once
// A sprite bound to a rigid body: the sprite's position is the body's origin times the
// points-per-metre ratio, its rotation is the body's angle turned into clockwise degrees
// (rotation = -angle in degrees). Setting the sprite's position or rotation (also through actions)
// sets the body's transform.
//
// Keeping reads current: Node's getters read the node, so the node is kept in step with the body.
// PhysicsWorld::Step syncs every sprite bound to one of its bodies right after the step, and a
// sprite syncs itself again before it is drawn. After moving a body directly (SetTransform) call
// syncFromBody() if the sprite is read before the next step.
//
// Binding a body applies the classic mass rule (ensureClassicMass). A sprite never owns its body;
// destroy bound bodies through PhysicsWorld::DestroyBody (or unbind first with setB2Body(nullptr)),
// which unbinds the sprite so it never reaches a destroyed body.

#include "engine/nodes/Sprite.h"
#include "engine/render/Texture.h"

class b2Body;

namespace engine {

class PhysicsSprite : public Sprite {
public:
    /// The ratio a new sprite starts with.
    static constexpr float kDefaultPTMRatio = 32;

    static PhysicsSprite* create();
    /// nullptr (and one log line) when the image cannot be loaded.
    static PhysicsSprite* create(const std::string& file);
    static PhysicsSprite* create(const std::string& file, Rect rect);
    static PhysicsSprite* createWithTexture(Texture* texture);

    std::string className() const override { return "PhysicsSprite"; }

    /// Binds the body (nullptr unbinds) and takes its position and angle at once.
    void setB2Body(b2Body* body);
    b2Body* getB2Body() const { return body_; }
    /// Points per metre; the sprite takes the body's place again at the new scale.
    void setPTMRatio(float ratio);
    float getPTMRatio() const { return ptmRatio_; }

    /// Moves the body's origin to the point (in points); rotation kept.
    void setPosition(Vec2 position) override;
    using Node::setPosition;
    /// Turns the body to -degrees (the node's clockwise degrees); position kept.
    void setRotation(float degrees) override;

    /// Takes the body's current position and angle into the node.
    void syncFromBody();

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

    /// The sprite bound to the body, or nullptr.
    static PhysicsSprite* spriteForBody(const b2Body* body);

protected:
    template <class T, class... Args>
    friend T* createObject(Args&&... args);
    PhysicsSprite() = default;
    ~PhysicsSprite() override;

private:
    b2Body* body_ = nullptr;
    float ptmRatio_ = kDefaultPTMRatio;
};

}  // namespace engine
