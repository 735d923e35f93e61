// The room's menu pages. Until the pages are built, a button that opens one plays its sound and
// opens nothing, and no page is ever open.

#include "game/room/HelloWorld.h"

#include "engine/base/Log.h"

void HelloWorld::showMenu(int) {}
void HelloWorld::menuFadeIn() {}
void HelloWorld::showTitle(const char*, int, const char*, int) {}
void HelloWorld::addRemoveMenu(int) {}
void HelloWorld::addManyMenu(const char*, int, int, int, int) {}
void HelloWorld::addContentMenu(const char*, int, bool, int) {}
void HelloWorld::addCustomMenu(const char*, int, float, float) {}
void HelloWorld::addColorPallete(int) {}
void HelloWorld::addContentAchievement(int) {}
bool HelloWorld::hideMenu() { return false; }
void HelloWorld::createSlideMenu() {}
void HelloWorld::addSlideContent(const char*, int) {}
void HelloWorld::hideSlideMenu() {}
void HelloWorld::refreshPageSlider() {}
bool HelloWorld::menuElementTapped(engine::Sprite*) { return false; }

void HelloWorld::menuItemCallback(engine::Ref* sender) {
    const auto* node = dynamic_cast<engine::Node*>(sender);
    engine::log("sender Tag %d", node ? node->getTag() : 0);
}
