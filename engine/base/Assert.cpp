/*
 * Sends a failed engine check to the one process-wide handler, or reports it and aborts while none
 * is installed.
 */
#include "engine/base/Assert.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace engine {

namespace {
CheckFailureHandler installed = nullptr;
}  // namespace

CheckFailureHandler setCheckFailureHandler(CheckFailureHandler handler) { return std::exchange(installed, handler); }

void assertFailed(const char* condition, const char* message, const char* file, int line) {
    if (installed) {
        installed(condition, message, file, line);
        // Returning resumes the code after the check, with its condition still false.
        return;
    }
    std::fprintf(stderr, "%s:%d: engine check failed: %s (%s)\n", file, line, message, condition);
    std::abort();
}

}  // namespace engine
