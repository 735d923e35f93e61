/*
 * Hands out folders fixed by macros at build time and makes empty scratch folders.
 */
#include "support/TestPaths.h"

#include <unistd.h>
#include <filesystem>

namespace testing_support {

std::string assetDir() { return POMELIN_TEST_ASSETS; }
std::string sourceDir() { return POMELIN_TEST_SOURCE_DIR; }
std::string binaryDir() { return POMELIN_TEST_BINARY_DIR; }

std::string freshTempDir(const std::string& name) {
    namespace fs = std::filesystem;
    // The process id keeps test programs running at the same time out of each other's folders.
    fs::path dir = fs::path(POMELIN_TEST_BINARY_DIR) / "test-tmp" / (name + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir.string();
}

}  // namespace testing_support
