/*
 * Measures the whole row first, then walks the children from left to right in distances from the
 * rectangle's top-left corner.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include "platform/ui/LayoutChildren.h"

namespace brindo {

void HorizontalLayoutGroup::SetLayoutHorizontal()
{
    const std::vector<detail::LayoutChild> children = detail::ActiveLayoutChildren(transform());
    // The count is unsigned, so with no children the subtraction below would wrap to a huge
    // number.
    if (children.empty()) return;
    float rowWidth = spacing * static_cast<float>(children.size() - 1);
    for (const auto& child : children) rowWidth += child.size.x;
    const Rect area = rectTransform().rect();
    const Vector2 align = detail::AlignmentFraction(childAlignment);
    const float innerWidth = area.width - padding.left - padding.right;
    const float innerHeight = area.height - padding.top - padding.bottom;
    // With 300 units inside and a row of 200, centring starts 50 units after the left padding.
    float x = padding.left + (innerWidth - rowWidth) * align.x;
    for (const auto& child : children) {
        const float y = padding.top + (innerHeight - child.size.y) * align.y;
        detail::PlaceFromTopLeft(*child.rect, child.size, {x + child.size.x / 2, y + child.size.y / 2});
        x += child.size.x + spacing;
    }
}

} // namespace brindo
