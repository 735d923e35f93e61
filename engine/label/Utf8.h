#pragma once
// UTF-8 helpers shared by the labels and the text field. Malformed bytes decode as U+FFFD, one per
// byte, so a broken string still lays out (as replacement characters) instead of failing.

#include <cstddef>
#include <string>
#include <vector>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

/// The code points of the text.
std::vector<char32_t> decode(const std::string& text);
/// The number of bytes of the last character (0 for an empty text); a stray continuation byte run
/// counts with the lead byte before it, as deleting it must remove the whole character.
std::size_t lastCharLength(const std::string& text);
/// The number of characters (lead bytes) of the text.
std::size_t length(const std::string& text);

}  // namespace engine::utf8
