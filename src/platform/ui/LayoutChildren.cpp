/*
 * Gathers the children's sizes and converts positions measured right and down from a corner into
 * anchor settings.
 */
#include "platform/ui/LayoutChildren.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutElement.h"

namespace brindo::detail {

std::vector<LayoutChild> ActiveLayoutChildren(Transform& parent)
{
    std::vector<LayoutChild> children;
    for (int i = 0; i < parent.childCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(&parent.GetChild(i));
        // Children without a RectTransform are skipped, and only the child's own active flag
        // counts.
        if (child == nullptr || !child->gameObject().activeSelf()) continue;
        Vector2 size{child->rect().width, child->rect().height};
        const auto* element = child->gameObject().GetComponent<LayoutElement>();
        if (element != nullptr && element->enabled()) {
            // Zero is a real preferred size; only a negative one leaves the child's own.
            if (element->preferredWidth >= 0) size.x = element->preferredWidth;
            if (element->preferredHeight >= 0) size.y = element->preferredHeight;
        }
        children.push_back({child, size});
    }
    return children;
}

Vector2 AlignmentFraction(TextAnchor anchor)
{
    // Relies on the anchors being numbered in rows of three, left to right and top to bottom:
    // index 5 gives (1, 0.5).
    const int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

void PlaceFromTopLeft(RectTransform& child, Vector2 size, Vector2 centre)
{
    child.SetAnchors({0, 1}, {0, 1});
    child.SetPivot({0.5f, 0.5f});
    child.SetSizeDelta(size);
    // Anchored y points up, so the downward distance is negated.
    child.SetAnchoredPosition({centre.x, -centre.y});
}

} // namespace brindo::detail
