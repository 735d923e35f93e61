// Photos of the room and the gallery. Not built yet: the camera button opens nothing.

#include "game/room/HelloWorld.h"

void HelloWorld::capturePhoto(bool) {}
void HelloWorld::savePhoto() {}
