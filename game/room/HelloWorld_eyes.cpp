// The pet's eyes: open, special and closed pictures, the squash between them, the drooping lids of a
// sleepy pet, and blinking.

#include "game/room/HelloWorld.h"
#include "game/room/HelloWorld_facePictures.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "game/record/RecordSlots.h"
#include "game/record/qwerty.h"
#include "game/services/Kavro.h"

using facePictures::showPicture;

namespace {

// Keeps each eye as an iris sprite with a base behind it, and swaps pictures at the moment a quick
// squash has flattened them. funcChangeEyes starts the squash and stores the number in eyeState;
// the callback timerFuncChangeEyes reads eyeState afterwards to pick the picture, and funcSetEye
// puts anchor, scale and mirroring right. Blinking is a loop of its own that borrows eyeState,
// setting it to 980 while the eyes are shut.
constexpr float kSquashSeconds = 0.04f;

int sleepState() { return qwerty::sharedQwerty()->record[recordSlot::sleepState]; }

// Only the height shrinks, and nothing here brings it back: funcSetEye does that once the picture
// has been swapped.
void squash(engine::Sprite* sprite, float scaleY) {
    if (sprite) sprite->runAction(engine::ScaleTo::create(kSquashSeconds, 1, scaleY));
}

}  // namespace

void HelloWorld::funcChangeEyes(int type) {
    engine::log("funcChangeEyes %d - %d", type, eyeState);
    qwerty* q = qwerty::sharedQwerty();

    // Type 7, the closed eyes, is let through, so a sleepy pet can still shut its eyes.
    if (q->pomelinSleepy() && type != 7) {
        // A sleepy pet keeps its eyes open under drooping lids, whatever was asked.
        for (auto* lid : {&leftSleepyEye, &rightSleepyEye})
            if (*lid) (*lid)->removeFromParent();
        // The old lids are gone by now, so a pet that fell sick since the last call gets the other
        // picture and lids do not pile up.
        const char* lidPicture = q->pomelinSick() ? facePictures::kSleepySickLid : facePictures::kSleepyLid;
        leftSleepyEye = engine::Sprite::create(lidPicture);
        rightSleepyEye = engine::Sprite::create(lidPicture);
        if (leftSleepyEye && faceNode) {
            leftSleepyEye->setPosition(-30, 70.5f);
            faceNode->addChild(leftSleepyEye, 60);
        }
        if (rightSleepyEye && faceNode) {
            rightSleepyEye->setFlipX(true);
            rightSleepyEye->setPosition(30, 70.5f);
            faceNode->addChild(rightSleepyEye, 60);
        }
        type = 1;
    }
    // Tested after the sleepy pet's type was replaced: with eyeState 1, a sleepy pet asked for 3
    // gets fresh lids and stops here.
    if (type == eyeState) return;

    // Stopping the actions also drops a swap still waiting from an earlier change, which would
    // otherwise fire in the middle of this one.
    for (engine::Sprite* part : {leftEye.get(), rightEye.get(), leftEyeBase.get(), rightEyeBase.get()})
        if (part) part->stopAllActions();

    switch (type) {
        case 1: {
            editParts(12);
            // Coming from closed eyes there is no squash; the bases that case 7 hid only need
            // their picture and visibility back.
            const bool wasClosed = eyeState == 7;
            const std::pair<engine::Sprite*, engine::Sprite*> sides[] = {{leftEye, leftEyeBase},
                                                                         {rightEye, rightEyeBase}};
            for (auto [iris, base] : sides) {
                if (wasClosed) {
                    showPicture(base, facePictures::kEyeBase);
                    if (base) base->setVisible(true);
                    continue;
                }
                if (!iris || !base) continue;
                iris->setScaleY(0.2f);
                iris->runAction(engine::ScaleTo::create(kSquashSeconds, 1.0f));
                showPicture(base, facePictures::kEyeBase);
                base->setVisible(true);
            }
            break;
        }
        case 7:
            // The lids become transparent but stay in place, since a closed eye under a drooping
            // lid would show both.
            if (leftSleepyEye && rightSleepyEye) {
                for (engine::Sprite* lid : {leftSleepyEye.get(), rightSleepyEye.get()}) {
                    lid->stopAllActions();
                    lid->setOpacity(0);
                }
            }
            showPicture(leftEye, facePictures::kClosedEye);
            showPicture(rightEye, facePictures::kClosedEye);
            if (leftEyeBase) leftEyeBase->setVisible(false);
            if (rightEyeBase) rightEyeBase->setVisible(false);
            break;
        case 3:
            // Only the right eye changes here, so the left one keeps its picture and a single
            // callback is enough.
            squash(rightEyeBase, 0.2f);
            if (rightEye)
                rightEye->runAction(engine::Sequence::create(
                    engine::ScaleTo::create(kSquashSeconds, 1, 0.2f),
                    engine::CallFuncN::create([this](engine::Node* n) { timerFuncChangeEyes(n); })));
            break;
        // With both irises present the callback runs twice; the second run sets the same pictures
        // again.
        default:
            squash(leftEyeBase, 0.2f);
            squash(rightEyeBase, 0.2f);
            for (engine::Sprite* iris : {leftEye.get(), rightEye.get()})
                if (iris)
                    iris->runAction(engine::Sequence::create(
                        engine::ScaleTo::create(kSquashSeconds, 1, 0.2f),
                        engine::CallFuncN::create([this](engine::Node* n) { timerFuncChangeEyes(n); })));
            break;
    }
    funcSetEye();
    // Stored before the 0.04 s squash ends, so the callback already finds the new number.
    eyeState = type;
}

