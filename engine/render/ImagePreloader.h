#pragma once
// Decodes a known list of image files in the background, for start-up: the pictures of the first
// screen decode while the window and its renderer open, and then go into the texture cache. Files
// that fail are left alone; the texture cache reports them when something asks for them.

#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace engine {

class ImagePreloader {
public:
    ImagePreloader() = default;
    ~ImagePreloader();
    ImagePreloader(const ImagePreloader&) = delete;
    ImagePreloader& operator=(const ImagePreloader&) = delete;

    /// Starts decoding the asset paths on background threads.
    void start(std::vector<std::string> paths);
    /// Waits for the decoding and hands every decoded picture to the texture cache. Main thread.
    void finish();

private:
    struct Item {
        std::string path;
        std::string fullPath;
        SDL_Surface* pixels = nullptr;
    };
    void join();

    std::vector<Item> items_;
    std::vector<std::thread> workers_;
};

/// The list file: one asset path a line. Missing or unreadable: an empty list. Only pictures of the
/// asset pack are taken, each once, and at most a few hundred of them.
std::vector<std::string> readImageList(const std::string& file);
/// Writes the list; false when it cannot (the next start then decodes as it goes).
bool writeImageList(const std::string& file, const std::vector<std::string>& paths);

}  // namespace engine
