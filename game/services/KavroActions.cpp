// Kavro's stock actions and input switches.

#include "game/services/Kavro.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Layer.h"

// Starts a looping or a one-off action on a node, or switches on a layer's input, and does nothing
// when the pointer is null.
void Kavro::bounceSprite(engine::Node* sprite) {
    if (!sprite) return;
    // One round lasts 0.9 seconds: up to 1.2, then back to 1.0. ScaleTo targets are absolute, so a
    // sprite scaled otherwise also settles at 1.0.
    auto* grow = engine::EaseOut::create(engine::ScaleTo::create(0.3f, 1.2f), 2.0f);
    auto* settle = engine::EaseIn::create(engine::ScaleTo::create(0.6f, 1.0f), 2.0f);
    sprite->runAction(engine::RepeatForever::create(engine::Sequence::create(grow, settle, nullptr)));
}

void Kavro::actionFadeIn(engine::Node* node, float seconds) {
    if (!node) return;
    // Zeroed first because FadeTo starts from the node's current opacity.
    node->setOpacity(0);
    node->runAction(engine::FadeTo::create(seconds, 255));
}

void Kavro::setIsTouchEnabled(engine::Layer* layer) {
    if (layer) layer->setTouchEnabled(true);
}

void Kavro::setIsKeypadEnabled(engine::Layer* layer) {
    if (layer) layer->setKeypadEnabled(true);
}
