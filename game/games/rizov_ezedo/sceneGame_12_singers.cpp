// The choir game's scenery and singers: building them with their idle animations, their singing
// poses and the ends of the poses, the notes, the chicken's blinking and the drifting cloud.
#include "game/games/rizov_ezedo/sceneGame_12.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "game/games/rizov_ezedo/choirRules.h"
#include "game/services/Kavro.h"
#include "game/stage/pomelin.h"

#include <initializer_list>

using engine::Action;
using engine::Node;
using engine::RepeatForever;
using engine::Sequence;
using engine::Sprite;
using engine::Vec2;

namespace {

constexpr float kStroke = 0.5f;     // one stroke of an idle swing or bob
constexpr float kDogStroke = 0.6f;  // the dog's idle strokes
constexpr float kPetHeadRise = 6;
constexpr int kPetParts[] = {0, 7, 1, 10, 11, 8, 3, 4, 2, 6, 5};
constexpr float kCloudTravel = 814.5f;

/// For ever: rotate to a degrees, then to b, half a second each.
Action* swing(float a, float b) {
    // RotateTo aims at fixed angles, so the swing cannot drift whatever angle it starts from;
    // swapping a and b gives the mirrored partner limb.
    return RepeatForever::create(
        Sequence::create(engine::RotateTo::create(kStroke, a), engine::RotateTo::create(kStroke, b)));
}

/// For ever: up by 3, then down again, half a second each.
Action* bob() {
    // MoveBy is relative, so the strokes cancel only when both run to their end. Pausing keeps
    // that balance; stopping halfway would leave the node up to 3 too high.
    return RepeatForever::create(
        Sequence::create(engine::MoveBy::create(kStroke, Vec2(0, 3)), engine::MoveBy::create(kStroke, Vec2(0, -3))));
}

// Like the four helpers below, it skips a null node, so callers can pass sprites that were not
// created.
void run(Node* node, Action* action) {
    if (node) node->runAction(action);
}

void anchor(Node* node, Vec2 point) {
    if (node) node->setAnchorPoint(point);
}

void show(Sprite* sprite, const char* file) {
    if (sprite) sprite->initWithFile(file);
}

// Freezes the actions where they are; resume continues from that point, so the idle loops keep
// their phase.
void pause(std::initializer_list<Node*> nodes) {
    for (Node* node : nodes)
        if (node) node->pauseSchedulerAndActions();
}

void resume(std::initializer_list<Node*> nodes) {
    for (Node* node : nodes)
        if (node) node->resumeSchedulerAndActions();
}

}  // namespace

// --- Building -------------------------------------------------------------------------------------

void sceneGame_12::addScenery() {
    // The z values set the depth: background 0, cloud 9, the bgPapan and bgDaun pictures 11 and
    // 12, singers from 25, scoreboard 70. The cloud therefore passes behind the 11 and 12 layers.
    addSpriteTarget(gameScreen, "game_asset/choir_bg.png", 240, 400, 0);
    addSpriteTarget(gameScreen, "game_asset/choir_bgPapan.png", 240, 406.5f, 11);
    addSpriteTarget(gameScreen, "game_asset/choir_bgPapan.png", 240, 51.5f, 11);
    addSpriteTarget(gameScreen, "game_asset/choir_bgDaun.png", 240, 710.5f, 12);
    addSpriteTarget(gameScreen, "game_asset/choir_scoreboard.png", 370, 756, 70);
    pauseButton = addSpriteTarget(gameScreen, "game_asset/11_pauseButt.png", 40.5f, 758.5f, 72);
    if (pauseButton) gameButtons.push_back(pauseButton);
}

void sceneGame_12::addPet() {
    petFigure = pomelin::createPomelin();
    if (!petFigure) return;
    petFigure->setScale(0.85f);
    petFigure->setPosition(111.5f, 406);
    for (int part : kPetParts) petFigure->addParts(part);
    petFigure->animatePomelin(1.0f);
    gameScreen->addChild(petFigure, 49);
    // The height that sing adds to and funcPomelin restores. It is read once at rest; read during
    // a pose, it would include the rise of 6.
    petHeadRestY_ = petFigure->head->getPositionY();
}

