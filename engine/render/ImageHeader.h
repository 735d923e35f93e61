#pragma once
// The size an image file says it has, read from its header alone, so a picture too large to decode
// is refused before any pixel memory is taken. Knows PNG, JPEG and BMP headers. A GIF is none of them:
// the system's GIF decoder crashes on some damaged files and sizes its picture by frames the header
// does not give, so a GIF is never decoded.

#include <optional>
#include <string>

namespace engine {

struct ImageDimensions {
    long width = 0;
    long height = 0;
};

/// The width and height the file's header gives, or nothing when the file cannot be read or is none
/// of the known formats.
std::optional<ImageDimensions> readImageDimensions(const std::string& fullPath);

}  // namespace engine
