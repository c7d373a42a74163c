// LayoutChildren: what the layout groups share — the active children they
// place, in sibling order, with the size each asks for, and where an
// alignment puts things.
#pragma once

#include "platform/core/Math.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <vector>

namespace brindo::detail {

struct LayoutChild {
    RectTransform* rect;
    // The layout element's preferred size where it sets one, else the child's own.
    Vector2 size;
};

[[nodiscard]] std::vector<LayoutChild> ActiveLayoutChildren(Transform& parent);
// 0, 0.5 or 1: where along each axis the alignment puts things (x from the left, y from the top).
[[nodiscard]] Vector2 AlignmentFraction(TextAnchor anchor);
// Anchors the child at its parent's top-left corner and places its centre `centre` from there (y downwards).
void PlaceFromTopLeft(RectTransform& child, Vector2 size, Vector2 centre);

} // namespace brindo::detail
