#pragma once
// Floating-point numbers to and from text, the same on every platform: the shortest text that reads
// back as the same float, and a strict parse of a whole word. The browser build's C++ library has no
// floating-point to_chars/from_chars; there the C library does the work with the same results.

#include <string>
#include <string_view>

namespace engine {

/// The shortest text that reads back as value ("0.5", "12", "1e+20").
std::string floatText(float value);
/// Reads the whole of text as a float; false when any of it is not part of the number.
bool parseFloat(std::string_view text, float& value);

/// The C-library versions the browser build uses, built everywhere so that they can be checked
/// against the C++ library's.
std::string floatTextByPrintf(float value);
bool parseFloatByStrtof(std::string_view text, float& value);

}  // namespace engine
