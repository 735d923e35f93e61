// The room's touch handlers: the gesture (DragGesture) tells a tap from a drag and a swipe; these
// decide what picking up, moving and dropping do in each room. Only the first touch of an event
// counts.

#include "game/room/HelloWorld.h"

#include "engine/base/Log.h"
#include "game/record/RecordSlots.h"
#include "game/record/qwerty.h"
#include "game/services/Kavro.h"
#include "game/services/SlidingMenuGrid.h"

namespace {

/// A drop below this line returns the item without using it.
constexpr float kDropLine = 179;
/// The soap scrubs only over the pet, at or above this line.
constexpr float kScrubLine = 190;

int* record() { return qwerty::sharedQwerty()->record; }

// Splits the number into bands with inclusive upper ends: 10 plays the first sound, 11 the second,
// and anything above 40 the fifth.
const char* grabSound(int r) {
    if (r <= 10) return "sound/sfxGrabItem_1.mp3";
    if (r <= 20) return "sound/sfxGrabItem_2.mp3";
    if (r <= 30) return "sound/sfxGrabItem_3.mp3";
    if (r <= 40) return "sound/sfxGrabItem_4.mp3";
    return "sound/sfxGrabItem_5.mp3";
}

}  // namespace

void HelloWorld::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    if (touches.empty()) return;
    const engine::Vec2 p = staTouchLocation(touches.front());
    engine::Sprite* e = checkButton(p);
    // The gesture hears of the touch before the popup and tutorial checks, so it also tracks
    // touches that those checks block.
    dragGesture_.touchBegan();
    if (popupShown || !tutorialTouch(e)) return;
    if (SlidingMenuGrid* grid = menuGrid_.grid()) grid->TouchBegan(p);

    const int room = record()[recordSlot::currentRoom];
    // The null check on e matters: with no room button, a touch on nothing would otherwise compare
    // equal to it.
    if (e && e == roomButton.get() && room == kBathroom && dragGesture_.canPickUp()) {
        careActions_.startShower();
        dragGesture_.pickUp(roomButton, p);
        animationPomelin(false);
        funcChangeEyes(8);
        // Runs every 0.02 s until the touch ends or is cancelled; both handlers stop it by this
        // same name.
        schedule(
            "loopShower", [this](float dt) { loopShower(dt); }, 0.02f);
    } else if (e && e == bottomItem.get() && dragGesture_.canPickUp()) {
        dragGesture_.pickUp(bottomItem, p);
        animationPomelin(false);
        if (room == kBathroom) {
            careActions_.startSoap();
            funcChangeEyes(8);
        } else {
            const int r = Kavro::randomKavro(0, 50);
            engine::log("rdSound %d", r);
            Kavro::playSound(grabSound(r));
        }
    }

    if (record()[recordSlot::sleepState] == 0 && e != cameraButton.get()) {
        eyesFollowMouse(p);
        // Only resting eyes (state 1) get mouth 2; other expressions keep their own mouth.
        if (petFace_.getState().eyeState == 1) funcChangeMouth(2);
    }
}

void HelloWorld::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    if (touches.empty()) return;
    const engine::Vec2 p = staTouchLocation(touches.front());
    engine::Sprite* e = checkButton(p);
    dragGesture_.touchMoved();
    if (popupShown || !tutorialTouch(e)) return;

    if (dragGesture_.isPastTap()) {
        // An open menu grid takes the whole drag, so a held item follows the finger only when
        // there is no grid.
        if (SlidingMenuGrid* grid = menuGrid_.grid()) {
            grid->TouchMoved(p);
        } else if (dragGesture_.follow(p) && record()[recordSlot::currentRoom] == kBathroom) {
            engine::Sprite* held = dragGesture_.getDraggedSprite();
            if (held == roomButton.get()) {
                // The shower is aimed on every followed move, while the soap below acts only on
                // every kScrubEveryMoves-th one.
                careActions_.aimShower(p);
            } else if (held == bottomItem.get() && p.y >= kScrubLine &&
                       dragGesture_.isOnEveryMove(DragGesture::kScrubEveryMoves)) {
                scrubPomel(p);
            }
        }
    }

    if (record()[recordSlot::sleepState] == 0 && e != cameraButton.get() &&
        dragGesture_.isOnEveryMove(DragGesture::kFollowEveryMoves))
        eyesFollowMouse(p);
}

