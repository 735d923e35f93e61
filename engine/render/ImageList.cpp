// The list of the first screen's pictures, kept between starts (see ImagePreloader.h).
#include "engine/base/FileUtils.h"
#include "engine/render/ImagePreloader.h"

#include <filesystem>
#include <fstream>
#include <unordered_set>

namespace engine {

namespace {
/// The first screen shows a few dozen pictures; a list longer than this is not one the game wrote.
constexpr std::size_t kMostListedImages = 256;
constexpr std::size_t kLongestListedPath = 256;
}  // namespace

std::vector<std::string> readImageList(const std::string& file) {
    std::vector<std::string> paths;
    std::unordered_set<std::string> seen;
    std::ifstream in(file);
    // Reading stops at the bound, so a damaged or hostile list costs no more than a good one.
    const std::size_t mostLines = kMostListedImages * 4;
    std::string line;
    for (std::size_t n = 0; n < mostLines && paths.size() < kMostListedImages && std::getline(in, line); ++n) {
        if (line.empty() || line.size() > kLongestListedPath || line.find("..") != std::string::npos ||
            line.front() == '/')
            continue;
        if (seen.count(line)) continue;
        std::error_code error;
        if (!std::filesystem::is_regular_file(FileUtils::fullPath(line), error)) continue;  // not in the pack
        seen.insert(line);
        paths.push_back(line);
    }
    return paths;
}

bool writeImageList(const std::string& file, const std::vector<std::string>& paths) {
    std::ofstream out(file, std::ios::trunc);
    for (const std::string& path : paths) out << path << '\n';
    return static_cast<bool>(out);
}

}  // namespace engine
