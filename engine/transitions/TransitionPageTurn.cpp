#include "engine/transitions/TransitionPageTurn.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kStripsAcross = 24, kStripsUp = 32;

float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
}  // namespace

TransitionPageTurn* TransitionPageTurn::create(float duration, Scene* scene, bool backwards) {
    return createObject<TransitionPageTurn>(duration, scene, backwards);
}

bool TransitionPageTurn::init(float duration, Scene* scene, bool backwards) {
    if (!TransitionScene::init(duration, scene)) return false;
    backwards_ = backwards;
    setInSceneOnTop(backwards);
    return true;
}

TransitionPageTurn::PagePoint TransitionPageTurn::pagePoint(Vec2 p) const {
    Size size = getContentSize();
    // The roll moves against this direction: slightly tilted, so the bottom-right corner lifts first.
    float len = std::sqrt(1 + 0.3f * 0.3f);
    Vec2 across(1 / len, -0.3f / len);
    float radius = std::max(1.0f, std::min(size.width, size.height) / 8);
    float corners[4] = {dot({0, 0}, across), dot({size.width, 0}, across), dot({0, size.height}, across),
                        dot({size.width, size.height}, across)};
    float nearest = *std::min_element(corners, corners + 4), farthest = *std::max_element(corners, corners + 4);
    // The roll's line starts at the far corner and ends past the near one by half a turn, so the
    // whole page has rolled over and out of the window.
    float fold = farthest - turned() * (farthest - nearest + kPi * radius);
    float s = dot(p, across);
    PagePoint out{p, 0, false};
    if (s <= fold) return out;
    float arc = s - fold, moved = s;
    if (arc < kPi * radius) {
        moved = fold + radius * std::sin(arc / radius);
        out.height = radius * (1 - std::cos(arc / radius));
        out.underside = arc > kPi * radius / 2;
    } else {
        moved = fold - (arc - kPi * radius);
        out.height = 2 * radius;
        out.underside = true;
    }
    out.position = {p.x + across.x * (moved - s), p.y + across.y * (moved - s)};
    return out;
}

void TransitionPageTurn::drawScenes(Renderer& renderer, const AffineTransform& toWorld) {
    Scene* page = backwards_ ? getInScene() : getOutScene();
    Scene* below = backwards_ ? getOutScene() : getInScene();
    drawScene(below, renderer, toWorld);
    Size size = getContentSize();
    if (turned() >= 1 || !snapshot_.capture(page, size)) return;

    struct Piece {
        Vec2 from[4], to[4];
        float height;
        Color4B color;
    };
    std::vector<Piece> pieces;
    pieces.reserve(kStripsAcross * kStripsUp);
    float dx = size.width / kStripsAcross, dy = size.height / kStripsUp;
    for (int j = 0; j < kStripsUp; ++j) {
        for (int i = 0; i < kStripsAcross; ++i) {
            float x0 = dx * static_cast<float>(i), y0 = dy * static_cast<float>(j);
            Piece piece{{{x0, y0}, {x0 + dx, y0}, {x0, y0 + dy}, {x0 + dx, y0 + dy}}, {}, 0, {}};
            bool underside = false;
            for (int k = 0; k < 4; ++k) {
                PagePoint q = pagePoint(piece.from[k]);
                piece.to[k] = toWorld.apply(q.position);
                piece.height += q.height / 4;
                underside = underside || q.underside;
            }
            // Light falls from above: the roll darkens as it turns away, the underside is dimmer.
            std::uint8_t light = underside ? 190 : static_cast<std::uint8_t>(255 - std::min(60.0f, piece.height));
            piece.color = {light, light, light, 255};
            pieces.push_back(piece);
        }
    }
    // Lower parts of the page first, so the roll covers what lies under it.
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.height < b.height; });
    for (const Piece& piece : pieces) snapshot_.addPiece(renderer, piece.from, piece.to, piece.color);
}

}  // namespace engine
