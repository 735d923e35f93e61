// Previews, shop rows, the not-enough-coins page and the purchase confirmation. Not built yet:
// nothing opens them.

#include "game/room/HelloWorld.h"

void HelloWorld::showPreviewItem(int) {}
void HelloWorld::refreshPreview() {}
void HelloWorld::showNotEnough() {}
void HelloWorld::addContentShop(const char*, int) {}
void HelloWorld::addContentShop_plus(engine::Node*, int, const char*) {}
void HelloWorld::showDonePurchase(int) {}
void HelloWorld::hideDonePurchase(engine::Ref*) {}
