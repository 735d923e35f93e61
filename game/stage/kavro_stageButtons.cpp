// The button model: the hit test over the active button list and the press animation.

#include "game/stage/kavro_stage.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"

namespace {

/// Only fully opaque buttons take hits; 252 and below mark dimmed or used ones.
constexpr std::uint8_t kHittableOpacity = 252;
/// Buttons tagged above this animate only when marked with this opacity.
constexpr int kQuietTagLimit = 9999;
constexpr std::uint8_t kAnimatedMarkOpacity = 254;
constexpr float kPressSeconds = 0.15f;
constexpr float kPressedScale = 1.08f;

/// The button's box in the coordinates of its grandparent's parent: its parent's and grandparent's
/// positions are added, their scales are not.
engine::Rect hitBox(const engine::Sprite& button) {
    engine::Rect box = button.boundingBox();
    if (engine::Node* parent = button.getParent()) {
        box.origin += parent->getPosition();
        if (engine::Node* grandparent = parent->getParent()) box.origin += grandparent->getPosition();
    }
    return box;
}

}  // namespace

engine::Sprite* kavro_stage::getSprite(engine::Vec2 point) {
    if (popupShown) return nullptr;
    const SpriteList& buttons = overlayMode ? overlayButtons : gameButtons;
    int bestZ = -1;
    engine::Sprite* result = nullptr;
    for (const auto& button : buttons) {
        // A button taken off the screen cannot be touched, even while it is still listed.
        if (!button || !button->getParent()) continue;
        if (!hitBox(*button).containsPoint(point)) continue;
        if (button->getOpacity() <= kHittableOpacity || !button->isVisible()) continue;
        if (button->getZOrder() > bestZ) {
            bestZ = button->getZOrder();
            result = button.get();
        }
    }
    return result;
}

engine::Sprite* kavro_stage::checkButton(engine::Vec2 point) {
    touchParticle(point);
    engine::Sprite* b = getSprite(point);
    if (b) {
        if (b != selectedButton.get()) {
            if (selectedButton) buttonGoNormal(selectedButton);
            selectedButton = b;
            buttonGoSelected(b);
        }
    } else if (selectedButton) {
        buttonGoNormal(selectedButton);
        selectedButton = nullptr;
    }
    return b;
}

engine::Sprite* kavro_stage::initButton(engine::Vec2 point) {
    engine::Sprite* b = getSprite(point);
    if (selectedButton) {
        buttonGoNormal(selectedButton);
        selectedButton = nullptr;
    }
    return b;
}

namespace {

/// The press (scale 1.08, one z up) or release (scale 1, one z down) of a button.
void animateButton(engine::Sprite* s, bool pressed, bool animationOff) {
    if (!s) return;
    s->stopActionByTag(kavro_stage::kButtonActionTag);
    if (s->getTag() > kQuietTagLimit && s->getOpacity() != kAnimatedMarkOpacity) return;
    if (animationOff) return;
    engine::Action* scale = engine::ScaleTo::create(kPressSeconds, pressed ? kPressedScale : 1.0f);
    scale->setTag(kavro_stage::kButtonActionTag);
    s->runAction(scale);
    if (engine::Node* parent = s->getParent()) parent->reorderChild(s, s->getZOrder() + (pressed ? 1 : -1));
}

}  // namespace

void kavro_stage::buttonGoSelected(engine::Sprite* sprite) { animateButton(sprite, true, buttonAnimOff); }

void kavro_stage::buttonGoNormal(engine::Sprite* sprite) { animateButton(sprite, false, buttonAnimOff); }
