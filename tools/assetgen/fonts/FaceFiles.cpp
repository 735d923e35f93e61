/*
 * Finds the package to name in an error message by looking for a known folder name inside the
 * face's path.
 */
#include "fonts/FaceFiles.h"

#include <cstring>

namespace fonts::faces {

const char* packageOf(const char* faceFile) {
    struct Entry {
        const char* folder;
        const char* package;
    };
    static const Entry entries[] = {
        {"/comfortaa/", "fonts-comfortaa"},     {"/quicksand/", "fonts-quicksand"},
        {"/liberation2/", "fonts-liberation2"}, {"/dotgothic16/", "fonts-dotgothic16"},
        {"/cabinsketch/", "fonts-cabinsketch"}, {"/dejavu/", "fonts-dejavu-core"},
    };
    for (const auto& entry : entries) {
        if (std::strstr(faceFile, entry.folder)) return entry.package;
    }
    // Worded to read on after "install" in the callers' messages when no folder matches.
    return "a font package";
}

}  // namespace fonts::faces
