#include "core/ContactSheet.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <vector>

namespace assetgen {

namespace {
constexpr int kCell = 160;
constexpr int kLabel = 16;
constexpr int kColumns = 8;
constexpr int kRows = 6;

void drawChecker(cairo_t* cr, double x, double y, double size) {
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            double shade = (row + column) % 2 ? 0.85 : 0.95;
            cairo_set_source_rgb(cr, shade, shade, shade);
            cairo_rectangle(cr, x + column * size / 8, y + row * size / 8, size / 8, size / 8);
            cairo_fill(cr);
        }
    }
}

bool writeSheet(const std::vector<std::filesystem::path>& files, const std::filesystem::path& root,
                const std::filesystem::path& target) {
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kColumns * kCell,
                                                        kRows * (kCell + kLabel));
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    for (size_t i = 0; i < files.size(); ++i) {
        double x = static_cast<double>(i % kColumns) * kCell;
        double y = static_cast<double>(i / kColumns) * (kCell + kLabel);
        drawChecker(cr, x + 4, y + 4, kCell - 8);
        cairo_surface_t* image = cairo_image_surface_create_from_png(files[i].c_str());
        if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
            int w = cairo_image_surface_get_width(image);
            int h = cairo_image_surface_get_height(image);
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
        if (entry.is_regular_file() && entry.path().extension() == ".png") {
            std::string folder = fs::relative(entry.path().parent_path(), packRoot).string();
            std::replace(folder.begin(), folder.end(), '/', '_');
            byFolder[folder].push_back(entry.path());
        }
    }
    fs::create_directories(outDir);
    bool ok = true;
    for (auto& [folder, files] : byFolder) {
        std::sort(files.begin(), files.end());
        const size_t perSheet = kColumns * kRows;
        for (size_t start = 0, sheet = 1; start < files.size(); start += perSheet, ++sheet) {
            std::vector<fs::path> page(files.begin() + static_cast<long>(start),
                                       files.begin() + static_cast<long>(std::min(files.size(), start + perSheet)));
            fs::path target = fs::path(outDir) / (folder + "_" + std::to_string(sheet) + ".png");
            ok = writeSheet(page, packRoot, target) && ok;
        }
    }
    std::printf("contact sheets in %s\n", outDir.c_str());
    return ok;
}

}  // namespace assetgen
