// The room's face operations: each is the pet's face's own (PetFace).

#include "game/room/HelloWorld.h"

// Passes each face call made on the room to petFace with its arguments unchanged, so callers can
// go on addressing the room; nothing is decided or remembered here. The exception is
// templateFollowMouse, which goes to the PetFace class itself rather than to the object and gets
// its sprite from the caller.
void HelloWorld::eyeBlink(engine::Node* node) { petFace.eyeBlink(node); }
void HelloWorld::timerEyeBlink(engine::Node* node) { petFace.timerEyeBlink(node); }
void HelloWorld::eyesFollowMouse(engine::Vec2 point) { petFace.eyesFollowMouse(point); }
void HelloWorld::templateFollowMouse(engine::Sprite* sprite, engine::Vec2 target, float scaleY) {
    PetFace::templateFollowMouse(sprite, target, scaleY);
}
void HelloWorld::funcChangeMouth(int type) { petFace.funcChangeMouth(type); }
void HelloWorld::timerFuncChangeMouth(engine::Node* node) { petFace.timerFuncChangeMouth(node); }
void HelloWorld::funcChangeEyes(int type) { petFace.funcChangeEyes(type); }
void HelloWorld::timerFuncChangeEyes(engine::Node* node) { petFace.timerFuncChangeEyes(node); }
void HelloWorld::scheduleFuncChangeEyes(float dt) { petFace.scheduleFuncChangeEyes(dt); }
void HelloWorld::funcSetEye() { petFace.funcSetEye(); }
void HelloWorld::ticklePomel(int zone) { petFace.ticklePomel(zone); }
void HelloWorld::expressPomel(int type) { petFace.expressPomel(type); }
