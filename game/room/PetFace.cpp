// The pet's face in the room: the face parts on their node, the eyes (open, special, closed, the
// drooping lids of a sleepy pet, blinking), the mouth, the timed expressions and tickling, and the
// face following the finger. Pictures come from the face picture table shared with the mini-games'
// figure, and change through its one image swap.

#include "game/room/PetFace.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "game/record/RecordSlots.h"
#include "game/record/qwerty.h"
#include "game/room/HelloWorld.h"
#include "game/services/Kavro.h"
#include "game/stage/FacePictures.h"

#include <cmath>

using facePictures::showPicture;

// Must run before buildParts, which hangs the parts on this node and places them relative to it.
void PetFace::buildNode() {
    parts.faceNode = engine::Node::create();
    parts.faceNode->setPosition(239, 312);
    room.stage->addChild(parts.faceNode, 75);
}

// The z values stack the parts from back to front: face 0, blush 55, mouth 57, eye base 58, iris
// 59, eyebrows 61. The lids of a sleepy pet go in between at 60, over the iris and under the
// eyebrows.
void PetFace::buildParts() {
    engine::Node* node = parts.faceNode;
    parts.faceSprite = room.addSpriteTarget(node, "basic/face.png", 0, 0, 0);
    if (parts.faceSprite) parts.faceSprite->setAnchorPoint(engine::Vec2(0.5f, 0));
    parts.leftEyebrow = room.addSpriteTarget(node, facePictures::kEyebrow, -29, 90, 61);
    parts.rightEyebrow = room.addSpriteTarget(node, facePictures::kEyebrow, 29, 90, 61);
    if (parts.rightEyebrow) parts.rightEyebrow->setFlipX(true);
    engine::log("sceneMain 6");

    // Left side first, then right. The right side uses the same pictures mirrored, at the opposite
    // x. The anchor at the bottom middle makes a vertical squash close the eye towards its lower
    // edge.
    for (bool right : {false, true}) {
        engine::Sprite* iris = qwerty::getEyes();
        if (iris) {
            iris->setAnchorPoint(engine::Vec2(0.5f, 0));
            iris->setPosition(right ? 29 : -29, 24);
            iris->setFlipX(right);
            node->addChild(iris, 59);
        }
        engine::Sprite* base = room.addSpriteTarget(node, facePictures::kEyeBase, right ? 31 : -31, 26, 58);
        if (base) {
            base->setAnchorPoint(engine::Vec2(0.5f, 0));
            base->setFlipX(right);
        }
        engine::Sprite* blush = room.addSpriteTarget(node, "basic/blush.png", right ? 47 : -47, 25, 55);
        if (blush) {
            blush->setOpacity(178);
            blush->setFlipX(right);
        }
        (right ? parts.rightEye : parts.leftEye) = iris;
        (right ? parts.rightEyeBase : parts.leftEyeBase) = base;
        (right ? parts.rightBlush : parts.leftBlush) = blush;
    }
    parts.mouth = room.addSpriteTarget(node, facePictures::mouthPicture(1), 0, 13, 57);
    engine::log("sceneMain 7");
}

// Replaces both irises with newly made sprites instead of swapping their pictures, so sprite
// pointers taken before this call no longer refer to the eyes on the face. It does nothing while
// the sleep state is 1, which leaves the closed eyes in place.
void PetFace::showWornEyes() {
    if (qwerty::sharedQwerty()->record[recordSlot::sleepState] == 1) return;
    engine::Sprite* fresh[2] = {qwerty::getEyes(), qwerty::getEyes()};
    engine::RefPtr<engine::Sprite>* slots[2] = {&parts.leftEye, &parts.rightEye};
    for (int i = 0; i < 2; ++i) {
        engine::Sprite* iris = fresh[i];
        if (iris) iris->setAnchorPoint({0.5f, 0});
        if (i == 1 && iris) {
            // The right iris is the mirrored one, its untinted overlay with it.
            iris->setFlipX(true);
            if (auto* overlay = dynamic_cast<engine::Sprite*>(iris->getChildByTag(qwerty::kOverlayTag)))
                overlay->setFlipX(true);
        }
    }
    for (int i = 0; i < 2; ++i) {
        // The new iris goes on first and the old one comes off last: no frame without an eye.
        engine::RefPtr<engine::Sprite> old = slots[i]->get();
        if (fresh[i] && parts.faceNode) {
            fresh[i]->setPosition(i == 0 ? engine::Vec2(-29, 24) : engine::Vec2(29, 24));
            parts.faceNode->addChild(fresh[i], 59);
        }
        *slots[i] = fresh[i];
        // The local reference keeps the old iris alive after its slot has been overwritten, until
        // it is off the node.
        if (old.get() != fresh[i] && old) old->removeFromParent();
    }
}

