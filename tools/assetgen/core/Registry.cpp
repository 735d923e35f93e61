#include "core/Registry.h"

namespace assetgen {
namespace {
// Function-local statics: modules register from other translation units' static initialisers.
std::vector<ImageAsset>& imageList() {
    static std::vector<ImageAsset> list;
    return list;
}
std::vector<FileAsset>& fileList() {
    static std::vector<FileAsset> list;
    return list;
}
}  // namespace

void addImage(ImageAsset asset) { imageList().push_back(std::move(asset)); }
void addFile(FileAsset asset) { fileList().push_back(std::move(asset)); }
const std::vector<ImageAsset>& images() { return imageList(); }
const std::vector<FileAsset>& files() { return fileList(); }

}  // namespace assetgen
