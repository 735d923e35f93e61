// Washing in the bathroom: the soap leaves foam and bubbles while it scrubs the dirt away, and the
// shower rinses the foam off; a pet rinsed clean sparkles and pays a few coins.

#include "game/room/HelloWorld.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "game/record/RecordSlots.h"
#include "game/record/qwerty.h"
#include "game/services/Kavro.h"

#include <algorithm>

namespace {

/// Foam still on the pet carries this tag; rinsed foam gets tag 0.
constexpr int kTagFoam = 100;

/// Moves by (0, dy) while fading out over 1 s, then destroys the node.
void washDown(engine::Node* node, float dy) {
    node->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveBy::create(1.0f, engine::Vec2(0, dy)), engine::FadeTo::create(1.0f, 0),
                              nullptr),
        engine::RemoveSelf::create(), nullptr));
}

/// Five flashes of 0.3 s.
engine::FiniteTimeAction* flashes(bool pauseAfterLast) {
    std::vector<engine::FiniteTimeAction*> steps;
    for (int i = 0; i < 5; ++i) {
        steps.push_back(engine::FadeIn::create(0));
        steps.push_back(engine::DelayTime::create(0.3f));
        steps.push_back(engine::FadeOut::create(0));
        if (pauseAfterLast || i < 4) steps.push_back(engine::DelayTime::create(0.3f));
    }
    return engine::Sequence::create(steps);
}

/// The two sparkle pictures over the pet, taking turns every 0.3 s.
void showSparkle(HelloWorld* room) {
    engine::Sprite* first = room->addSprite("misc/sparkle1.png", 240, 355, 90);
    engine::Sprite* second = room->addSprite("misc/sparkle2.png", 240, 355, 90);
    if (first) {
        first->setRotation(Kavro::randomKavro(1, 4) * 90);
        first->runAction(engine::Sequence::create(flashes(true), engine::RemoveSelf::create(), nullptr));
    }
    if (second) {
        second->setRotation(Kavro::randomKavro(1, 4) * 90);
        second->setOpacity(0);
        second->runAction(engine::Sequence::create(engine::DelayTime::create(0.3f), flashes(false),
                                                   engine::RemoveSelf::create(), nullptr));
    }
}

}  // namespace

void HelloWorld::scrubPomel(engine::Vec2 finger) {
    qwerty* pet = qwerty::sharedQwerty();
    int* record = pet->record;
    if (record[recordSlot::dirtClock] < 0) return;  // a clean pet takes no scrubbing
    record[recordSlot::dirtClock] -= 1;
    if (record[recordSlot::dirtClock] < 0) {
        isDirty();
        record[recordSlot::dirtClock] = -Kavro::randomKavro(600, 800);
        getExp(Kavro::randomKavro(4, 6));
        getCoins(Kavro::randomKavro(2, 5));
        Kavro::bounceSprite(roomButton);
        qwerty::dataAchievement(recordSlot::bathCount, recordSlot::bathFirstFlag, 0);
        // Saved once the reward is in, so the coins, experience and count survive the session.
        pet->saveData();
        showAchievement();
        continueTutorial();
    }

    const char* foamImage = Kavro::randomKavro(0, 100) > 49 ? "misc/foam2.png" : "misc/foam1.png";
    if (engine::Sprite* foam = addSprite(foamImage, finger.x, finger.y, 101)) {
        foam->setScale(Kavro::randomKavro(40, 100) / 100.0f);
        foam->setTag(kTagFoam);
        foamList.push_back(foam);
    }

    const int offsetX = Kavro::randomKavro(0, 50);
    const int offsetY = Kavro::randomKavro(0, 40);
    const int targetX = Kavro::randomKavro(-100, 100);
    const int targetY = Kavro::randomKavro(150, 250);
    const float scale = Kavro::randomFloat(1, 1.5f);
    const float seconds = Kavro::randomFloat(1.5f, 2.5f);
    engine::log("rdTargetX %d", targetX);
    engine::Sprite* bubble = addSprite("misc/bubble.png", finger.x + offsetX - 25, finger.y + offsetY - 20, 105);
    if (!bubble) return;
    bubble->setScale(scale);
    bubble->setColor(qwerty::getColorOmi((record[recordSlot::soapColour] - 202) % 40));
    engine::BezierConfig path;
    path.controlPoint1 = engine::Vec2(Kavro::randomKavro(-100, 100), Kavro::randomKavro(0, 100));
    path.controlPoint2 = engine::Vec2(Kavro::randomKavro(-100, 100), Kavro::randomKavro(75, 150));
    path.endPosition = engine::Vec2(targetX, targetY);
    bubble->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::BezierBy::create(seconds, path), engine::FadeTo::create(seconds, 0), nullptr),
        engine::RemoveSelf::create(), nullptr));
}

void HelloWorld::loopShower(float) {
    qwerty* pet = qwerty::sharedQwerty();
    const int drops = Kavro::randomKavro(1, 3);
    for (int i = 0; i < drops; ++i) {
        const float x = showerPoint.x + Kavro::randomKavro(10, 35) + Kavro::randomKavro(5, 15) * i;
        if (engine::Sprite* drop = addSprite("misc/water.png", x, showerPoint.y + 15, 101)) {
            drop->setOpacity(static_cast<std::uint8_t>(Kavro::randomKavro(153, 255)));
            washDown(drop, -250);
        }

        const engine::Rect washed(showerPoint.x, showerPoint.y - 200, 50, 200);
        int remaining = 0;
        for (engine::Sprite* foam : foamList) {
            if (foam->getTag() <= 99) continue;
            ++remaining;
            if (!foam->boundingBox().intersectsRect(washed)) continue;
            foam->setTag(0);
            washDown(foam, -50);
        }
        if (remaining > 0 || foamList.empty()) continue;
        foamList.clear();
        if (pet->record[recordSlot::dirtClock] >= 0) continue;
        Kavro::playSound("sound/sfxSparkleMandi.mp3");
        getCoins(Kavro::randomKavro(1, 3));
        pet->saveData();  // the coins are kept at once
        showSparkle(this);
        continueTutorial();
    }
}