// The shift adds to the current height, so a caller has to undo it with the opposite value;
// scheduleFuncChangeEyes also puts the eyebrows back at a fixed height.
void PetFace::liftEyebrows(float dy) {
    for (engine::Sprite* eyebrow : {parts.leftEyebrow.get(), parts.rightEyebrow.get()})
        if (eyebrow) eyebrow->setPositionY(eyebrow->getPositionY() + dy);
}

namespace {

// Marks the glide actions, so that a new glide replaces the previous one without stopping a part's
// other actions.
constexpr int kFollowTag = 77;

/// Where the face parts go for a finger at p (stage coordinates; a 0 coordinate means "rest").
struct Gaze {
    // The defaults are the rest positions, which a 0 coordinate leaves untouched.
    engine::Vec2 left{-29, 24};
    engine::Vec2 right{29, 24};
    float lift = 0;       // how far the face parts rise (e)
    float irisScale = 1;  // f
    float baseScale = 1;  // d
};

// Horizontally the iris on the finger's side moves further than the other. A finger at x 280 is 40
// right of the centre, so the left iris moves by 40 / 20 = 2 to -27 and the right one by 40 / 13,
// about 3.1, to 32.1. Beyond 80 to either side the shift is fixed at 4 and 6.
Gaze gazeAt(engine::Vec2 p) {
    Gaze g;
    if (p.x != 0) {
        const float b = p.x - 240;
        if (b >= -80 && b <= 80) {
            if (b > 0) {
                g.left.x += b / 20;
                g.right.x += b / 13;
            } else {
                g.right.x += b / 20;
                g.left.x += b / 13;
            }
        } else if (b > 80) {
            g.left.x += 4;
            g.right.x += 6;
        } else {
            g.left.x -= 6;
            g.right.x -= 4;
        }
    }
    // Vertically the shift grows up to 150 from y 368 and is constant after that. A finger at y
    // 443 gives c = 75 and a share of 0.5, so l is 0.1 and hh 0.05: the irises rise from 24 to 31,
    // the lift is 2.5, the iris scale 0.9 and the base scale 0.95. At 150 the formulas reach 38,
    // 5, 0.8 and 0.9, the same values as the fixed branch, so the face does not jump at the
    // border.
    if (p.y != 0) {
        const float c = p.y - 368;
        const float share = c / 150;
        if (c > 0 && c <= 150) {
            const float l = 0.2f * share, hh = 0.1f * share;
            g.left.y = 24 + 70 * l;
            g.lift = 50 * hh;
            g.irisScale = 1 - l;
            g.baseScale = 1 - hh;
        } else if (c >= -150 && c <= 0) {
            const float l = -0.2f * share, hh = -0.1f * share;
            g.left.y = 24 - 15 * l;
            g.lift = -15 * hh;
            g.irisScale = 1 - l;
            g.baseScale = 1 - hh;
        } else if (c > 150) {
            g.left.y = 38;
            g.lift = 5;
            g.irisScale = 0.8f;
            g.baseScale = 0.9f;
        } else {
            g.left.y = 21;
            g.lift = -1.5f;
            g.irisScale = 0.8f;
            g.baseScale = 0.9f;
        }
    }
    g.right.y = g.left.y;
    return g;
}

}  // namespace

