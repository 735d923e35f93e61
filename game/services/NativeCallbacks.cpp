/*
 * Turns the host's callbacks into changes of the game's record and settings, then refreshes the
 * screen through the room hooks. A purchase is looked up in a fixed table, credited and saved; a
 * picked picture is test-loaded before its path is kept. Hooks are checked before each call, so a
 * callback also works while no room has set them.
 */
#include "game/services/NativeCallbacks.h"

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/SettingsStore.h"
#include "game/record/qwerty.h"
#include "game/services/Kavro.h"
#include "game/services/RoomHooks.h"

#include <cstring>

namespace {

struct CoinPack {
    const char* productId;
    int coins;
    int pack;
};

// Matched by exact text; the last number is what showDonePurchase receives.
constexpr CoinPack kCoinPacks[] = {
    {"2000_coins", 2000, 1},
    {"6000_coins", 6000, 2},
    {"15000_coins", 15000, 3},
    {"50000_coins", 50000, 4},
};

}  // namespace

// One instance shared by reference: whoever sets a hook here changes what the callbacks below
// call.
RoomHooks& roomHooks() {
    static RoomHooks hooks;
    return hooks;
}

extern "C" void Java_com_kavro_pomelin_Pomelin_doneBuy(void*, void*, const char* productId) {
    engine::log("doneBuy %s", productId ? productId : "");
    qwerty* game = qwerty::sharedQwerty();
    for (const CoinPack& pack : kCoinPacks) {
        if (!productId || std::strcmp(productId, pack.productId) != 0) continue;
        qwerty::creditCoins(pack.coins);
        if (roomHooks().showDonePurchase) roomHooks().showDonePurchase(pack.pack);
        break;
    }
    if (roomHooks().editUI) roomHooks().editUI();
    // Saved after the credit, so the new coins are in the record.
    game->saveData();
}

extern "C" void Java_com_kavro_pomelin_Pomelin_doneChangeImage(void*, void*, const char* path) {
    if (!path) {
        engine::log("doneChangeImage without a path");
        return;
    }
    // A picture that cannot be shown (not an image, missing, too big) leaves the frame as it is;
    // the texture cache's one log line names the file and why.
    if (!engine::TextureCache::getInstance()->addImage(path)) return;
    // Stored and flushed before the hook runs, so a rebuilt room can already read the new path.
    Kavro::save("imgPhoto", path);
    engine::SettingsStore::getInstance()->flush();
    if (roomHooks().timerRefreshRoom) roomHooks().timerRefreshRoom();
}
