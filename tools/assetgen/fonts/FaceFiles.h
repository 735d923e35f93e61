#pragma once
// The TrueType faces the fonts are baked from, at the fixed paths where their Debian packages put
// them (scripts/packages.txt installs the packages).

namespace fonts::faces {

// fonts-comfortaa: bold, round letters for the cartoon titles and score panels.
inline constexpr const char* roundedBold = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
// fonts-quicksand: the everyday UI text in four weights.
inline constexpr const char* uiLight = "/usr/share/fonts/truetype/quicksand/Quicksand-Light.ttf";
inline constexpr const char* uiMedium = "/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf";
inline constexpr const char* uiBold = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
// fonts-liberation2: a neutral grotesque for the top bar and the tutorial bubbles.
inline constexpr const char* grotesque = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
// fonts-dotgothic16: letters drawn on a pixel grid.
inline constexpr const char* pixel = "/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf";
// fonts-cabinsketch: rough, hand-drawn strokes for the chalk board.
inline constexpr const char* sketch = "/usr/share/fonts/truetype/cabinsketch/CabinSketch-Bold.ttf";
// fonts-dejavu-core: the system font that text labels without a bitmap font use.
inline constexpr const char* systemRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* systemBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

/// The Debian package that installs a face file, for the message when it is missing.
const char* packageOf(const char* faceFile);

}  // namespace fonts::faces
