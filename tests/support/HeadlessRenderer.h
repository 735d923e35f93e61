#pragma once
// One headless renderer for the whole test program: opening one costs more than most tests.

namespace engine {
class Renderer;
}

namespace testing_support {

/// Opened at the first call with that size in points; later calls get the same renderer.
engine::Renderer& sharedHeadlessRenderer(int widthPoints, int heightPoints);

/// Closes the shared renderer, if one was opened, and shuts SDL down, so that no thread of the GL
/// driver is still running when the leak checker looks at the process at exit.
void closeSharedHeadlessRenderer();

}  // namespace testing_support
