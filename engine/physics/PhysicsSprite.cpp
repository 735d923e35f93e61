/*
 * Ties a sprite's node transform to a Box2D body, with one map shared by all sprites to find the
 * sprite from the body. Setters write the node and then the body; syncFromBody goes the other way.
 * setB2Body keeps the map and body_ in agreement, so the map holds no sprite that has let go of
 * its body.
 */
#include "engine/physics/PhysicsSprite.h"

#include "engine/physics/ClassicMass.h"

#include <box2d/box2d.h>

#include <numbers>
#include <unordered_map>

namespace engine {

namespace {

constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;

/// Which sprite follows which body. One sprite a body: binding a second one takes it over.
std::unordered_map<const b2Body*, PhysicsSprite*>& bindings() {
    static std::unordered_map<const b2Body*, PhysicsSprite*> map;
    return map;
}

}  // namespace

PhysicsSprite* PhysicsSprite::create() { return createObject<PhysicsSprite>(); }
PhysicsSprite* PhysicsSprite::create(const std::string& file) { return createObject<PhysicsSprite>(file); }
PhysicsSprite* PhysicsSprite::create(const std::string& file, Rect rect) {
    return createObject<PhysicsSprite>(file, rect);
}
PhysicsSprite* PhysicsSprite::createWithTexture(Texture* texture) { return createObject<PhysicsSprite>(texture); }

PhysicsSprite::~PhysicsSprite() { setB2Body(nullptr); }

PhysicsSprite* PhysicsSprite::spriteForBody(const b2Body* body) {
    auto it = bindings().find(body);
    return it == bindings().end() ? nullptr : it->second;
}

void PhysicsSprite::setB2Body(b2Body* body) {
    if (body_ == body) return;
    if (body_) {
        auto it = bindings().find(body_);
        // The entry goes only if it still names this sprite, so a binding that another sprite has
        // taken over stays.
        if (it != bindings().end() && it->second == this) bindings().erase(it);
    }
    body_ = body;
    if (!body_) return;
    PhysicsSprite*& holder = bindings()[body_];
    // A new key starts with a null holder. The former sprite's body_ is cleared directly, because
    // its setB2Body(nullptr) would erase the map entry that holder refers to.
    if (holder && holder != this) holder->body_ = nullptr;
    holder = this;
    physics::ensureClassicMass(body_);
    syncFromBody();
}

void PhysicsSprite::setPTMRatio(float ratio) {
    // Position setters divide by the ratio, so zero or less is ignored and the old ratio stays.
    if (ratio <= 0) return;
    ptmRatio_ = ratio;
    syncFromBody();
}

void PhysicsSprite::syncFromBody() {
    if (!body_) return;
    b2Vec2 p = body_->GetPosition();
    // Calls Node's versions because the overrides here would write the transform straight back to
    // the body. At ratio 32 a body at (2, 3) puts the node at (64, 96).
    Node::setPosition(Vec2(p.x * ptmRatio_, p.y * ptmRatio_));
    Node::setRotation(-body_->GetAngle() * kDegreesPerRadian);
}

void PhysicsSprite::setPosition(Vec2 position) {
    Node::setPosition(position);
    if (body_) body_->SetTransform(b2Vec2(position.x / ptmRatio_, position.y / ptmRatio_), body_->GetAngle());
}

void PhysicsSprite::setRotation(float degrees) {
    Node::setRotation(degrees);
    if (body_) body_->SetTransform(body_->GetPosition(), -degrees / kDegreesPerRadian);
}

void PhysicsSprite::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    syncFromBody();
    Sprite::visit(renderer, parentToWorld);
}

}  // namespace engine