void sceneGame_12::addPig() {
    pigHead = addSpriteTarget(gameScreen, "game_asset/choir_kepala-babi.png", 367.5f, 500, 33);
    // An anchor on the bottom edge holds the head's base in place, so the singing stretch to 1.07
    // grows upward only.
    anchor(pigHead, {0.5f, 0});
    run(pigHead, bob());
    if (pigHead) {
        // Eyes and nose are children of the head, so they are placed in its space and follow its
        // bob and stretch. Without a head they stay null.
        pigEyes = addSpriteTarget(pigHead, "game_asset/choir_mata-babi1.png", 66.5f, 77.5f, 34);
        pigNose = addSpriteTarget(pigHead, "game_asset/choir_idung-babi1.png", 68.5f, 51, 34);
    }
    pigBody = addSpriteTarget(gameScreen, "game_asset/choir_badan-babi.png", 367.5f, 427, 30);
    anchor(pigBody, {0.5f, 0});
    pigHand1 = addSpriteTarget(gameScreen, "game_asset/choir_tangan-babi1.png", 324, 513, 28);
    // The hand turns about a point in the upper right of its picture; the other hand mirrors that
    // at 0.25 and swings with opposite signs, so the two move symmetrically.
    anchor(pigHand1, {0.75f, 0.75f});
    run(pigHand1, swing(-5, 5));
    pigHand2 = addSpriteTarget(gameScreen, "game_asset/choir_tangan-babi2.png", 409, 513, 28);
    anchor(pigHand2, {0.25f, 0.75f});
    run(pigHand2, swing(5, -5));
    pigLeg1 = addSpriteTarget(gameScreen, "game_asset/choir_kaki-babi1.png", 333, 435, 34);
    anchor(pigLeg1, {0.75f, 0.25f});
    run(pigLeg1, swing(6, -6));
    pigLeg2 = addSpriteTarget(gameScreen, "game_asset/choir_kaki-babi2.png", 400, 435, 34);
    anchor(pigLeg2, {0.25f, 0.25f});
    run(pigLeg2, swing(-6, 6));
}

void sceneGame_12::addDog() {
    dogHead = addSpriteTarget(gameScreen, "game_asset/choir_anjing-kepala.png", 115, 171, 34);
    anchor(dogHead, {0.5f, 0});
    dogBody = addSpriteTarget(gameScreen, "game_asset/choir_anjing-body.png", 116.5f, 66, 30);
    anchor(dogBody, {0.5f, 0});
    dogMouth = addSpriteTarget(gameScreen, "game_asset/choir_anjing-mulut1.png", 115, 170, 32);
    // Starts the idle loops at its own heights, so the y of 171 and 170 given to head and mouth
    // above are replaced at once by 181 and 190.
    funcAnjing();
}

