#pragma once
// Turns a font style into the files of a bitmap font: the .fnt description in the BMFont text
// format (info, common, page, chars, char and kerning lines) and its page image next to it.

#include "core/Registry.h"
#include "fonts/FontStyle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fonts {

/// Every code a font of the pack holds: printable ASCII and the Latin-1 letters the face has.
std::vector<std::uint32_t> packCharacterSet();

/// The .fnt and "<name>.png" beside it; empty outputs (and a message on stderr) when baking fails.
std::vector<assetgen::FileOutput> makeBitmapFont(const FontStyle& style);

}  // namespace fonts
