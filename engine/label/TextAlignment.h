#pragma once
// How the lines of a label line up: each line flush left, centred or flush right.

namespace engine {

enum class TextAlignment { Left, Center, Right };
enum class VerticalTextAlignment { Top, Center, Bottom };

}  // namespace engine
