#pragma once
// Pictures that are the player's own files rather than assets (photos): written as PNG files so
// that the name never holds a part-written picture, and decoded many at once into textures, shrunk
// when they are shown small. Both are safe off the main thread except where said.

#include "engine/base/Ref.h"

#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

class Texture;

/// Writes the RGBA32 pixels as a PNG file at path: into a file beside it first, flushed to the disk,
/// then renamed over path. False (with a log line) when it cannot; then nothing is left at path or
/// beside it. Safe on any thread once preparePictureCodecs ran on the main thread.
bool writePngFile(SDL_Surface* rgba, const std::string& path);

/// Loads the decoders the functions here use. Main thread, before the first use.
void preparePictureCodecs();

/// Decodes the files (full paths) on a few threads at once. Each texture keeps the file's size in
/// points (its content size) but holds at most `pixelScale` of its pixels per point (1: all of
/// them; 0.17: a thumbnail), and is named by its full path. A file that is missing or no picture
/// gives nullptr in its place. Main thread (the textures are made there).
std::vector<RefPtr<Texture>> decodePictureFiles(const std::vector<std::string>& fullPaths, float pixelScale);

}  // namespace engine
