#pragma once
#include "core/Registry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

/// Draws the image on a transparent surface of its size and returns the PNG bytes.
std::vector<std::uint8_t> renderPng(const ImageAsset& image);

/// Draws the image on an opaque white surface and returns baseline JPEG bytes at a fixed quality
/// (the same drawing always gives the same bytes).
std::vector<std::uint8_t> renderJpeg(const ImageAsset& image);

/// JPEG for paths ending in ".jpg", PNG otherwise.
std::vector<std::uint8_t> renderImage(const ImageAsset& image);

/// Writes root/output.path, creating folders; leaves the file alone when it already holds the bytes.
bool writeIfChanged(const std::string& root, const FileOutput& output);

}  // namespace assetgen
