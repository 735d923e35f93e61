// The room's furniture operations: each is the decor's own (RoomDecor).

#include "game/room/HelloWorld.h"

engine::Sprite* HelloWorld::makeFramedPhoto() { return RoomDecor::makeFramedPhoto(); }

void HelloWorld::buildClock() { roomDecor_.showClock(); }

void HelloWorld::refreshClock() { roomDecor_.refreshClock(); }

void HelloWorld::timerRefreshClock(float) { refreshClock(); }