void sceneGame_12::addChicken() {
    chickenHead = addSpriteTarget(gameScreen, "game_asset/choir_ayam-kepala.png", 365, 170, 35);
    anchor(chickenHead, {0.5f, 0});
    run(chickenHead, bob());
    if (chickenHead) {
        chickenMouth = addSpriteTarget(chickenHead, "game_asset/choir_mulutayam1.png", 70, 44, 34);
        chickenEyes = addSpriteTarget(chickenHead, "game_asset/choir_mata-ayam2.png", 70, 75, 34);
    }
    chickenBody = addSpriteTarget(gameScreen, "game_asset/choir_ayam-body.png", 365, 72, 25);
    anchor(chickenBody, {0.5f, 0});
    run(chickenBody, RepeatForever::create(Sequence::create(engine::ScaleTo::create(kStroke, 1, 0.96f),
                                                            engine::ScaleTo::create(kStroke, 1, 1))));
    chickenWing1 = addSpriteTarget(gameScreen, "game_asset/choir_ayam-tangan1.png", 304, 181, 32);
    anchor(chickenWing1, {0.75f, 0.75f});
    run(chickenWing1, swing(14, 0));
    chickenWing2 = addSpriteTarget(gameScreen, "game_asset/choir_ayam-tangan2.png", 424, 181, 32);
    anchor(chickenWing2, {0.25f, 0.75f});
    run(chickenWing2, swing(-14, 0));
    chickenLeg1 = addSpriteTarget(gameScreen, "game_asset/choir_ayam-kaki1.png", 329, 78, 34);
    anchor(chickenLeg1, {0.5f, 0.25f});
    run(chickenLeg1, swing(8, -8));
    chickenLeg2 = addSpriteTarget(gameScreen, "game_asset/choir_ayam-kaki2.png", 399, 78, 34);
    anchor(chickenLeg2, {0.5f, 0.25f});
    run(chickenLeg2, swing(-8, 7));
    // Starts the blink chain: ayamBlink and ayamNeutral each run a one-time sequence that ends by
    // calling the other, so just one step is pending at a time.
    run(chickenEyes, Sequence::create(engine::DelayTime::create(4), engine::CallFunc::create([this] { ayamBlink(); })));
}

void sceneGame_12::startCloud() {
    // The cloud starts 130 to 200 left of x 0 and, after travelling 814.5, ends between x 614.5
    // and 684.5.
    const int x = Kavro::randomKavro(130, 200);
    const int y = Kavro::randomKavro(436, 619);
    Sprite* cloud =
        addSpriteTarget(gameScreen, "game_asset/10_cloud_3.png", static_cast<float>(-x), static_cast<float>(y), 9);
    if (!cloud) return;
    cloud->setTag(kCloudTag);
    // The distance is fixed and the time random, so the speed lies between about 81 units a second
    // at 10 s and about 33 at 25 s.
    const float seconds = Kavro::randomFloat(10, 25);
    cloud->runAction(Sequence::create(engine::MoveBy::create(seconds, Vec2(kCloudTravel, 0)),
                                      engine::CallFuncN::create([this](Node* n) { callCloud(n); })));
}

void sceneGame_12::callCloud(Node* cloud) {
    auto* sprite = dynamic_cast<Sprite*>(cloud);
    if (!sprite) return;
    const int r = Kavro::randomKavro(0, 100);
    show(sprite, r <= 33   ? "game_asset/10_cloud_1.png"
                 : r <= 66 ? "game_asset/10_cloud_2.png"
                           : "game_asset/10_cloud_3.png");
    const int x = Kavro::randomKavro(130, 200);
    const int y = Kavro::randomKavro(436, 619);
    // The move is relative, so the cloud must be put back on the left before it runs; otherwise
    // each pass would start where the last one ended.
    sprite->setPosition(static_cast<float>(-x), static_cast<float>(y));
    const float seconds = Kavro::randomFloat(10, 25);
    sprite->runAction(Sequence::create(engine::MoveBy::create(seconds, Vec2(kCloudTravel, 0)),
                                       engine::CallFuncN::create([this](Node* n) { callCloud(n); })));
}

// --- Singing --------------------------------------------------------------------------------------