// Runs when the squash is at its flattest. A state for which specialEye has no picture leaves the
// irises as they are.
void HelloWorld::timerFuncChangeEyes(engine::Node*) {
    if (eyeState != 6) {
        showPicture(leftEyeBase, facePictures::kEyeBase);
        showPicture(rightEyeBase, facePictures::kEyeBase);
    }
    if (eyeState == 1) {
        editParts(12);
    } else if (eyeState == 3) {
        showPicture(rightEye, facePictures::specialEye(3));
        if (rightEyeBase) rightEyeBase->setVisible(false);
    } else if (const char* picture = facePictures::specialEye(eyeState)) {
        showPicture(leftEye, picture);
        showPicture(rightEye, picture);
        if (leftEyeBase) leftEyeBase->setVisible(false);
        if (rightEyeBase) rightEyeBase->setVisible(false);
    }
    funcSetEye();
}

// The second side is mirrored, so one set of pictures serves both eyes. The anchor sits at the
// bottom edge, which makes a squash sink downwards rather than towards the middle. A side lacking
// its iris or base is left untouched.
void HelloWorld::funcSetEye() {
    const std::pair<engine::Sprite*, engine::Sprite*> sides[] = {{leftEye, leftEyeBase}, {rightEye, rightEyeBase}};
    bool right = false;
    for (auto [iris, base] : sides) {
        if (iris && base) {
            for (engine::Sprite* part : {iris, base}) {
                part->setAnchorPoint({0.5f, 0});
                part->setScaleY(1.0f);
                part->setFlipX(right);
            }
        }
        right = true;
    }
    // Clearing the members along with the sprites lets the null tests elsewhere skip lids that are
    // gone.
    if (!qwerty::sharedQwerty()->pomelinSleepy()) {
        for (auto* lid : {&leftSleepyEye, &rightSleepyEye}) {
            if (*lid) (*lid)->removeFromParent();
            *lid = nullptr;
        }
    }
}

// Queues itself again whether or not it blinked, so it should be started once: each further start
// adds another endless loop.
void HelloWorld::eyeBlink(engine::Node*) {
    if (sleepState() == 0 && eyeState == 1 && expression == 0 && !eyesFollowing) {
        eyeState = 980;
        for (engine::Sprite* iris : {leftEye.get(), rightEye.get()}) {
            showPicture(iris, facePictures::kClosedEye);
            if (iris) iris->setAnchorPoint({0.5f, 0});
        }
        for (engine::Sprite* part : {leftEyeBase.get(), rightEyeBase.get(), leftSleepyEye.get(), rightSleepyEye.get()})
            if (part) part->setOpacity(0);
    }
    // Hundredths of a second: an r of 650 waits 6.5 s after the eyes reopen.
    const int r = Kavro::randomKavro(400, 900);
    runAction(engine::Sequence::create(
        engine::DelayTime::create(0.018f),
        engine::CallFuncN::create([this](engine::Node* n) { timerEyeBlink(n); }),
        engine::DelayTime::create(r / 100.0f),
        engine::CallFuncN::create([this](engine::Node* n) { eyeBlink(n); })));
}

void HelloWorld::timerEyeBlink(engine::Node*) {
    // The sequence calls this even when eyeBlink shut nothing, and a different number may have
    // been stored meanwhile; in both cases there is no blink to undo.
    if (eyeState != 980) return;
    eyeState = 1;
    editParts(12);
    for (engine::Sprite* part : {leftEyeBase.get(), rightEyeBase.get(), leftSleepyEye.get(), rightSleepyEye.get()})
        if (part) part->setOpacity(255);
}
