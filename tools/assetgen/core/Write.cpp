#include "core/Write.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace assetgen {

namespace {
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(closure);
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}
}  // namespace

std::vector<std::uint8_t> renderPng(const ImageAsset& image) {
    std::vector<std::uint8_t> bytes;
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return bytes;
    cairo_t* cr = cairo_create(surface);
    image.draw(cr, image.width, image.height);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_write_to_png_stream(surface, appendBytes, &bytes);
    cairo_surface_destroy(surface);
    return bytes;
}

bool writeIfChanged(const std::string& root, const FileOutput& output) {
    namespace fs = std::filesystem;
    fs::path target = fs::path(root) / output.path;
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    {
        std::ifstream existing(target, std::ios::binary);
        if (existing) {
            std::vector<std::uint8_t> old((std::istreambuf_iterator<char>(existing)),
                                          std::istreambuf_iterator<char>());
            if (old == output.bytes) return true;
        }
    }
    fs::path temporary = target;
    temporary += ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file) return false;
        file.write(reinterpret_cast<const char*>(output.bytes.data()),
                   static_cast<std::streamsize>(output.bytes.size()));
        if (!file) return false;
    }
    fs::rename(temporary, target, error);
    return !error;
}

}  // namespace assetgen
