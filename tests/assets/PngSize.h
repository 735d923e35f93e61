#pragma once
// Picture sizes of the asset pack, read from the PNG header alone.

#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace asset_test {

struct Size {
    int width = 0, height = 0;
};

/// Width and height from a PNG's header chunk; (0, 0) when the file is missing or no PNG.
inline Size pngSize(const std::string& relative) {
    std::ifstream in(testing_support::assetDir() + "/" + relative, std::ios::binary);
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return {};
    if (header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return {};
    auto be = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
    return {be(16), be(20)};
}

inline void expectSize(const std::string& path, int width, int height) {
    Size size = pngSize(path);
    EXPECT_EQ(size.width, width) << path;
    EXPECT_EQ(size.height, height) << path;
}

}  // namespace asset_test
