// The first-run tutorial: the room's named operations forward to Tutorial.

#include "game/room/HelloWorld.h"

void HelloWorld::startTutorial() { tutorial_.start(); }
void HelloWorld::showTutorial(const char* text) { tutorial_.show(text); }
void HelloWorld::okeTutorial(engine::Ref* sender) { tutorial_.ok(sender); }
void HelloWorld::okeTutorial_done(engine::Node* node) { tutorial_.okDone(node); }
// Called after a step the tutorial may be waiting for, such as the end of a room change.
void HelloWorld::continueTutorial() { tutorial_.continueLater(); }
void HelloWorld::continueTutorial_timered(float dt) { tutorial_.continueTimered(dt); }
// Every touch handler except cancel asks this before acting; element is null when the touch hits
// nothing.
bool HelloWorld::tutorialTouch(engine::Sprite* element) { return tutorial_.allows(element); }
void HelloWorld::animateHandTutorial(engine::Node* hand) { tutorial_.animateHand(hand); }
