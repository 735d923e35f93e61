/*
 * Answers from one table of packs and the settings; storeMode and priceOf read their setting on
 * each call, so a changed value counts from the next call.
 */
#include "host/TestStore.h"

#include "engine/storage/SettingsStore.h"

namespace host {

namespace {

struct PackPrice {
    const char* productId;
    const char* price;
};

constexpr PackPrice kDefaultPrices[] = {
    {"2000_coins", "$0.99"},
    {"6000_coins", "$1.99"},
    {"15000_coins", "$3.99"},
    {"50000_coins", "$9.99"},
};

}  // namespace

StoreMode storeMode() {
    std::string mode = engine::SettingsStore::getInstance()->getStringForKey("hostStoreMode");
    if (mode == "decline") return StoreMode::Decline;
    if (mode == "ask") return StoreMode::Ask;
    return StoreMode::Approve;
}

bool isCoinPack(const std::string& productId) {
    for (const PackPrice& pack : kDefaultPrices)
        if (productId == pack.productId) return true;
    return false;
}

std::string priceOf(const std::string& productId) {
    for (const PackPrice& pack : kDefaultPrices) {
        if (productId != pack.productId) continue;
        // Reached for a listed product alone, so a "hostPrice_" setting for another id never gives
        // it a price. An empty setting counts as unset.
        std::string configured = engine::SettingsStore::getInstance()->getStringForKey("hostPrice_" + productId);
        return configured.empty() ? pack.price : configured;
    }
    return "";
}

}  // namespace host
