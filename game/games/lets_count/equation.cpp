/*
 * Builds one falling sum bubble and plays its two endings. startFall runs the move and then a
 * callback that reports the miss to the owning scene. destroyThis cancels the fall, fades the
 * parts and starts two timers, one for the burst and one that takes the bubble out of the scene's
 * list and the node tree. A missed bubble goes through destroyThis too, because the scene's
 * bubbleMissed calls it.
 */
#include "game/games/lets_count/equation.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/label/LabelBMFont.h"
#include "engine/nodes/Sprite.h"
#include "game/games/lets_count/sceneGame_3.h"
#include "game/services/Kavro.h"

namespace {

constexpr const char* kBall = "game_asset/4_ball.png";
constexpr const char* kFont = "fonts/game_4_word.fnt";
constexpr engine::Color3B kInk{37, 47, 63};
constexpr float kFadeSeconds = 0.2f;
// The times fit together: the fade ends at 0.2 s as the burst begins, and a particle moves for at
// most 0.8 s, so the last one is due to finish at 1.0 s, when the bubble is removed.
constexpr float kParticleDelay = 0.2f;
constexpr float kDestroyDelay = 1.0f;

engine::LabelBMFont* numberLabel(engine::Node* parent, const char* text, engine::TextAlignment alignment,
                                 engine::Vec2 anchor, engine::Vec2 position, int z) {
    engine::LabelBMFont* label = engine::LabelBMFont::create(text, kFont, 0, alignment);
    if (!label) return nullptr;
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    label->setColor(kInk);
    parent->addChild(label, z);
    return label;
}

void fadeOut(engine::Node* node) {
    if (node) node->runAction(engine::FadeOut::create(kFadeSeconds));
}

}  // namespace

const char* equation::operationSign(int op) {
    switch (op) {
    case 1: return "+";
    case 2: return "-";
    case 3: return "x";
    case 4: return "/";
    default: return "";
    }
}

equation* equation::create(sceneGame_3* owner, int top, int bottom, int result, int op) {
    return engine::createObject<equation>(owner, top, bottom, result, op);
}

bool equation::init(sceneGame_3* owner, int top, int bottom, int result, int op) {
    if (!engine::Node::init()) return false;
    game = owner;
    solved = false;
    topValue = top;
    bottomValue = bottom;
    answer = result;
    operation = op;

    bubble = engine::Sprite::create(kBall);
    if (bubble) addChild(bubble, 0);
    // Both numbers are anchored by their right edge at x = 15, so 12 over 5 lines up on the units
    // digit.
    topLabel = numberLabel(this, Kavro::eChar("%d", top), engine::TextAlignment::Right, {1, 0.5f}, {15, 12}, 2);
    bottomLabel = numberLabel(this, Kavro::eChar("%d", bottom), engine::TextAlignment::Right, {1, 0.5f}, {15, -12}, 2);
    opLabel = numberLabel(this, operationSign(op), engine::TextAlignment::Center, {0.5f, 0.5f}, {-18, 0}, 4);
    return true;
}

void equation::startFall(float x, float seconds) {
    setPosition(x, kStartY);
    // The callback is last in the sequence, so it runs only when the whole fall has been made.
    // Over 12 s the 447 units from 755 to 308 go by at about 37 units a second.
    runAction(engine::Sequence::create(engine::MoveTo::create(seconds, {x, kBottomY}),
                                       engine::CallFunc::create([this] { callAfterFall(); })));
}

void equation::destroyThis() {
    // The bubble stays in the scene's list for another second; this flag keeps a second Enter from
    // scoring it again.
    solved = true;
    // Drops the pending miss callback together with the move, so a popped bubble cannot land
    // afterwards.
    stopAllActions();
    fadeOut(bubble);
    fadeOut(topLabel);
    fadeOut(bottomLabel);
    fadeOut(opLabel);
    scheduleOnce(
        "timerParticle", [this](float) { timerParticle(); }, kParticleDelay);
    scheduleOnce(
        "timerDestroy", [this](float) { timerDestroy(); }, kDestroyDelay);
}

void equation::timerParticle() {
    const int n = Kavro::randomKavro(10, 30);
    for (int i = 0; i < n; ++i) {
        engine::Sprite* bit = engine::Sprite::create(kBall);
        if (!bit) return;
        bit->setScale(Kavro::randomFloat(0.2f, 0.3f));
        // The bits are children of the bubble and are not removed one by one; they go with it in
        // timerDestroy. A draw of 0 to 90 less 45 sends each up to 45 units either way.
        addChild(bit, 2);
        // One call at a time, y first as the game has always drawn them: the order of two calls inside
        // one argument list differs between compilers.
        const int toY = Kavro::randomKavro(0, 90) - 45;
        const int toX = Kavro::randomKavro(0, 90) - 45;
        const engine::Vec2 to(static_cast<float>(toX), static_cast<float>(toY));
        const float seconds = Kavro::randomFloat(0.4f, 0.8f);
        bit->runAction(engine::Spawn::create(engine::MoveTo::create(seconds, to), engine::FadeOut::create(seconds)));
    }
}

void equation::timerDestroy() {
    engine::RefPtr<equation> keep(this);  // leaving the list and the tree must not end this call
    if (game) game->forgetEquation(this);
    removeFromParent();
}

void equation::callAfterFall() {
    engine::log("call After fall");
    if (game) game->bubbleMissed(this);
}

void equation::timerEnd() {
    if (game) game->timerEnd();
}
