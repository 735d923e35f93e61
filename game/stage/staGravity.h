#pragma once
// Placement anchors of the stage. A position given with a screen gravity is measured from that
// point of the design space; a node gravity shifts the node (whose anchor is its centre) so that the
// named corner or edge of the node sits on the position. For labels the gravity picks the anchor.

#include "engine/base/Geometry.h"

enum staGravity : int {
    staLeft = 0,
    staRight = 1,
    staTop = 2,
    staBottom = 3,
    staCenter = 4,
    staTopLeft = 5,
    staTopCenter = 6,
    staTopRight = 7,
    staMiddleLeft = 8,
    staMiddle = 9,
    staMiddleRight = 10,
    staBottomLeft = 11,
    staBottomCenter = 12,
    staBottomRight = 13,
    staNone = 14,
};

/// The point of a width x height design space that the gravity names.
engine::Vec2 staScreenAnchor(staGravity gravity, float width, float height);
/// The shift that puts the named side of a centred w x h node on its position.
engine::Vec2 staNodeOffset(staGravity gravity, float w, float h);
/// The anchor point a label gets for the gravity.
engine::Vec2 staLabelAnchor(staGravity gravity);
