// The room's face operations: each is the pet's face's own (PetFace).

#include "game/room/HelloWorld.h"

// Blinking, gaze, mouth and eye changes keep no state in the room. Arguments pass through
// unchanged, so a change of behaviour belongs in petFace_.
void HelloWorld::eyeBlink(engine::Node* node) { petFace_.eyeBlink(node); }
void HelloWorld::timerEyeBlink(engine::Node* node) { petFace_.timerEyeBlink(node); }
void HelloWorld::eyesFollowMouse(engine::Vec2 point) { petFace_.eyesFollowMouse(point); }
// Called on the class and not on petFace_, so it works from its arguments alone and needs no built
// face.
void HelloWorld::templateFollowMouse(engine::Sprite* sprite, engine::Vec2 target, float scaleY) {
    PetFace::templateFollowMouse(sprite, target, scaleY);
}
void HelloWorld::funcChangeMouth(int type) { petFace_.funcChangeMouth(type); }
void HelloWorld::timerFuncChangeMouth(engine::Node* node) { petFace_.timerFuncChangeMouth(node); }
void HelloWorld::funcChangeEyes(int type) { petFace_.funcChangeEyes(type); }
void HelloWorld::timerFuncChangeEyes(engine::Node* node) { petFace_.timerFuncChangeEyes(node); }
void HelloWorld::scheduleFuncChangeEyes(float dt) { petFace_.scheduleFuncChangeEyes(dt); }
void HelloWorld::funcSetEye() { petFace_.funcSetEye(); }
void HelloWorld::ticklePomel(int zone) { petFace_.ticklePomel(zone); }
// Type 0 is what the room itself asks for, at scene entry and from the minute refresh.
void HelloWorld::expressPomel(int type) { petFace_.expressPomel(type); }