void sceneGame_12::sing(int singerNumber) {
    // Each pose must schedule its end, because that call makes the singer ready again and it would
    // otherwise stay silent. The keys differ, so poses can overlap, such as a dog tapped 0.2 s
    // after the pig.
    switch (singerNumber) {
    case choirRules::petSinger:
        Kavro::playSound("sound/sfxGrabItem_1.mp3");
        if (petFigure) {
            pause({petFigure->shoeLeft.get(), petFigure->shoeRight.get(), petFigure->handLeft.get(),
                   petFigure->handRight.get()});
            petFigure->funcChangeMouth(2);
            // Set from the stored rest height, not the current one, so repeated songs cannot raise
            // the head step by step.
            petFigure->head->setPositionY(petHeadRestY_ + kPetHeadRise);
        }
        // Scheduled even without a figure, so a missing figure does not leave the pet blocked.
        scheduleOnce(
            "funcPomelin", [this](float) { funcPomelin(); }, choirRules::kPoseSeconds);
        break;
    case choirRules::pigSinger:
        Kavro::playSound("sound/sfxBabi.mp3");
        show(pigEyes, "game_asset/choir_mata-babi2.png");
        run(pigNose, engine::ScaleTo::create(0.1f, 1.145f));
        pause({pigHand1.get(), pigHand2.get(), pigLeg1.get(), pigLeg2.get(), pigHead.get()});
        if (pigHead) pigHead->setScaleY(1.07f);
        scheduleOnce(
            "funcBabi", [this](float) { funcBabi(); }, choirRules::kPoseSeconds);
        break;
    case choirRules::dogSinger:
        Kavro::playSound("sound/sfxAnjing.mp3");
        // The dog's loops are stopped, not paused, because the pose moves head and mouth to fixed
        // heights: a resumed relative move would go on from there and shift the loop. funcAnjing
        // builds new loops.
        for (Node* part :
             {static_cast<Node*>(dogHead.get()), static_cast<Node*>(dogMouth.get()), static_cast<Node*>(dogBody.get())})
            if (part) part->stopAllActions();
        if (dogHead) dogHead->setPositionY(188);
        if (dogBody) dogBody->setScaleY(1.05f);
        if (dogMouth) {
            dogMouth->setPositionY(187);
            // Hidden rather than removed, since its position places the open mouth and funcAnjing
            // shows it again.
            dogMouth->setOpacity(0);
            // Takes an earlier open mouth off the screen before its reference is overwritten.
            if (dogOpenMouth) dogOpenMouth->removeFromParent();
            dogOpenMouth = addSpriteTarget(gameScreen, "game_asset/choir_anjing-mulut2.png", dogMouth->getPositionX(),
                                           dogMouth->getPositionY(), 31);
            run(dogOpenMouth, Sequence::create(engine::DelayTime::create(0.09f),
                                               engine::CallFunc::create([this] { anjingChangeMouth(); })));
        }
        scheduleOnce(
            "funcAnjing", [this](float) { funcAnjing(); }, choirRules::kPoseSeconds);
        break;
    case choirRules::chickenSinger:
        Kavro::playSound("sound/sfxAyam.mp3");
        // Pausing the eyes holds the blink chain too: a blink due in 1 s when the pose starts
        // comes 1 s after it ends.
        pause({chickenBody.get(), chickenWing1.get(), chickenWing2.get(), chickenLeg1.get(), chickenLeg2.get(),
               chickenHead.get(), chickenEyes.get()});
        if (chickenHead) chickenHead->setScaleY(1.06f);
        show(chickenMouth, "game_asset/choir_mulutayam2.png");
        scheduleOnce(
            "funcAyam", [this](float) { funcAyam(); }, choirRules::kPoseSeconds);
        break;
    default: return;
    }
    callNote(choirRules::notePlace(singerNumber));
}

void sceneGame_12::funcPomelin() {
    if (petFigure) {
        resume({petFigure->shoeLeft.get(), petFigure->shoeRight.get(), petFigure->handLeft.get(),
                petFigure->handRight.get()});
        petFigure->funcChangeMouth(1);
        petFigure->head->setPositionY(petHeadRestY_);
    }
    singerReady[choirRules::petSinger] = true;
}

void sceneGame_12::funcBabi() {
    show(pigEyes, "game_asset/choir_mata-babi1.png");
    // The growth took 0.1 s of the 0.5 s pose, so it is over before this shrink starts and the two
    // do not compete.
    run(pigNose, engine::ScaleTo::create(0.1f, 1.0f));
    resume({pigHand1.get(), pigHand2.get(), pigLeg1.get(), pigLeg2.get(), pigHead.get()});
    if (pigHead) pigHead->setScaleY(1.0f);
    singerReady[choirRules::pigSinger] = true;
}

