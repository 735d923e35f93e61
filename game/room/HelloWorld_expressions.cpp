// Timed expressions of the pet (delighted, winking, refusing ...), the return to rest two seconds
// later, and tickling.

#include "game/room/HelloWorld.h"
#include "game/room/HelloWorld_facePictures.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "game/record/RecordSlots.h"
#include "game/record/qwerty.h"
#include "game/services/Kavro.h"

using facePictures::showPicture;

namespace {

constexpr float kEyebrowY = 90;
constexpr const char* kRestTimer = "scheduleFuncChangeEyes";

/// One row of the expression table: the eyes and mouth shown (0: unchanged, -1: drawn at random)
/// and whether the face returns to rest two seconds later.
struct Expression {
    int type;
    int eyes;
    int mouth;
    bool backToRest;
};

constexpr int kRandom = -1;
constexpr int kUnchanged = 0;

constexpr Expression kExpressions[] = {
    // type         eyes     mouth       back to rest
    {0 /* rest */, 1, 1, false},
    {1 /* delighted */, kRandom, kRandom, true},
    {2, 2, 3, true},
    {3 /* wink */, 3, 4, true},
    {4 /* asleep */, 7, 8, false},
    {5 /* drinking */, 8, kUnchanged, false},
    {6 /* satisfied */, 1, 10, true},
    {7 /* refusing */, 9, 12, true},
};

const Expression* findExpression(int type) {
    for (const Expression& e : kExpressions)
        if (e.type == type) return &e;
    return nullptr;
}

}  // namespace

void HelloWorld::expressPomel(int type) {
    expression = type;
    if (const Expression* e = findExpression(type)) {
        if (e->eyes == kRandom) {
            funcChangeEyes(Kavro::randomKavro(2, 5));
            const int mouthNumber = Kavro::randomKavro(3, 7);
            funcChangeMouth(mouthNumber);
            if (mouthNumber == 5)
                Kavro::playSound(Kavro::randomKavro(0, 100) > 49 ? "sound/eps17_2.mp3" : "sound/eps3_3.mp3");
            else if (mouthNumber == 3)
                Kavro::playSound("sound/eps3_6.mp3");
        } else {
            funcChangeEyes(e->eyes);
            if (e->mouth != kUnchanged) funcChangeMouth(e->mouth);
        }
        if (type == 7) {
            for (engine::Sprite* eyebrow : {leftEyebrow.get(), rightEyebrow.get()}) {
                showPicture(eyebrow, facePictures::kEyebrowAngry);
                if (eyebrow) eyebrow->setPositionY(eyebrow->getPositionY() - 7);
            }
            if (rightEyebrow) rightEyebrow->setFlipX(true);
        }
        if (e->backToRest)
            schedule(kRestTimer, [this](float dt) { scheduleFuncChangeEyes(dt); }, 2.0f);
    }
    // Every part goes back to its rest place. That is not the finger following the eyes, so blinking
    // (which waits while a finger is followed) carries on.
    const bool following = eyesFollowing;
    eyesFollowMouse({0, 0});
    eyesFollowing = following;
}

void HelloWorld::scheduleFuncChangeEyes(float) {
    unschedule(kRestTimer);
    engine::log("scheduleFuncChangeEyes called");
    tickleActive = false;
    if (leftEyebrow) leftEyebrow->setPositionY(kEyebrowY);
    if (rightEyebrow) rightEyebrow->setPositionY(kEyebrowY);
    if (qwerty::sharedQwerty()->record[recordSlot::sleepState] == 1) {
        expressPomel(4);
    } else {
        engine::log("scheduleFuncChangeEyes normal");
        expressPomel(0);
    }
}

void HelloWorld::ticklePomel(int) {
    qwerty* q = qwerty::sharedQwerty();
    if (tickleActive || q->record[recordSlot::sleepState] != 0 || overlayMode) return;
    if (q->pomelinBored() || q->pomelinSleepy() || q->pomelinHungry()) return;

    Kavro::playSound("sound/sfxBabyNongolLove.mp3");
    tickleActive = true;
    expressPomel(1);

    engine::Sprite* heart = engine::Sprite::create("basic/love.png");
    const int a = Kavro::randomKavro(0, 100);
    const int dx = Kavro::randomKavro(0, 40);
    const int dy = Kavro::randomKavro(0, 30);
    const int jx = Kavro::randomKavro(70, 90);
    const int jy = Kavro::randomKavro(0, 50);
    const float d = Kavro::randomFloat(0.5f, 0.7f);
    const int h = Kavro::randomKavro(20, 40);
    if (!heart || !stage) return;

    heart->setOpacity(0);
    stage->addChild(heart, 90);
    engine::Vec2 jump;
    if (a > 50) {
        heart->setFlipX(true);
        heart->setPosition(dx + 200.0f, dy + 418.0f);
        jump = engine::Vec2(-jx, jy);
    } else {
        heart->setPosition(dx + 280.0f, dy + 418.0f);
        jump = engine::Vec2(jx, jy);
    }
    heart->runAction(engine::Spawn::create(
        engine::JumpBy::create(d, jump, h, 1),
        engine::Sequence::create(engine::FadeIn::create(0.1f), engine::DelayTime::create(0.25f),
                                 engine::FadeOut::create(d - 0.35f), engine::DelayTime::create(0.5f),
                                 engine::RemoveSelf::create())));
}
