/*
 * Keeps one temporary folder per process, named by process id, for code that reads from a path.
 * Writing and clearing both ask scratchFolder() for it, so the first call to either creates it.
 */
#include "FuzzInput.h"

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fuzz {

const std::string& scratchFolder() {
    static const std::string folder = [] {
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("pomelin-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path.string();
    }();
    // Registered after the folder's name exists, so it runs before the name is destroyed.
    static const bool removedAtExit = std::atexit([] {
                                          // The error-code overload keeps a failed removal from
                                          // throwing inside an exit handler.
                                          std::error_code ignored;
                                          std::filesystem::remove_all(folder, ignored);
                                      }) == 0;
    (void)removedAtExit;
    return folder;
}

std::string writeScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
    const std::string path = scratchFolder() + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

void clearScratchFolder() {
    std::error_code ignored;
    // Removes the entries but keeps the folder, since its creation runs once per process and later
    // writes still need it.
    for (const auto& entry : std::filesystem::directory_iterator(scratchFolder(), ignored))
        std::filesystem::remove_all(entry.path(), ignored);
}

}  // namespace fuzz