// Only open eyes (state 1) follow the finger. In other states the point becomes 0, 0, which gazeAt
// reads as rest, so the parts glide home. The eyesFollowing flag set here holds back blinking, and
// a caller that only wants the rest position must restore it.
void PetFace::eyesFollowMouse(engine::Vec2 p) {
    if (state.eyeState == 1) {
        engine::log("nothing, can move");
    } else {
        engine::log("it's express something %d", state.eyeState);
        p = engine::Vec2(0, 0);
    }
    state.eyesFollowing = true;

    const Gaze g = gazeAt(p);
    state.eyeScale = g.irisScale;
    state.eyeBaseScale = g.baseScale;
    const float e = g.lift;

    // The targets of the other parts are their rest places plus the lift, so these numbers must
    // agree with those in buildParts and funcChangeEyes. The irises have their own height from
    // gazeAt, because they travel further than the rest of the face.
    templateFollowMouse(parts.leftEye, g.left, g.irisScale);
    templateFollowMouse(parts.rightEye, g.right, g.irisScale);
    templateFollowMouse(parts.leftEyeBase, {-31, e + 26}, g.baseScale);
    templateFollowMouse(parts.rightEyeBase, {31, e + 26}, g.baseScale);
    templateFollowMouse(parts.leftSleepyEye, {-30, e + 70.5f}, g.baseScale);
    templateFollowMouse(parts.rightSleepyEye, {30, e + 70.5f}, g.baseScale);
    templateFollowMouse(parts.leftEyebrow, {-29, e + 90}, 1.0f);
    templateFollowMouse(parts.rightEyebrow, {29, e + 90}, 1.0f);
    templateFollowMouse(parts.leftBlush, {-47, e + 25}, 1.0f);
    templateFollowMouse(parts.rightBlush, {47, e + 25}, 1.0f);
    templateFollowMouse(parts.mouth, {0, e + 13}, 1.0f);
}

// The time follows the distance, so the parts move at a constant 125 units per second: 10 units
// take 0.08 s and 5 units 0.04 s. The horizontal scale always ends at 1.
void PetFace::templateFollowMouse(engine::Sprite* s, engine::Vec2 target, float scaleY) {
    if (!s) return;
    const engine::Vec2 from = s->getPosition();
    const float distance = std::hypot(target.x - from.x, target.y - from.y);
    const float seconds = distance / 10 * 0.08f;
    engine::Action* glide =
        engine::Spawn::create(engine::MoveTo::create(seconds, target), engine::ScaleTo::create(seconds, 1, scaleY));
    glide->setTag(kFollowTag);
    s->stopActionByTag(kFollowTag);
    s->runAction(glide);
}

namespace {

constexpr float kEyeSquashSeconds = 0.04f;

int sleepState() { return qwerty::sharedQwerty()->record[recordSlot::sleepState]; }

void squash(engine::Sprite* sprite, float scaleY) {
    if (sprite) sprite->runAction(engine::ScaleTo::create(kEyeSquashSeconds, 1, scaleY));
}

}  // namespace

