#pragma once
// The desktop host's local test store for the four coin packs: prices from the settings, and a
// purchase that is approved, declined or asked about, as the setting "hostStoreMode" says.

#include <string>

namespace host {

enum class StoreMode { Approve, Decline, Ask };

/// "approve" (also for a missing or unknown value), "decline" or "ask".
StoreMode storeMode();

/// The price text of a coin pack: the setting "hostPrice_<product>", else the pack's default price,
/// else "" for a product that is not sold.
std::string priceOf(const std::string& productId);

/// True for "2000_coins", "6000_coins", "15000_coins" and "50000_coins".
bool isCoinPack(const std::string& productId);

}  // namespace host
