#pragma once
// One headless renderer for the whole test program: opening one costs more than most tests.

namespace engine {
class Renderer;
}

namespace testing_support {

/// Opened at the first call with that size in points; later calls get the same renderer.
engine::Renderer& sharedHeadlessRenderer(int widthPoints, int heightPoints);

}  // namespace testing_support