// Changes the eyes in two steps for the special pictures: a squash starts here, and
// timerFuncChangeEyes swaps the picture once the eye is nearly shut. That callback reads
// state.eyeState, which is set at the end of this method, before the squash has had time to
// finish. Worn and closed eyes are put on at once.
void PetFace::funcChangeEyes(int type) {
    engine::log("funcChangeEyes %d - %d", type, state.eyeState);
    qwerty* q = qwerty::sharedQwerty();

    // This comes before the check for an unchanged state, so the lids are rebuilt on each request
    // and switch between the sick and the ordinary picture when the pet's health changes. Closing
    // the eyes (7) is the one request that is not turned into 1.
    if (q->pomelinSleepy() && type != 7) {
        // A sleepy pet keeps its eyes open under drooping lids, whatever was asked.
        for (auto* lid : {&parts.leftSleepyEye, &parts.rightSleepyEye})
            if (*lid) (*lid)->removeFromParent();
        const char* lidPicture = q->pomelinSick() ? facePictures::kSleepySickLid : facePictures::kSleepyLid;
        parts.leftSleepyEye = engine::Sprite::create(lidPicture);
        parts.rightSleepyEye = engine::Sprite::create(lidPicture);
        if (parts.leftSleepyEye && parts.faceNode) {
            parts.leftSleepyEye->setPosition(-30, 70.5f);
            parts.faceNode->addChild(parts.leftSleepyEye, 60);
        }
        if (parts.rightSleepyEye && parts.faceNode) {
            parts.rightSleepyEye->setFlipX(true);
            parts.rightSleepyEye->setPosition(30, 70.5f);
            parts.faceNode->addChild(parts.rightSleepyEye, 60);
        }
        type = 1;
    }
    if (type == state.eyeState) return;

    // Stopping the actions also cancels a picture swap still waiting from an earlier change, which
    // would otherwise run in the middle of this one.
    for (engine::Sprite* part :
         {parts.leftEye.get(), parts.rightEye.get(), parts.leftEyeBase.get(), parts.rightEyeBase.get()})
        if (part) part->stopAllActions();

    switch (type) {
    case 1: {
        showWornEyes();
        // state.eyeState still holds the previous state here.
        const bool wasClosed = state.eyeState == 7;
        // The pairs are taken after showWornEyes, since that call has replaced both irises.
        const std::pair<engine::Sprite*, engine::Sprite*> sides[] = {{parts.leftEye, parts.leftEyeBase},
                                                                     {parts.rightEye, parts.rightEyeBase}};
        for (auto [iris, base] : sides) {
            // Eyes that were closed open without the squash; only the hidden base has to come
            // back.
            if (wasClosed) {
                showPicture(base, facePictures::kEyeBase);
                if (base) base->setVisible(true);
                continue;
            }
            if (!iris || !base) continue;
            iris->setScaleY(0.2f);
            iris->runAction(engine::ScaleTo::create(kEyeSquashSeconds, 1.0f));
            showPicture(base, facePictures::kEyeBase);
            base->setVisible(true);
        }
        break;
    }
    case 7:
        // The lids are made transparent, not removed, since the pet may still be sleepy; the next
        // request for other eyes builds new ones.
        if (parts.leftSleepyEye && parts.rightSleepyEye) {
            for (engine::Sprite* lid : {parts.leftSleepyEye.get(), parts.rightSleepyEye.get()}) {
                lid->stopAllActions();
                lid->setOpacity(0);
            }
        }
        showPicture(parts.leftEye, facePictures::kClosedEye);
        showPicture(parts.rightEye, facePictures::kClosedEye);
        if (parts.leftEyeBase) parts.leftEyeBase->setVisible(false);
        if (parts.rightEyeBase) parts.rightEyeBase->setVisible(false);
        break;
    // A wink squashes the right eye only and leaves the left one as it is.
    case 3:
        squash(parts.rightEyeBase, 0.2f);
        if (parts.rightEye)
            parts.rightEye->runAction(engine::Sequence::create(
                engine::ScaleTo::create(kEyeSquashSeconds, 1, 0.2f),
                engine::CallFuncN::create([this](engine::Node* n) { timerFuncChangeEyes(n); })));
        break;
    default:
        squash(parts.leftEyeBase, 0.2f);
        squash(parts.rightEyeBase, 0.2f);
        // Each iris carries the callback, so the swap still happens when one of them is missing.
        // With both present it runs twice and the second run shows the same pictures again.
        for (engine::Sprite* iris : {parts.leftEye.get(), parts.rightEye.get()})
            if (iris)
                iris->runAction(engine::Sequence::create(
                    engine::ScaleTo::create(kEyeSquashSeconds, 1, 0.2f),
                    engine::CallFuncN::create([this](engine::Node* n) { timerFuncChangeEyes(n); })));
        break;
    }
    funcSetEye();
    state.eyeState = type;
}

