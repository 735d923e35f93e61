// The signs on and around the pet that follow its needs: the hungry bubble with its sound, the red
// face and runny nose of a sick pet, and the dirt of an unwashed one. Each sign is found by its tag,
// made only when missing and removed only when present.

#include "game/room/HelloWorld.h"

#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Animation.h"
#include "engine/render/TextureCache.h"
#include "game/record/RecordSlots.h"
#include "game/record/qwerty.h"
#include "game/services/Kavro.h"

namespace {

constexpr int kTagHungry = 169;
constexpr int kTagRedFace = 157;
constexpr int kTagRunnyNose = 158;
constexpr int kTagDirt = 156;

/// Fades the node out and destroys it afterwards.
void fadeAway(engine::Node* node, float seconds) {
    node->runAction(engine::Sequence::create(engine::FadeTo::create(seconds, 0), engine::RemoveSelf::create(),
                                             nullptr));
}

/// The hungry bubble's two pictures, 0.3 s each, for ever.
engine::Action* hungryAnimation() {
    auto* animation = engine::Animation::create();
    for (const char* file : {"basic/laper1.png", "basic/laper2.png"}) {
        if (engine::Texture* texture = engine::TextureCache::getInstance()->addImage(file))
            animation->addSpriteFrameWithTexture(texture, engine::Rect(0, 0, 129, 145));
    }
    if (animation->getFrames().empty()) return nullptr;
    animation->setDelayPerUnit(0.3f);
    return engine::RepeatForever::create(engine::Animate::create(animation));
}

}  // namespace

void HelloWorld::isHungry() {
    if (!qwerty::sharedQwerty()->pomelinHungry()) {
        if (engine::Node* sign = stage->getChildByTag(kTagHungry)) {
            sign->setTag(-1);  // a sign that is fading out is no longer the sign
            fadeAway(sign, 0.2f);
        }
        return;
    }
    if (!stage->getChildByTag(kTagHungry)) {
        if (engine::Sprite* sign = addSprite("basic/laper1.png", 332, 260, 85)) {
            sign->setTag(kTagHungry);
            if (engine::Action* animation = hungryAnimation()) sign->runAction(animation);
        }
    }
    runAction(engine::Sequence::create(
        engine::DelayTime::create(Kavro::randomFloat(4, 9)),
        engine::CallFuncN::create([this](engine::Node* node) { timerSoundHungry(node); }), nullptr));
}

void HelloWorld::timerSoundHungry(engine::Node*) {
    if (!qwerty::sharedQwerty()->pomelinHungry()) return;
    runAction(engine::Sequence::create(
        engine::DelayTime::create(Kavro::randomFloat(4, 9)),
        engine::CallFuncN::create([this](engine::Node* node) { timerSoundHungry(node); }), nullptr));
    Kavro::playSound("sound/sfxHungry.mp3");
}

void HelloWorld::isSick() {
    if (qwerty::sharedQwerty()->pomelinSick()) {
        if (petFace.getParts().faceNode->getChildByTag(kTagRedFace)) return;
        if (engine::Sprite* redFace = addSpriteTarget(petFace.getParts().faceNode, "basic/redface.png", 0, 0, 1)) {
            redFace->setAnchorPoint(engine::Vec2(0.5f, 0));
            redFace->setTag(kTagRedFace);
        }
        if (engine::Sprite* nose = addSpriteTarget(petFace.getParts().faceNode, "basic/flu.png", 8, 34, 58)) {
            nose->setAnchorPoint(engine::Vec2(0.5f, 1));
            nose->setTag(kTagRunnyNose);
            nose->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::ScaleTo::create(2.0f, 1, 1.3f), engine::ScaleTo::create(0.4f, 1, 0.6f),
                engine::DelayTime::create(4.0f), nullptr)));
        }
        return;
    }
    engine::Node* redFace = petFace.getParts().faceNode->getChildByTag(kTagRedFace);
    if (!redFace) return;
    redFace->setTag(-1);
    fadeAway(redFace, 0.2f);
    if (engine::Node* nose = petFace.getParts().faceNode->getChildByTag(kTagRunnyNose)) {
        nose->setTag(-1);
        nose->stopAllActions();
        fadeAway(nose, 0.4f);
    }
}

void HelloWorld::isDirty() {
    engine::Node* dirt = stage->getChildByTag(kTagDirt);
    if (qwerty::sharedQwerty()->record[recordSlot::dirtClock] < 0) {
        if (dirt) {
            dirt->setTag(-1);
            fadeAway(dirt, 0.4f);
        }
        return;
    }
    if (dirt) return;
    engine::log("isDirty called");
    if (engine::Sprite* sign = addSprite("misc/dirt.png", 229.5f, 340.5f, 80)) sign->setTag(kTagDirt);
}
