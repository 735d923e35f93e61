/*
 * Turns a transition number into a new transition by passing the duration and scene on to one
 * class's create function. Several numbers share a class and differ only in the direction, axis or
 * backward flag given. Nothing is stored here, and the checks on the scene and the duration are
 * left to TransitionScene::init.
 */
#include "engine/transitions/MakeTransition.h"

#include "engine/transitions/TransitionFade.h"
#include "engine/transitions/TransitionFadeTiles.h"
#include "engine/transitions/TransitionFlip.h"
#include "engine/transitions/TransitionMoveIn.h"
#include "engine/transitions/TransitionPageTurn.h"
#include "engine/transitions/TransitionShrinkGrow.h"

namespace engine {

TransitionScene* makeTransition(int kind, float duration, Scene* scene) {
    using Toward = TransitionFadeTiles::Toward;
    using From = TransitionMoveIn::From;
    // Kinds 9 and 10 are right then left, the reverse of the order in From, so an enumerator
    // cannot be computed from kind. A new case also needs kTransitionKinds raised.
    switch (kind) {
    case 0: return TransitionFade::create(duration, scene);
    case 1: return TransitionFadeTiles::create(duration, scene, Toward::Down);
    case 2: return TransitionFadeTiles::create(duration, scene, Toward::Up);
    case 3: return TransitionFadeTiles::create(duration, scene, Toward::TopRight);
    case 4: return TransitionFadeTiles::create(duration, scene, Toward::BottomLeft);
    case 5: return TransitionFlip::create(duration, scene, TransitionFlip::Axis::X);
    case 6: return TransitionFlip::create(duration, scene, TransitionFlip::Axis::Y);
    case 7: return TransitionMoveIn::create(duration, scene, From::Bottom);
    case 8: return TransitionMoveIn::create(duration, scene, From::Top);
    case 9: return TransitionMoveIn::create(duration, scene, From::Right);
    case 10: return TransitionMoveIn::create(duration, scene, From::Left);
    case 11: return TransitionShrinkGrow::create(duration, scene);
    case 12: return TransitionPageTurn::create(duration, scene, false);
    case 13: return TransitionPageTurn::create(duration, scene, true);
    default: return nullptr;
    }
}

}  // namespace engine