// Runs when the squash ends and chooses the pictures by the state set in the meantime. A special
// picture shows the whole eye, so the base behind it is hidden; for state 3 that is the right side
// only. A state without a special picture keeps its irises.
void PetFace::timerFuncChangeEyes(engine::Node*) {
    if (state.eyeState != 6) {
        showPicture(parts.leftEyeBase, facePictures::kEyeBase);
        showPicture(parts.rightEyeBase, facePictures::kEyeBase);
    }
    if (state.eyeState == 1) {
        showWornEyes();
    } else if (state.eyeState == 3) {
        showPicture(parts.rightEye, facePictures::specialEye(3));
        if (parts.rightEyeBase) parts.rightEyeBase->setVisible(false);
    } else if (const char* picture = facePictures::specialEye(state.eyeState)) {
        showPicture(parts.leftEye, picture);
        showPicture(parts.rightEye, picture);
        if (parts.leftEyeBase) parts.leftEyeBase->setVisible(false);
        if (parts.rightEyeBase) parts.rightEyeBase->setVisible(false);
    }
    funcSetEye();
}

// Restores the bottom anchor, full height and mirroring after a change of eyes or pictures. It is
// also where the lids come off once the pet is no longer sleepy.
void PetFace::funcSetEye() {
    const std::pair<engine::Sprite*, engine::Sprite*> sides[] = {{parts.leftEye, parts.leftEyeBase},
                                                                 {parts.rightEye, parts.rightEyeBase}};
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
    if (!qwerty::sharedQwerty()->pomelinSleepy()) {
        for (auto* lid : {&parts.leftSleepyEye, &parts.rightSleepyEye}) {
            if (*lid) (*lid)->removeFromParent();
            *lid = nullptr;
        }
    }
}

// Keeps itself going: each call queues the reopening and then the next call, whether or not it
// blinked. One start is therefore enough, and a second would add another endless chain. The
// actions run on the room, so stopping the actions of the eye parts does not end the chain.
void PetFace::eyeBlink(engine::Node*) {
    if (sleepState() == 0 && state.eyeState == 1 && state.expression == 0 && !state.eyesFollowing) {
        // 980 marks a blink in progress, and timerEyeBlink reopens the eyes only if the mark is
        // still there.
        state.eyeState = 980;
        for (engine::Sprite* iris : {parts.leftEye.get(), parts.rightEye.get()}) {
            showPicture(iris, facePictures::kClosedEye);
            if (iris) iris->setAnchorPoint({0.5f, 0});
        }
        for (engine::Sprite* part :
             {parts.leftEyeBase.get(), parts.rightEyeBase.get(), parts.leftSleepyEye.get(), parts.rightSleepyEye.get()})
            if (part) part->setOpacity(0);
    }
    // The draw is in hundredths of a second: 650 means 6.5 s until the next call, and the range is
    // about 4 to 9 s.
    const int r = Kavro::randomKavro(400, 900);
    room.runAction(engine::Sequence::create(
        engine::DelayTime::create(0.018f), engine::CallFuncN::create([this](engine::Node* n) { timerEyeBlink(n); }),
        engine::DelayTime::create(r / 100.0f), engine::CallFuncN::create([this](engine::Node* n) { eyeBlink(n); })));
}

// A state other than 980 means that no blink was started or that another change of eyes has taken
// over since, and the eyes are left to it. The irises are new sprites after showWornEyes, so
// opacity is restored only on the bases and lids.
void PetFace::timerEyeBlink(engine::Node*) {
    if (state.eyeState != 980) return;
    state.eyeState = 1;
    showWornEyes();
    for (engine::Sprite* part :
         {parts.leftEyeBase.get(), parts.rightEyeBase.get(), parts.leftSleepyEye.get(), parts.rightSleepyEye.get()})
        if (part) part->setOpacity(255);
}

