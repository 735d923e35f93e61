#pragma once
// Where asset files are found: every relative path ("basic/face.png") is looked up under the asset
// root; an absolute path is taken as it is.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    static void setAssetRoot(const std::string& directory);
    static const std::string& assetRoot();
    /// The full path of an asset; empty for an empty path.
    static std::string fullPath(const std::string& path);
    static bool exists(const std::string& path);
    /// The whole file, or nothing when it cannot be read.
    static std::optional<std::vector<std::uint8_t>> readBytes(const std::string& path);
    static std::optional<std::string> readText(const std::string& path);
};

}  // namespace engine