void sceneGame_12::funcAnjing() {
    resume({dogBody.get()});
    if (dogMouth) dogMouth->setOpacity(255);
    // On the first call, from addDog, there is no open mouth yet. Clearing the reference makes a
    // later anjingChangeMouth do nothing.
    if (dogOpenMouth) {
        dogOpenMouth->removeFromParent();
        dogOpenMouth = nullptr;
    }
    // The idle loops start from fixed places, so they never stack or drift.
    for (Node* part :
         {static_cast<Node*>(dogHead.get()), static_cast<Node*>(dogMouth.get()), static_cast<Node*>(dogBody.get())})
        if (part) part->stopAllActions();
    if (dogHead) {
        dogHead->setPositionY(181);
        dogHead->runAction(RepeatForever::create(Sequence::create(engine::MoveBy::create(kDogStroke, Vec2(0, -10)),
                                                                  engine::MoveBy::create(kDogStroke, Vec2(0, 10)))));
    }
    if (dogMouth) {
        // The mouth covers 190 to 170 while the head covers 181 to 171 in the same 0.6 s, so it
        // goes from 9 above the head's position to 1 below it.
        dogMouth->setPositionY(190);
        dogMouth->runAction(RepeatForever::create(Sequence::create(engine::MoveBy::create(kDogStroke, Vec2(0, -20)),
                                                                   engine::MoveBy::create(kDogStroke, Vec2(0, 20)))));
    }
    if (dogBody) {
        // Starts tall so that the body shrinks while the head goes down and grows while it rises,
        // in strokes of equal length.
        dogBody->setScaleY(1.05f);
        dogBody->runAction(RepeatForever::create(Sequence::create(engine::ScaleTo::create(kDogStroke, 1, 1),
                                                                  engine::ScaleTo::create(kDogStroke, 1, 1.05f))));
    }
    singerReady[choirRules::dogSinger] = true;
}

void sceneGame_12::anjingChangeMouth() { show(dogOpenMouth, "game_asset/choir_anjing-mulut3.png"); }

void sceneGame_12::funcAyam() {
    if (chickenHead) chickenHead->setScaleY(1.0f);
    show(chickenMouth, "game_asset/choir_mulutayam1.png");
    resume({chickenBody.get(), chickenWing1.get(), chickenWing2.get(), chickenLeg1.get(), chickenLeg2.get(),
            chickenHead.get(), chickenEyes.get()});
    singerReady[choirRules::chickenSinger] = true;
}

void sceneGame_12::ayamBlink() {
    show(chickenEyes, "game_asset/choir_mata-ayam1.png");
    run(chickenEyes,
        Sequence::create(engine::DelayTime::create(0.08f), engine::CallFunc::create([this] { ayamNeutral(); })));
}

void sceneGame_12::ayamNeutral() {
    show(chickenEyes, "game_asset/choir_mata-ayam2.png");
    // A new random wait each time: without a song, the blink at 4 s is followed by the next
    // between 8.08 and 11.08 s.
    run(chickenEyes, Sequence::create(engine::DelayTime::create(Kavro::randomFloat(4, 7)),
                                      engine::CallFunc::create([this] { ayamBlink(); })));
}

// --- Notes ----------------------------------------------------------------------------------------

void sceneGame_12::callNote(Vec2 point) {
    const int n = Kavro::randomKavro(1, 7);
    Sprite* note =
        addSpriteTarget(gameScreen, Kavro::eChar("game_asset/choir_not%d.png", n), point.x - 5, point.y - 5, 100);
    if (!note) return;
    note->setOpacity(0);
    // The note lasts 0.1 + 0.4 + 0.1 = 0.6 s, longer than the 0.5 s pose, so a quick repeat can
    // show two notes at once.
    note->runAction(
        Sequence::create(engine::Spawn::create(engine::MoveBy::create(0.1f, Vec2(5, 5)), engine::FadeIn::create(0.1f)),
                         engine::DelayTime::create(0.4f),
                         engine::Spawn::create(engine::MoveBy::create(0.1f, Vec2(5, 5)), engine::FadeOut::create(0.1f)),
                         engine::CallFuncN::create([this](Node* done) { destroyAfterCall(done); })));
}
