/*
 * Turns registered drawings into PNG or JPEG bytes in memory and puts finished bytes on disk.
 * renderImage picks the encoder from the path, and both encoders run the asset's draw function on
 * a fresh Cairo surface of the asset's size before encoding it. An empty result means that no
 * surface could be created, which main reports as a failure. Nothing here keeps state between
 * calls, so main's worker threads can each render and write their own asset.
 */
#include "core/Write.h"

#include <jpeglib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace assetgen {

namespace {
// Cairo delivers the PNG in pieces, so each call appends to the vector behind closure instead of
// replacing it.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(closure);
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}
}  // namespace

std::vector<std::uint8_t> renderPng(const ImageAsset& image) {
    std::vector<std::uint8_t> bytes;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return bytes;
    cairo_t* cr = cairo_create(surface);
    image.draw(cr, image.width, image.height);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_write_to_png_stream(surface, appendBytes, &bytes);
    cairo_surface_destroy(surface);
    return bytes;
}

std::vector<std::uint8_t> renderJpeg(const ImageAsset& image) {
    constexpr int kQuality = 88;
    std::vector<std::uint8_t> bytes;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, image.width, image.height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return bytes;
    cairo_t* cr = cairo_create(surface);
    // JPEG has no alpha and a new RGB24 surface is black, so without this fill every area the
    // drawing leaves out would come out black.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    image.draw(cr, image.width, image.height);
    cairo_destroy(cr);
    // The pixels are read straight from memory below, so pending drawing has to reach them first.
    cairo_surface_flush(surface);

    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer and size 0 libjpeg allocates the output itself and grows it as needed.
    // The memory comes from malloc, hence the copy into bytes and the std::free at the end.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set before; they also reset the
    // quantisation tables, so the quality comes after.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, kQuality, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(image.width) * 3);
    while (info.next_scanline < info.image_height) {
        // Cairo keeps RGB24 as native-endian 32-bit words 0x00RRGGBB.
        const auto* words = reinterpret_cast<const std::uint32_t*>(pixels + static_cast<size_t>(info.next_scanline) *
                                                                                static_cast<size_t>(stride));
        for (int x = 0; x < image.width; ++x) {
            // A word 0x00FF8040 gives 255, 128, 64: each cast keeps the low eight bits of the
            // shifted word.
            row[static_cast<size_t>(x) * 3 + 0] = static_cast<unsigned char>(words[x] >> 16);
            row[static_cast<size_t>(x) * 3 + 1] = static_cast<unsigned char>(words[x] >> 8);
            row[static_cast<size_t>(x) * 3 + 2] = static_cast<unsigned char>(words[x]);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    // Writes out what the encoder still holds and settles buffer and size, so neither may be read
    // earlier.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    bytes.assign(buffer, buffer + size);
    std::free(buffer);
    cairo_surface_destroy(surface);
    return bytes;
}

std::vector<std::uint8_t> renderImage(const ImageAsset& image) {
    const std::string& path = image.path;
    // The length test keeps size() - 4 from wrapping around. The match is case-sensitive, so
    // "a.JPG" becomes a PNG.
    if (path.size() > 4 && path.compare(path.size() - 4, 4, ".jpg") == 0) return renderJpeg(image);
    return renderPng(image);
}

bool writeIfChanged(const std::string& root, const FileOutput& output) {
    namespace fs = std::filesystem;
    fs::path target = fs::path(root) / output.path;
    std::error_code error;
    // A failure here is not tested on its own: opening the temporary file below then fails and
    // returns false.
    fs::create_directories(target.parent_path(), error);
    {
        // The scope closes the old file before the rename replaces it.
        std::ifstream existing(target, std::ios::binary);
        if (existing) {
            std::vector<std::uint8_t> old((std::istreambuf_iterator<char>(existing)), std::istreambuf_iterator<char>());
            if (old == output.bytes) return true;
        }
    }
    // The bytes go to a neighbour in the same folder, so the rename stays within one file system
    // and a failed write leaves the old target as it was.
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
