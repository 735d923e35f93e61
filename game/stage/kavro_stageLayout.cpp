// The design space: scaling onto the window, sprites and labels at design coordinates, the
// landscape transform, placement by gravity and touch conversion.

#include "game/stage/kavro_stage.h"

#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/label/LabelBMFont.h"
#include "engine/nodes/Sprite.h"

namespace {

/// Window units per point of the advert strip's reference width.
constexpr float kAdvertReferenceWidth = 320;
/// Height of the advert strip in reference units.
constexpr float kAdvertHeight = 40;
constexpr int kAdvertZ = 99999;
constexpr int kStageZ = 10;
// The landscape transform mirrors through the fixed portrait design size.
constexpr float kLandscapeWidth = 480;
constexpr float kLandscapeHeight = 800;

int truncatedZ(float z) { return static_cast<int>(z); }

}  // namespace

void kavro_stage::addStage() {
    if (stageAdded) return;
    stage = engine::Node::create();
    stage->setPosition(0, 0);
    addChild(stage, kStageZ);
    stageAdded = true;
}

void kavro_stage::staScale(float width, float height) {
    addStage();
    designWidth = width;
    designHeight = height;

    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const float u = window.width / kAdvertReferenceWidth;
    stageScaleX = window.width / designWidth;
    stageScaleY = (window.height - kAdvertHeight * u) / designHeight;

    if (engine::Sprite* advert = addSpriteTarget(this, "bg/bg_ads.png", 240, 800, kAdvertZ)) {
        // Scaled as a whole with the stage's height; its lower edge sits on the strip's lower edge,
        // so it covers the strip and none of the design space, whatever the picture's height.
        const float scale = u + stageScaleY;
        advert->setScale(scale);
        advert->setPositionY(window.height - kAdvertHeight * u + advert->getContentSize().height * scale / 2);
        advert->setColor(engine::colors::black);
    }

    stage->setScaleX(stageScaleX);
    stage->setScaleY(stageScaleY);
    installDesignSpace();
}

void kavro_stage::staScale() { staScale(designWidth, designHeight); }

engine::Sprite* kavro_stage::addSprite(const char* file, float x, float y, float z) {
    return addSpriteTarget(stage, file, x, y, z);
}

engine::Sprite* kavro_stage::addSpriteTarget(engine::Node* target, const char* file, float x, float y, float z) {
    if (!file || !target) return nullptr;
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (!sprite) return nullptr;
    if (landscape) {
        sprite->setRotation(90);
        x = kLandscapeWidth - x;
        y = kLandscapeHeight - y;
    }
    sprite->setPosition(x, y);
    target->addChild(sprite, truncatedZ(z));
    return sprite;
}

engine::LabelBMFont* kavro_stage::addBMfontTarget(engine::Node* target, const char* text, const char* font, float x,
                                                  float y, float z, staGravity gravity) {
    if (!target || !font) return nullptr;
    engine::LabelBMFont* label = engine::LabelBMFont::create(text ? text : "", font);
    if (!label) return nullptr;
    if (landscape) {
        label->setRotation(90);
        x = kLandscapeWidth - x;
        y = kLandscapeHeight - y;
    }
    label->setPosition(x, y);
    target->addChild(label, truncatedZ(z));
    label->setAnchorPoint(staLabelAnchor(gravity));
    return label;
}

engine::LabelBMFont* kavro_stage::addBMfont(const char* text, const char* font, float x, float y, float z,
                                            staGravity gravity) {
    return addBMfontTarget(stage, text, font, x, y, z, gravity);
}

engine::Vec2 kavro_stage::staSetPosition(engine::Node* node, float x, float y, staGravity screen,
                                         staGravity nodeGravity) {
    engine::Vec2 point = staScreenAnchor(screen, designWidth, designHeight) + engine::Vec2(x, y);
    if (node) {
        const engine::Size size = node->getContentSize();
        point += staNodeOffset(nodeGravity, size.width, size.height);
        node->setPosition(point);
    }
    return point;
}

engine::Vec2 kavro_stage::staSetPosition(engine::Node* node, float x, float y, staGravity screen) {
    return staSetPosition(node, x, y, screen, staNone);
}

engine::Vec2 kavro_stage::staSetPosition(engine::Node* node, float x, float y) {
    return staSetPosition(node, x, y, staBottomLeft, staNone);
}

engine::Vec2 kavro_stage::staTouchLocation(engine::Touch* touch) const {
    if (!touch) return {};
    const engine::Vec2 window = touch->getLocation();  // already in window points, origin bottom left
    return {window.x / stageScaleX, window.y / stageScaleY};
}

engine::Vec2 kavro_stage::staTouchLocation(const std::vector<engine::Touch*>& touches) const {
    return touches.empty() ? engine::Vec2() : staTouchLocation(touches.front());
}

engine::Vec2 kavro_stage::positionLandscape(engine::Vec2 p) const {
    return {kLandscapeWidth - p.x, kLandscapeHeight - p.y};
}

void kavro_stage::touchParticle(engine::Vec2) {
    ++touchCount;
    if (particlesOff) return;
}

void kavro_stage::destroyAfterCall(engine::Node* node) {
    if (!node) return;
    engine::RefPtr<engine::Node> keep(node);  // the node may be its parent's last reference
    node->removeAllChildren();
    node->removeFromParent();
}
