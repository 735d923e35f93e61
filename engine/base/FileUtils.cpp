/*
 * Resolves asset paths against one process-wide root and reads whole files, with failure shown in
 * the result and not thrown.
 */
#include "engine/base/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {

namespace {
// A function-local static is built on first use, so other static initialisers may already call
// this.
std::string& root() {
    static std::string directory = "assets";
    return directory;
}
}  // namespace

void FileUtils::setAssetRoot(const std::string& directory) { root() = directory; }
const std::string& FileUtils::assetRoot() { return root(); }

std::string FileUtils::fullPath(const std::string& path) {
    // With the default root, "basic/face.png" becomes "assets/basic/face.png".
    if (path.empty() || path.front() == '/') return path;
    return (std::filesystem::path(root()) / path).string();
}

bool FileUtils::exists(const std::string& path) {
    std::error_code error;
    // A folder does not count as existing, and a file system error reads as false.
    return !path.empty() && std::filesystem::is_regular_file(fullPath(path), error);
}

std::optional<std::vector<std::uint8_t>> FileUtils::readBytes(const std::string& path) {
    if (path.empty()) return std::nullopt;
    std::ifstream file(fullPath(path), std::ios::binary);
    if (!file) return std::nullopt;
    // An empty file gives an empty vector, which differs from nullopt. Binary mode keeps the bytes
    // unchanged.
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

std::optional<std::string> FileUtils::readText(const std::string& path) {
    if (path.empty()) return std::nullopt;
    std::ifstream file(fullPath(path), std::ios::binary);
    if (!file) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

}  // namespace engine
