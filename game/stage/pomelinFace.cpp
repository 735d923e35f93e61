// The figure's face: blinking, eye and mouth states, looking around and the random expression.
#include "game/stage/pomelin.h"

#include "engine/actions/Actions.h"
#include "game/record/qwerty.h"
#include "game/services/Kavro.h"
#include "game/stage/FacePictures.h"

#include <string>

using engine::CallFunc;
using engine::ScaleTo;
using engine::Sequence;
using engine::Sprite;
using engine::Vec2;

namespace {

// Key shared by makeExpression, which schedules the return to the normal face, and
// scheduleFuncChangeEyes, which removes it.
constexpr const char* kExpressionReset = "scheduleFuncChangeEyes";
constexpr float kSquashedY = 0.2f;

/// The picture both eyes show in a closed-eye state (the figure has 2, 4, 5 and 7), or nullptr.
const char* bothEyesPicture(int state) {
    const bool bothEyes = state == 2 || state == 4 || state == 5 || state == 7;
    return bothEyes ? facePictures::specialEye(state) : nullptr;
}

struct EyeLook {
    Vec2 left, right;
    float scale;
};

// A look to the side shifts both eyes by 6 from rest: direction 1 turns x -29 and 29 into -35 and
// 23. An unknown direction looks ahead.
EyeLook lookFor(int direction) {
    switch (direction) {
    case 1: return {{-35, 24}, {23, 24}, 1.0f};   // left
    case 2: return {{-23, 24}, {35, 24}, 1.0f};   // right
    case 3: return {{-29, 34}, {29, 34}, 0.9f};   // up
    case 4: return {{-29, 18}, {29, 18}, 0.9f};   // down
    case 5: return {{-23, 30}, {35, 30}, 0.9f};   // up-right
    default: return {{-29, 24}, {29, 24}, 1.0f};  // ahead
    }
}

// Must match the default row of lookFor, or a reset and a look ahead would put the eyes in
// different places.
constexpr Vec2 kEyeLeftRest{-29, 24};
constexpr Vec2 kEyeRightRest{29, 24};

using facePictures::showPicture;

}  // namespace

// Bases are 0 and 1, eyes 2 and 3, with the right one odd; funcSetEye relies on that parity to
// decide which sprites to mirror. The result may be null, so callers check it.
Sprite* pomelin::eyeSprite(int i) const {
    switch (i) {
    case 0: return eyeBaseLeft.get();
    case 1: return eyeBaseRight.get();
    case 2: return eyeLeft.get();
    default: return eyeRight.get();
    }
}

// Only replaces the references and adds new sprites; funcChangeEyes takes the old ones out of
// their parent first, or both pairs would stay under head. The bottom anchor makes a squash close
// towards the lower edge.
void pomelin::addWornEyes() {
    eyeLeft = qwerty::getEyes();
    eyeRight = qwerty::getEyes();
    const Vec2 rest[] = {kEyeLeftRest, kEyeRightRest};
    Sprite* eyes[] = {eyeLeft.get(), eyeRight.get()};
    for (int i = 0; i < 2; ++i) {
        if (!eyes[i]) continue;
        eyes[i]->setPosition(rest[i]);
        eyes[i]->setAnchorPoint({0.5f, 0});
        eyes[i]->setFlipX(i == 1);
        head->addChild(eyes[i], 59);
    }
}

void pomelin::funcSetEye() {
    for (int i = 0; i < 4; ++i) {
        Sprite* eye = eyeSprite(i);
        if (!eye) continue;
        eye->setAnchorPoint({0.5f, 0});
        eye->setFlipX(i % 2 == 1);
        eye->setScaleY(1);
    }
}

// Squashes only in state 1, yet the chain restarts itself in every state, so blinking resumes when
// the normal eyes return. Each call starts an endless chain; a second outside call would make two
// run side by side.
void pomelin::eyeBlink() {
    if (eyeState == 1) {
        for (int i = 0; i < 4; ++i)
            if (Sprite* eye = eyeSprite(i)) eye->setScaleY(kSquashedY);
    }
    // Hundredths of a second: 650 waits 6.5 s, counted from the reopening 0.018 s after the
    // squash.
    int n = Kavro::randomKavro(400, 900);
    runAction(Sequence::create(engine::DelayTime::create(0.018f), CallFunc::create([this] { timerEyeBlink(); }),
                               engine::DelayTime::create(n / 100.0f), CallFunc::create([this] { eyeBlink(); })));
}

void pomelin::timerEyeBlink() {
    for (int i = 0; i < 4; ++i)
        if (Sprite* eye = eyeSprite(i)) eye->setScaleY(1.0f);
}

