#include "engine/base/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void assertFailed(const char* condition, const char* message, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: engine check failed: %s (%s)\n", file, line, message, condition);
    std::abort();
}

}  // namespace engine
