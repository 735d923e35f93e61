#pragma once
#include <string>

namespace assetgen {

/// Renders every PNG of each folder of the pack onto labelled sheets "<folder>_<n>.png" in outDir.
bool writeContactSheets(const std::string& packRoot, const std::string& outDir);

}  // namespace assetgen