// The state is stored before the animation starts because timerFuncChangeEyes reads eyeState when
// the 0.04 s squash ends, so a change made meanwhile decides the picture. With both eyes closing
// it runs twice, once for each eye.
void pomelin::funcChangeEyes(int state) {
    if (state == eyeState) return;
    eyeState = state;
    auto closeEye = [this](Sprite* eye) {
        if (eye)
            eye->runAction(Sequence::create(ScaleTo::create(0.04f, 1, kSquashedY),
                                            CallFunc::create([this] { timerFuncChangeEyes(); })));
    };
    auto closeBase = [](Sprite* base) {
        if (base) base->runAction(ScaleTo::create(0.04f, 1, kSquashedY));
    };
    switch (state) {
    case 1:
        // Normal eyes come back without a closing animation: fresh worn sprites replace the pair,
        // and the bases, which the special pictures hide, are shown again.
        for (Sprite* eye : {eyeLeft.get(), eyeRight.get()})
            if (eye) eye->removeFromParent();
        addWornEyes();
        for (Sprite* base : {eyeBaseLeft.get(), eyeBaseRight.get()}) {
            showPicture(base, facePictures::kEyeBase);
            if (base) base->setVisible(true);
        }
        break;
    case 2:
    case 4:
    case 5:
    case 7:
        closeEye(eyeLeft);
        closeEye(eyeRight);
        closeBase(eyeBaseLeft);
        closeBase(eyeBaseRight);
        break;
    case 3:
        closeEye(eyeRight);
        closeBase(eyeBaseRight);
        break;
    default: break;
    }
    funcSetEye();
}

void pomelin::timerFuncChangeEyes() {
    if (eyeState != 6) {
        showPicture(eyeBaseLeft, facePictures::kEyeBase);
        showPicture(eyeBaseRight, facePictures::kEyeBase);
        if (const char* picture = bothEyesPicture(eyeState)) {
            showPicture(eyeLeft, picture);
            showPicture(eyeRight, picture);
            if (eyeBaseLeft) eyeBaseLeft->setVisible(false);
            if (eyeBaseRight) eyeBaseRight->setVisible(false);
        } else if (eyeState == 3) {
            showPicture(eyeRight, facePictures::specialEye(3));
            if (eyeBaseRight) eyeBaseRight->setVisible(false);
        }
    }
    funcSetEye();
}

// States 1 and 9 squash first and swap in timerFuncChangeMouth; 2, 3, 5, 6 and 8 swap at once and
// grow from 0.2 to full height; 4 and 7 swap without animation. Only the first group leads to a
// change of eyebrows.
void pomelin::funcChangeMouth(int state) {
    if (state == mouthState) return;
    mouthState = state;
    if (!mouth) return;
    switch (state) {
    case 1:
    case 9:
        mouth->runAction(Sequence::create(ScaleTo::create(0.06f, 1, kSquashedY),
                                          CallFunc::create([this] { timerFuncChangeMouth(); })));
        break;
    case 2:
    case 3:
    case 5:
    case 6:
    case 8:
        showPicture(mouth, facePictures::mouthPicture(state));
        mouth->setScaleY(kSquashedY);
        mouth->runAction(ScaleTo::create(0.06f, 1.0f));
        break;
    case 4:
    case 7: showPicture(mouth, facePictures::mouthPicture(state)); break;
    default: break;
    }
}

// Goes by mouthState at the end of the squash: if it has become 4 meanwhile, that picture stays,
// but the eyebrows are still set to normal and the scale returns to 1.
void pomelin::timerFuncChangeMouth() {
    const char* brow = facePictures::kEyebrow;
    if (mouthState == 9 || mouthState == 1) showPicture(mouth, facePictures::mouthPicture(mouthState));
    if (mouthState == 9) brow = facePictures::kEyebrowWorried;
    showPicture(browLeft, brow);
    showPicture(browRight, brow);
    if (browRight) browRight->setFlipX(true);
    if (mouth) mouth->setScale(1.0f);
}

void pomelin::makeExpression(int kind) {
    const Vec2 rest[] = {kEyeLeftRest, kEyeRightRest};
    Sprite* eyes[] = {eyeLeft.get(), eyeRight.get()};
    for (int i = 0; i < 2; ++i) {
        if (!eyes[i]) continue;
        eyes[i]->setPosition(rest[i]);
        eyes[i]->setScale(1);
    }
    if (kind != 1) return;
    funcChangeEyes(Kavro::randomKavro(2, 5));
    funcChangeMouth(Kavro::randomKavro(3, 7));
    // A new expression starts its own two seconds.
    unschedule(kExpressionReset);
    schedule(
        kExpressionReset, [this](float dt) { scheduleFuncChangeEyes(dt); }, 2.0f);
}

void pomelin::scheduleFuncChangeEyes(float) {
    unschedule(kExpressionReset);
    funcChangeEyes(1);
    funcChangeMouth(1);
    // The new eyes sit at rest while lookDirection may still name another way; lookWay would see
    // no change and return, so the move is forced.
    privateLookWay(lookDirection);
}

void pomelin::lookWay(int direction) {
    if (direction != lookDirection) privateLookWay(direction);
}

// Direction 5, for example, takes the right eye to (35, 30) at scale 0.9, moving and scaling
// together in 0.1 s.
void pomelin::privateLookWay(int direction) {
    lookDirection = direction;
    EyeLook look = lookFor(direction);
    auto move = [&look](Sprite* eye, Vec2 to, int tag) {
        if (!eye) return;
        engine::Action* action =
            eye->runAction(engine::Spawn::create(engine::MoveTo::create(0.1f, to), ScaleTo::create(0.1f, look.scale)));
        if (action) action->setTag(tag);
    };
    move(eyeLeft, look.left, kLeftEyeLookTag);
    move(eyeRight, look.right, kRightEyeLookTag);
}
