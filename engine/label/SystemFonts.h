#pragma once
// The system fonts text labels draw with: a font name ("Helvetica", "Arial-BoldMT", ...) maps to a
// font file of the asset pack; a name ending in ".ttf" is a font file itself. Opened fonts are kept
// per file and size for the life of the process.

#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class SystemFonts {
public:
    /// The asset path of the default font.
    static const char* defaultFontFile();
    /// The font file for the name; an unknown name, or a .ttf file that does not exist, gives the
    /// default font and one log line.
    static std::string fileForName(const std::string& fontName);
    /// The opened font, or nullptr (and a log line) when SDL_ttf cannot open it.
    static TTF_Font* open(const std::string& fontFile, int size);
};

}  // namespace engine
