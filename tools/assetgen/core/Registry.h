#pragma once
// Every asset of the pack is registered once, by path, with the function that makes its bytes.
// Modules register from static initialisers (see ASSETGEN_MODULE) so that adding a module needs no
// edit elsewhere.

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

/// A picture drawn with Cairo onto a transparent ARGB surface of exactly width x height pixels.
struct ImageAsset {
    std::string path;  // relative to the pack root, e.g. "basic/face.png"
    int width = 0;
    int height = 0;
    std::function<void(cairo_t* cr, int width, int height)> draw;
};

/// Any other file (fonts, sounds, plists): the function returns the file's bytes.
/// One producer may write several files (a .fnt and its page images): it returns them all.
struct FileOutput {
    std::string path;
    std::vector<std::uint8_t> bytes;
};
struct FileAsset {
    std::string name;  // a label for logs; the outputs carry the paths
    std::function<std::vector<FileOutput>()> make;
};

void addImage(ImageAsset asset);
void addFile(FileAsset asset);

const std::vector<ImageAsset>& images();
const std::vector<FileAsset>& files();

/// Registers the function body as a module that runs before main().
struct ModuleRegistration {
    explicit ModuleRegistration(void (*registerAssets)()) { registerAssets(); }
};

}  // namespace assetgen

#define ASSETGEN_CONCAT_INNER(a, b) a##b
#define ASSETGEN_CONCAT(a, b) ASSETGEN_CONCAT_INNER(a, b)
/// ASSETGEN_MODULE(room_furniture) { assetgen::addImage({...}); }
#define ASSETGEN_MODULE(name)                                                                             \
    static void ASSETGEN_CONCAT(assetgenRegister_, name)();                                               \
    static assetgen::ModuleRegistration ASSETGEN_CONCAT(assetgenModule_,                                  \
                                                        name)(&ASSETGEN_CONCAT(assetgenRegister_, name)); \
    static void ASSETGEN_CONCAT(assetgenRegister_, name)()
