#pragma once
#include <string>

namespace testing_support {

/// The asset pack the tests run against.
std::string assetDir();
/// The source tree (for tests that read the game's own sources).
std::string sourceDir();
/// The build tree (where the executable is).
std::string binaryDir();
/// A fresh, empty folder under the build tree, unique to the calling test.
std::string freshTempDir(const std::string& name);

}  // namespace testing_support
