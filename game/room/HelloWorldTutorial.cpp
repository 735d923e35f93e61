// The first-run tutorial. Not built yet: it shows nothing and lets every touch through.

#include "game/room/HelloWorld.h"

void HelloWorld::startTutorial() {}
void HelloWorld::showTutorial(const char*) {}
void HelloWorld::okeTutorial(engine::Ref*) {}
void HelloWorld::okeTutorial_done(engine::Node*) {}
void HelloWorld::continueTutorial() {}
void HelloWorld::continueTutorial_timered(float) {}
bool HelloWorld::tutorialTouch(engine::Sprite*) { return true; }
void HelloWorld::animateHandTutorial(engine::Node*) {}
