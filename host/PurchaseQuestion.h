#pragma once
// The local test store's question in "ask" mode: the window's message box on a desktop, the
// page's confirmation dialog in the browser (host/web/).

#include <string>

namespace host {

/// Asks the player the question about buying productId; true when they chose to buy. A question
/// that cannot be shown declines (with a log line).
bool askToBuy(const std::string& productId, const std::string& question);

}  // namespace host
