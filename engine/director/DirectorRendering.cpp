// The director's use of the renderer, linked only into programs that set one.
#include "engine/director/Director.h"
#include "engine/nodes/Node.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
bool rendererIsOpen(const Renderer& renderer) { return renderer.isOpen(); }

Size rendererPointSize(const Renderer& renderer) { return renderer.pointSize(); }

void drawFrame(Renderer& renderer, Node* scene, Color4B clear) {
    renderer.beginFrame(clear);
    if (scene) scene->visit(renderer, AffineTransform::identity());
    renderer.endFrame();
}
}  // namespace

void Director::setRenderer(Renderer* renderer) {
    static const RendererHooks hooks{rendererIsOpen, rendererPointSize, drawFrame};
    renderer_ = renderer;
    rendererHooks_ = renderer ? &hooks : nullptr;
}

}  // namespace engine
