// The badge picture of an achievement, which depends on whether it was announced yet.

#include "game/record/catalog/AchievementTable.h"
#include "game/record/qwerty.h"

// The tables keep the layout of the rows they hold.
// clang-format off

std::string qwertyCatalog::getAchieveImage(int id) {
    // Only achievement ids have a flag to read; any other id gets the fallback badge.
    const int flag = catalog::findAchievementBlock(id) ? qwerty::dataGet(id) : 0;
    return catalog::achievementBadgeFile(id, flag);
}
// clang-format on
