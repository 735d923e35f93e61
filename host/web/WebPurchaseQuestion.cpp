// The browser has no message box for SDL to open; the page's own confirmation dialog asks instead.
#include "host/PurchaseQuestion.h"

#include <emscripten.h>

namespace {

// clang-format off
EM_JS(int, pomelinConfirm, (const char* message), {
    return window.confirm("Test store\n\n" + UTF8ToString(message)) ? 1 : 0;
});
// clang-format on

}  // namespace

namespace host {

bool askToBuy(const std::string&, const std::string& question) { return pomelinConfirm(question.c_str()) == 1; }

}  // namespace host
