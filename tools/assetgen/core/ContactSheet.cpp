/*
 * Renders overview pages of an image pack: the PNG and JPEG files below a root folder are grouped
 * by folder, sorted, and laid out as labelled thumbnails on numbered PNG sheets.
 * writeContactSheets() collects and splits the files, writeSheet() paints one page, and
 * loadImage() picks the decoder by extension. Load errors travel as Cairo error surfaces, which
 * writeSheet() checks before drawing; the returned result reflects only whether the sheets could
 * be written.
 */
#include "core/ContactSheet.h"

#include <cairo.h>
#include <jpeglib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <vector>

namespace assetgen {

namespace {
constexpr int kCell = 160;
constexpr int kLabel = 16;
// A sheet holds 8 * 6 = 48 images and measures 1280 x 1056 pixels, each row being a cell of 160
// plus a label of 16.
constexpr int kColumns = 8;
constexpr int kRows = 6;

void drawChecker(cairo_t* cr, double x, double y, double size) {
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            // Two light greys alternate so that transparent parts of an image can be told from
            // white ones.
            double shade = (row + column) % 2 ? 0.85 : 0.95;
            cairo_set_source_rgb(cr, shade, shade, shade);
            cairo_rectangle(cr, x + column * size / 8, y + row * size / 8, size / 8, size / 8);
            cairo_fill(cr);
        }
    }
}

// The pack's backgrounds are JPEG files; Cairo reads PNG only, so they are decoded here.
cairo_surface_t* loadJpeg(const std::filesystem::path& file) {
    FILE* input = std::fopen(file.c_str(), "rb");
    if (!input) return cairo_image_surface_create_from_png(file.c_str());  // an error surface
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, input);
    jpeg_read_header(&info, TRUE);
    // Must be set after the header is read, which fills in the defaults, and before decompression
    // starts. The row buffer counts on three bytes per pixel.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const int w = static_cast<int>(info.output_width), h = static_cast<int>(info.output_height);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    unsigned char* pixels = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
    while (info.output_scanline < info.output_height) {
        // The row's address uses Cairo's stride, which may be larger than the pixels need, and is
        // taken before jpeg_read_scanlines moves output_scanline on.
        auto* words = reinterpret_cast<std::uint32_t*>(pixels + static_cast<size_t>(info.output_scanline) *
                                                                    static_cast<size_t>(stride));
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = &row[static_cast<size_t>(x) * 3];
            // RGB24 keeps each pixel in a 32-bit word with red in bits 16 to 23, so 255, 128, 0
            // becomes 0x00FF8000.
            words[x] = (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
        }
    }
    // Cairo has to be told that the pixels were changed behind its back.
    cairo_surface_mark_dirty(surface);
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(input);
    return surface;
}

cairo_surface_t* loadImage(const std::filesystem::path& file) {
    if (file.extension() == ".jpg") return loadJpeg(file);
    return cairo_image_surface_create_from_png(file.c_str());
}

// Takes at most kColumns * kRows files; further ones would fall below the sheet's edge.
bool writeSheet(const std::vector<std::filesystem::path>& files, const std::filesystem::path& root,
                const std::filesystem::path& target) {
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kColumns * kCell, kRows * (kCell + kLabel));
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    for (size_t i = 0; i < files.size(); ++i) {
        // Cells fill row by row: file 10 goes to column 2 of row 1, at (320, 176).
        double x = static_cast<double>(i % kColumns) * kCell;
        double y = static_cast<double>(i / kColumns) * (kCell + kLabel);
        drawChecker(cr, x + 4, y + 4, kCell - 8);
        cairo_surface_t* image = loadImage(files[i]);
        // A file that fails to load keeps its empty checkerboard and label, and the sheet goes on.
        if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
            int w = cairo_image_surface_get_width(image);
            int h = cairo_image_surface_get_height(image);
            // The longer side is fitted into 152 pixels, so 304 x 100 is halved. The cap of 1
            // keeps small images at their own size.
            double scale = std::min(1.0, (kCell - 8.0) / std::max(w, h));
            cairo_save(cr);
            cairo_translate(cr, x + (kCell - w * scale) / 2, y + (kCell - h * scale) / 2);
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, image, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        cairo_surface_destroy(image);
        std::string label = std::filesystem::relative(files[i], root).string();
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 10);
        cairo_move_to(cr, x + 4, y + kCell + 11);
        cairo_show_text(cr, label.c_str());
    }
    cairo_destroy(cr);
    bool ok = cairo_surface_write_to_png(sheet, target.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    return ok;
}
}  // namespace

bool writeContactSheets(const std::string& packRoot, const std::string& outDir) {
    namespace fs = std::filesystem;
    std::map<std::string, std::vector<fs::path>> byFolder;
    for (const auto& entry : fs::recursive_directory_iterator(packRoot)) {
        const auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".png" || extension == ".jpg")) {
            std::string folder = fs::relative(entry.path().parent_path(), packRoot).string();
            // The folder becomes part of a file name, so "ui/menu" turns into "ui_menu". Folders
            // that come out equal this way share their sheets.
            std::replace(folder.begin(), folder.end(), '/', '_');
            byFolder[folder].push_back(entry.path());
        }
    }
    fs::create_directories(outDir);
    bool ok = true;
    for (auto& [folder, files] : byFolder) {
        // Directory iteration has no fixed order; sorting keeps the pages the same from run to
        // run.
        std::sort(files.begin(), files.end());
        const size_t perSheet = kColumns * kRows;
        // With 100 files the pages start at 0, 48 and 96, and the third holds the last 4.
        for (size_t start = 0, sheet = 1; start < files.size(); start += perSheet, ++sheet) {
            std::vector<fs::path> page(files.begin() + static_cast<long>(start),
                                       files.begin() + static_cast<long>(std::min(files.size(), start + perSheet)));
            fs::path target = fs::path(outDir) / (folder + "_" + std::to_string(sheet) + ".png");
            // writeSheet() stands first so that it still runs after an earlier sheet has failed.
            ok = writeSheet(page, packRoot, target) && ok;
        }
    }
    std::printf("contact sheets in %s\n", outDir.c_str());
    return ok;
}

}  // namespace assetgen