namespace {

constexpr float kMouthSquashSeconds = 0.06f;

/// The resting mouth for the pet's needs.
int restingMouth() {
    // Hunger is tested first, so a pet both hungry and bored shows mouth 11.
    qwerty* q = qwerty::sharedQwerty();
    if (q->pomelinHungry()) return 11;
    if (q->pomelinBored()) return 9;
    return 1;
}

}  // namespace

// A request for mouth 1 means the resting mouth and becomes 1, 9 or 11 by the pet's needs. The
// comparison uses that result, so asking for rest again does change the mouth once a need has
// changed.
void PetFace::funcChangeMouth(int type) {
    const int number = type == 1 ? restingMouth() : type;
    if (number == state.mouthState) return;
    if (parts.mouth) parts.mouth->stopAllActions();
    state.mouthState = number;
    if (!parts.mouth) return;

    switch (number) {
    case 1:
    case 9:
    case 11:
        // The resting mouths wait for the end of the squash, because timerFuncChangeMouth changes
        // the eyebrows together with the mouth.
        parts.mouth->runAction(
            engine::Sequence::create(engine::ScaleTo::create(kMouthSquashSeconds, 1, 0.2f),
                                     engine::CallFuncN::create([this](engine::Node* n) { timerFuncChangeMouth(n); })));
        break;
    case 4:
    case 7:
        showPicture(parts.mouth, facePictures::mouthPicture(number));
        parts.mouth->setScale(1.0f);  // a squash cut short must not leave it flattened
        break;
    case 2:
    case 3:
    case 5:
    case 6:
    case 8:
    case 10:
    case 12:
        // These mouths show their picture at once and spring open from a fifth of their height.
        showPicture(parts.mouth, facePictures::mouthPicture(number));
        parts.mouth->setScaleY(0.2f);
        parts.mouth->runAction(engine::ScaleTo::create(kMouthSquashSeconds, 1.0f));
        break;
    default: break;
    }
}

// Reads state.mouthState, not the number that started the squash. Only the resting mouths have
// eyebrows of their own, so this is also where the angry eyebrows of a refusal give way to plain
// or worried ones.
void PetFace::timerFuncChangeMouth(engine::Node*) {
    engine::log("timerFuncChangeMouth");
    const char* eyebrow = nullptr;
    switch (state.mouthState) {
    case 1: eyebrow = facePictures::kEyebrow; break;
    case 9:
    case 11: eyebrow = facePictures::kEyebrowWorried; break;
    default: break;
    }
    if (eyebrow) {
        showPicture(parts.mouth, facePictures::mouthPicture(state.mouthState));
        showPicture(parts.leftEyebrow, eyebrow);
        showPicture(parts.rightEyebrow, eyebrow);
        if (parts.rightEyebrow) parts.rightEyebrow->setFlipX(true);
    }
    // Undoes the squash to 0.2 that led here.
    if (parts.mouth) parts.mouth->setScale(1.0f);
}

namespace {

// The eyebrows' rest height, the same as in buildParts and in the targets of eyesFollowMouse.
constexpr float kEyebrowY = 90;
// The room's timer is started and stopped under this one name, so both calls must use it.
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

// A type without a row gives nullptr, and expressPomel then leaves eyes and mouth unchanged.
const Expression* findExpression(int type) {
    for (const Expression& e : kExpressions)
        if (e.type == type) return &e;
    return nullptr;
}

}  // namespace

