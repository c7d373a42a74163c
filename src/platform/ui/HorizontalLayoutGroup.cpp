#include "platform/ui/HorizontalLayoutGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutElement.h"

#include <vector>

namespace brindo {
namespace {

// 0, 0.5 or 1: where along each axis the alignment puts things (x from the left, y from the top).
Vector2 AlignmentFraction(TextAnchor anchor)
{
    const int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

Vector2 PreferredSize(RectTransform& child)
{
    Vector2 size{child.rect().width, child.rect().height};
    if (const auto* element = child.gameObject().GetComponent<LayoutElement>(); element != nullptr && element->enabled()) {
        if (element->preferredWidth >= 0) size.x = element->preferredWidth;
        if (element->preferredHeight >= 0) size.y = element->preferredHeight;
    }
    return size;
}

} // namespace

void HorizontalLayoutGroup::SetLayoutHorizontal()
{
    std::vector<RectTransform*> children;
    for (int i = 0; i < transform().childCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(&transform().GetChild(i));
        if (child != nullptr && child->gameObject().activeSelf()) children.push_back(child);
    }
    if (children.empty()) return;
    std::vector<Vector2> sizes;
    float rowWidth = spacing * static_cast<float>(children.size() - 1);
    for (RectTransform* child : children) {
        sizes.push_back(PreferredSize(*child));
        rowWidth += sizes.back().x;
    }
    const Rect area = rectTransform().rect();
    const Vector2 align = AlignmentFraction(childAlignment);
    const float innerWidth = area.width - padding.left - padding.right;
    const float innerHeight = area.height - padding.top - padding.bottom;
    float x = padding.left + (innerWidth - rowWidth) * align.x;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vector2 size = sizes[i];
        const float y = padding.top + (innerHeight - size.y) * align.y;
        RectTransform& child = *children[i];
        child.SetAnchors({0, 1}, {0, 1});
        child.SetPivot({0.5f, 0.5f});
        child.SetSizeDelta(size);
        child.SetAnchoredPosition({x + size.x / 2, -(y + size.y / 2)});
        x += size.x + spacing;
    }
}

} // namespace brindo
