// The pet's mouth: the resting mouth follows the needs (hungry, bored, content), the others are
// shown by expressions and hold until the next change.

#include "game/room/HelloWorld.h"
#include "game/room/HelloWorld_facePictures.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "game/record/qwerty.h"

using facePictures::showPicture;

namespace {

constexpr float kSquashSeconds = 0.06f;

/// The resting mouth for the pet's needs.
int restingMouth() {
    qwerty* q = qwerty::sharedQwerty();
    if (q->pomelinHungry()) return 11;
    if (q->pomelinBored()) return 9;
    return 1;
}

}  // namespace

void HelloWorld::funcChangeMouth(int type) {
    const int number = type == 1 ? restingMouth() : type;
    if (number == mouthState) return;
    if (mouth) mouth->stopAllActions();
    mouthState = number;
    if (!mouth) return;

    switch (number) {
        case 1:
        case 9:
        case 11:
            mouth->runAction(engine::Sequence::create(
                engine::ScaleTo::create(kSquashSeconds, 1, 0.2f),
                engine::CallFuncN::create([this](engine::Node* n) { timerFuncChangeMouth(n); })));
            break;
        case 4:
        case 7:
            showPicture(mouth, facePictures::mouthPicture(number));
            mouth->setScale(1.0f);  // a squash cut short must not leave it flattened
            break;
        case 2:
        case 3:
        case 5:
        case 6:
        case 8:
        case 10:
        case 12:
            showPicture(mouth, facePictures::mouthPicture(number));
            mouth->setScaleY(0.2f);
            mouth->runAction(engine::ScaleTo::create(kSquashSeconds, 1.0f));
            break;
        default: break;
    }
}

void HelloWorld::timerFuncChangeMouth(engine::Node*) {
    engine::log("timerFuncChangeMouth");
    const char* eyebrow = nullptr;
    switch (mouthState) {
        case 1: eyebrow = facePictures::kEyebrow; break;
        case 9:
        case 11: eyebrow = facePictures::kEyebrowWorried; break;
        default: break;
    }
    if (eyebrow) {
        showPicture(mouth, facePictures::mouthPicture(mouthState));
        showPicture(leftEyebrow, eyebrow);
        showPicture(rightEyebrow, eyebrow);
        if (rightEyebrow) rightEyebrow->setFlipX(true);
    }
    if (mouth) mouth->setScale(1.0f);
}