// The type is stored first, because eyeBlink blinks only while it is 0. An expression that does
// not return to rest by itself therefore keeps the pet from blinking until another one is
// requested.
void PetFace::expressPomel(int type) {
    state.expression = type;
    if (const Expression* e = findExpression(type)) {
        if (e->eyes == kRandom) {
            // Eyes and mouth are drawn separately, so they combine freely. Only mouths 5 and 3
            // have a sound, and mouth 5 picks one of two at about even odds.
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
            for (engine::Sprite* eyebrow : {parts.leftEyebrow.get(), parts.rightEyebrow.get()}) {
                showPicture(eyebrow, facePictures::kEyebrowAngry);
                if (eyebrow) eyebrow->setPositionY(eyebrow->getPositionY() - 7);
            }
            if (parts.rightEyebrow) parts.rightEyebrow->setFlipX(true);
        }
        if (e->backToRest)
            room.schedule(
                kRestTimer, [this](float dt) { scheduleFuncChangeEyes(dt); }, 2.0f);
    }
    // Every part goes back to its rest place. That is not the finger following the eyes, so blinking
    // (which waits while a finger is followed) carries on.
    const bool following = state.eyesFollowing;
    eyesFollowMouse({0, 0});
    state.eyesFollowing = following;
}

// Taking the timer off in its first call turns the repeating schedule into a single delay of two
// seconds. It also ends the tickle, so ticklePomel responds again from here on.
void PetFace::scheduleFuncChangeEyes(float) {
    room.unschedule(kRestTimer);
    engine::log("scheduleFuncChangeEyes called");
    state.tickleActive = false;
    if (parts.leftEyebrow) parts.leftEyebrow->setPositionY(kEyebrowY);
    if (parts.rightEyebrow) parts.rightEyebrow->setPositionY(kEyebrowY);
    // A pet that fell asleep during the expression returns to its sleeping face, not to the
    // open-eyed rest face.
    if (qwerty::sharedQwerty()->record[recordSlot::sleepState] == 1) {
        expressPomel(4);
    } else {
        engine::log("scheduleFuncChangeEyes normal");
        expressPomel(0);
    }
}

// A tickle counts only when none is running, the pet is awake, no overlay is open and the pet is
// not bored, sleepy or hungry. The delighted expression returns to rest after two seconds, and
// that return clears tickleActive.
void PetFace::ticklePomel(int) {
    qwerty* q = qwerty::sharedQwerty();
    if (state.tickleActive || q->record[recordSlot::sleepState] != 0 || room.overlayMode) return;
    if (q->pomelinBored() || q->pomelinSleepy() || q->pomelinHungry()) return;

    Kavro::playSound("sound/sfxBabyNongolLove.mp3");
    state.tickleActive = true;
    expressPomel(1);

    engine::Sprite* heart = engine::Sprite::create("basic/love.png");
    const int a = Kavro::randomKavro(0, 100);
    const int dx = Kavro::randomKavro(0, 40);
    const int dy = Kavro::randomKavro(0, 30);
    const int jx = Kavro::randomKavro(70, 90);
    const int jy = Kavro::randomKavro(0, 50);
    const float d = Kavro::randomFloat(0.5f, 0.7f);
    const int h = Kavro::randomKavro(20, 40);
    if (!heart || !room.stage) return;

    heart->setOpacity(0);
    room.stage->addChild(heart, 90);
    engine::Vec2 jump;
    // The heart leaves on either side of the head. Above 50 it is mirrored, starts at x 200 plus
    // dx and jumps left; otherwise it starts at 280 plus dx and jumps right.
    if (a > 50) {
        heart->setFlipX(true);
        heart->setPosition(dx + 200.0f, dy + 418.0f);
        jump = engine::Vec2(-jx, jy);
    } else {
        heart->setPosition(dx + 280.0f, dy + 418.0f);
        jump = engine::Vec2(jx, jy);
    }
    // The fades add up to the length of the jump: 0.1 in, 0.25 held and d - 0.35 out, so with d =
    // 0.6 the last fade takes 0.25 s and ends on landing. A d of 0.35 or less would leave no time
    // for it. The unseen heart is removed half a second later.
    heart->runAction(
        engine::Spawn::create(engine::JumpBy::create(d, jump, h, 1),
                              engine::Sequence::create(engine::FadeIn::create(0.1f), engine::DelayTime::create(0.25f),
                                                       engine::FadeOut::create(d - 0.35f),
                                                       engine::DelayTime::create(0.5f), engine::RemoveSelf::create())));
}