void HelloWorld::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    if (touches.empty()) return;
    const engine::Vec2 p = staTouchLocation(touches.front());
    // Washing stops and the pet's animation resumes before any early return, so a touch that ends
    // under a popup or is refused by the tutorial leaves no water running.
    careActions_.stopWashing();
    unschedule("loopShower");
    animationPomelin(true);

    if (SlidingMenuGrid* grid = menuGrid_.grid(); dragGesture_.isPastTap() && grid) {
        // Once the finger has moved past a tap, the pressed button gets its normal look back. A
        // swipe ends here; a shorter drag goes on and can still count as a tap.
        if (selectedButton) {
            buttonGoNormal(selectedButton);
            selectedButton = nullptr;
        }
        grid->TouchEnded(p);
        refreshPageSlider();
        if (dragGesture_.isSwipe()) return;
    }

    engine::Sprite* e = initButton(p);
    if (!tutorialTouch(e) || popupShown) {
        if (popupShown) engine::log("disable touch on");
        // A blocked touch may still hold an item, which goes back without being used.
        resetDraggedItem();
        return;
    }

    int* r = record();
    if (r[recordSlot::sleepState] == 1) {
        engine::log("is sleeping");
    } else {
        engine::log("currentExpress %d", petFace_.getState().expression);
        // Expressing rest again undoes the mouth set when the touch began. Other expressions are
        // left to run their course.
        if (petFace_.getState().expression == 0) expressPomel(0);
        petFace_.stopFollowing();
    }

    // A drop never counts as a tap as well. At y 178 the item is not used; at 179 the kitchen
    // feeds the selected milk and the medic room gives the selected potion. The bathroom only
    // redraws its item, since the washing was done during the drag.
    if (dragGesture_.drop()) {
        if (p.y < kDropLine) return;
        switch (r[recordSlot::currentRoom]) {
        case kKitchen: actionMilk(r[recordSlot::selectedMilk]); break;
        case kMedicRoom: usePotion(r[recordSlot::selectedPotion]); break;
        case kBathroom: refreshBottomItem(); break;
        default: break;
        }
        return;
    }

    // Only the bedroom's item reacts to a tap, switching between sleep and waking and saving at
    // once. In other rooms the tap is used up here and never reaches the pet's zones.
    if (e && e == bottomItem.get()) {
        if (r[recordSlot::currentRoom] == kBedroom) {
            Kavro::playSound("sound/sfxLampu.mp3");
            goSleep(r[recordSlot::sleepState] == 0);
            qwerty::sharedQwerty()->saveData();
        }
        return;
    }

    if (!e) {
        zoneTapped(p);
        return;
    }

    engine::log("temp != NULL");
    // Room elements are tried first; the menu sees the tap only if none of them matches.
    if (!roomElementTapped(e)) menuElementTapped(e);
}

// Does the same cleaning up as a normal end, but uses no item and acts on no tap.
void HelloWorld::onTouchesCancelled(const std::vector<engine::Touch*>&) {
    careActions_.stopWashing();
    unschedule("loopShower");
    animationPomelin(true);
    if (selectedButton) {
        buttonGoNormal(selectedButton);
        selectedButton = nullptr;
    }
    resetDraggedItem();
    if (record()[recordSlot::sleepState] != 1) {
        if (petFace_.getState().expression == 0) expressPomel(0);
        petFace_.stopFollowing();
    }
}

void HelloWorld::resetDraggedItem() { dragGesture_.putBack(); }
