#pragma once
// Drawing through a mask: a picture whose every pixel is the content's colour, with the content's
// alpha times the mask's alpha at that point. The result is a texture the size of the mask, holding
// premultiplied colour; a sprite shows it with BlendMode::PremultipliedAlpha, and its colour and
// opacity then tint and fade the masked picture.

namespace engine {

class Node;
class Renderer;
class Sprite;
class Texture;

/// Multiplies what the current render target holds (colour and alpha) by the mask's alpha, the mask
/// stretched over the whole target. False (and a log line) when the renderer cannot blend so.
bool multiplyByMaskAlpha(Renderer& renderer, Texture* mask);

/// Draws content (at its own position, in the mask's point space: (0, 0) is the mask's bottom left)
/// into a new texture of the mask's size and cuts it by the mask. nullptr (and a log line) without
/// an open renderer; without the blending it needs, the content comes back uncut.
Texture* renderThroughMask(Node* content, Texture* mask);

/// Makes the sprite show content through the mask (texture and blend mode). False when nothing
/// could be drawn; the sprite is then unchanged.
bool showThroughMask(Sprite* sprite, Node* content, Texture* mask);

}  // namespace engine
