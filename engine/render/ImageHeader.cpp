/*
 * Reads a picture's size from its leading bytes without decoding pixels. PNG and BMP sizes sit at
 * fixed offsets in the first 26 bytes, while a JPEG has to be walked segment by segment. A failed
 * read or an unknown signature gives an empty optional.
 */
#include "engine/render/ImageHeader.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {

namespace {

using Bytes = std::array<unsigned char, 32>;

// The first byte weighs most: 02 80 gives 2 * 256 + 128 = 640.
long bigEndian(const unsigned char* p, int n) {
    long v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | p[i];
    return v;
}

long littleEndian(const unsigned char* p, int n) {
    long v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

/// JPEG keeps its size in the first start-of-frame segment, after any number of other segments.
std::optional<ImageDimensions> jpegDimensions(std::ifstream& in) {
    // Starts just past the two-byte start-of-image marker the caller has checked.
    in.seekg(2);
    for (int segments = 0; segments < 10000; ++segments) {
        unsigned char marker[4];
        if (!in.read(reinterpret_cast<char*>(marker), 2) || marker[0] != 0xFF) return std::nullopt;
        while (marker[1] == 0xFF) {  // fill bytes
            if (!in.read(reinterpret_cast<char*>(marker + 1), 1)) return std::nullopt;
        }
        const unsigned char type = marker[1];
        if (type == 0xD8 || (type >= 0xD0 && type <= 0xD7) || type == 0x01) continue;  // no length
        if (!in.read(reinterpret_cast<char*>(marker + 2), 2)) return std::nullopt;
        const long length = bigEndian(marker + 2, 2);
        if (length < 2) return std::nullopt;
        // C4, C8 and CC lie inside the range but do not start a frame.
        const bool startOfFrame = type >= 0xC0 && type <= 0xCF && type != 0xC4 && type != 0xC8 && type != 0xCC;
        if (startOfFrame) {
            unsigned char frame[5];
            // The length counts its own two bytes, so 7 leaves room for the five read here:
            // precision, height, then width.
            if (length < 7 || !in.read(reinterpret_cast<char*>(frame), 5)) return std::nullopt;
            return ImageDimensions{bigEndian(frame + 3, 2), bigEndian(frame + 1, 2)};
        }
        // Two of the counted bytes are already read, so only the rest is skipped.
        in.seekg(length - 2, std::ios::cur);
    }
    return std::nullopt;
}

}  // namespace

std::optional<ImageDimensions> readImageDimensions(const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary);
    Bytes head{};
    // A shorter file passes with at least 10 bytes; head was zeroed, so the bytes it lacks compare
    // as zero.
    if (!in.read(reinterpret_cast<char*>(head.data()), 26) && in.gcount() < 10) return std::nullopt;
    const unsigned char* h = head.data();
    if (std::memcmp(h, "\x89PNG\r\n\x1a\n", 8) == 0 && std::memcmp(h + 12, "IHDR", 4) == 0) {
        return ImageDimensions{bigEndian(h + 16, 4), bigEndian(h + 20, 4)};
    }
    if (h[0] == 'B' && h[1] == 'M') {
        // A BMP stored bottom-up has a positive height, top-down a negative one.
        const auto height = static_cast<std::int32_t>(littleEndian(h + 22, 4));
        return ImageDimensions{static_cast<std::int32_t>(littleEndian(h + 18, 4)), height < 0 ? -long{height} : height};
    }
    if (h[0] == 0xFF && h[1] == 0xD8) {
        // A short first read leaves the stream failed, and the JPEG walk could not read until that
        // is cleared.
        in.clear();
        return jpegDimensions(in);
    }
    return std::nullopt;
}

}  // namespace engine
