/*
 * Stacks the active children downwards in one pass, after measuring the column so the group can
 * take its height first.
 */
#include "platform/ui/VerticalLayoutGroup.h"

#include "platform/ui/LayoutChildren.h"

namespace brindo {

void VerticalLayoutGroup::SetLayoutVertical()
{
    const std::vector<detail::LayoutChild> children = detail::ActiveLayoutChildren(transform());
    float columnHeight = padding.top + padding.bottom;
    for (const auto& child : children) columnHeight += child.size.y;
    // The guard keeps size() - 1 from wrapping round to a huge unsigned number when there are no
    // children.
    if (!children.empty()) columnHeight += spacing * static_cast<float>(children.size() - 1);
    if (fitHeight) rectTransform().SetSizeDelta({rectTransform().sizeDelta().x, columnHeight});
    const float innerWidth = rectTransform().rect().width - padding.left - padding.right;
    float y = padding.top;
    for (const auto& child : children) {
        const Vector2 size{childExpandWidth ? innerWidth : child.size.x, child.size.y};
        // Takes the child's centre, hence the halves. With top padding 10, spacing 5 and children
        // 100 high, centres lie at 60 and 165.
        detail::PlaceFromTopLeft(*child.rect, size, {padding.left + size.x / 2, y + size.y / 2});
        y += size.y + spacing;
    }
}

} // namespace brindo
