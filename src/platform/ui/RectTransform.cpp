/*
 * Derives each rectangle and local position from the parent's rectangle, and carries changes down
 * the tree. Setters that build on the current position call Sync first, then change fields, then
 * call Layout. Sync folds outside moves into _anchoredPosition; without it, Layout would write the
 * old position back over them. Layout records the position, reference point and parent it used,
 * which is what the next Sync compares against.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneChanges.h"
#include "platform/ui/ComponentCast.h"

#include <algorithm>

namespace brindo {
namespace {

Vector2 LerpEach(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

float& Along(Vector2& v, RectTransform::Axis axis) { return axis == RectTransform::Axis::Horizontal ? v.x : v.y; }

} // namespace

Rect RectTransform::ParentRect() const
{
    const auto* parentRect = ComponentCast<RectTransform>(parent());
    // Under a parent without a RectTransform the rectangle is empty, so the size is just
    // _sizeDelta and the reference point is the origin.
    return parentRect != nullptr ? parentRect->_rect : Rect{};
}

Vector2 RectTransform::Reference() const
{
    const Rect parentRect = ParentRect();
    // In a parent rect of (-50, -50, 100, 100), anchors both at (0, 1) give (-50, 50), its
    // top-left corner.
    return Vector2{parentRect.x, parentRect.y} +
           Vector2{parentRect.width, parentRect.height} * LerpEach(_anchorMin, _anchorMax, _pivot);
}

Vector2 RectTransform::anchoredPosition() const
{
    if (!_laidOut) return _anchoredPosition;
    const Vector2 local = localPosition().Xy();
    // The stored reference belongs to the former parent, so it is computed afresh.
    if (parent() != _layoutParent) return local - Reference();
    // A position other than the one Layout wrote was moved by other code, so it is measured from
    // the stored reference.
    if (local != _writtenPosition) return local - _reference;
    return _anchoredPosition;
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - _sizeDelta * _pivot; }

Vector2 RectTransform::offsetMax() const { return anchoredPosition() + _sizeDelta * (Vector2::One() - _pivot); }

void RectTransform::Sync() { _anchoredPosition = anchoredPosition(); }

void RectTransform::Layout(bool wholeSubtree)
{
    const Rect parentRect = ParentRect();
    // In a parent 400 wide, anchors at 0.25 and 0.75 with a _sizeDelta of 20 give a width of 220.
    const Vector2 size = Vector2{parentRect.width, parentRect.height} * (_anchorMax - _anchorMin) + _sizeDelta;
    const Rect previous = _rect;
    _rect = {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
    if (!(previous == _rect)) SceneChanges::Note();
    _reference = Reference();
    _layoutParent = parent();
    _laidOut = true;
    // Starting from the current position keeps z, which layout doesn't set.
    Vector3 local = localPosition();
    local.x = _reference.x + _anchoredPosition.x;
    local.y = _reference.y + _anchoredPosition.y;
    SetLocalPosition(local);
    _writtenPosition = local.Xy();
    // Children's layout depends on this rect alone, so an unchanged one ends the descent. A new
    // pivot shifts the rect's origin and so counts as a change.
    if (!wholeSubtree && previous == _rect) return;
    for (const auto& child : gameObject().children()) {
        if (auto* childRect = ComponentCast<RectTransform>(&child->transform())) {
            // Must precede the child's Layout, which replaces the reference point its moved
            // position is measured from.
            childRect->Sync();
            childRect->Layout(wholeSubtree);
        }
    }
}

void RectTransform::ForceUpdateLayout()
{
    Sync();
    Layout(true);
}

void RectTransform::Awake()
{
    Sync();
    Layout(false);
}

void RectTransform::SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, _anchorMax); }

void RectTransform::SetAnchorMax(Vector2 anchor) { SetAnchors(_anchorMin, anchor); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    Sync();
    _anchorMin = min;
    _anchorMax = max;
    Layout(false);
}

void RectTransform::SetPivot(Vector2 pivot)
{
    Sync();
    _pivot = pivot;
    Layout(false);
}

void RectTransform::SetSizeDelta(Vector2 size)
{
    Sync();
    _sizeDelta = size;
    Layout(false);
}

void RectTransform::SetAnchoredPosition(Vector2 position)
{
    // No Sync is needed, since the position is replaced outright.
    _anchoredPosition = position;
    Layout(false);
}

void RectTransform::SetOffsetMin(Vector2 offset)
{
    Sync();
    const Vector2 change = offset - offsetMin();
    _sizeDelta -= change;
    // Moving the left edge by 10 with the pivot at 0.5 shrinks the size by 10 and shifts the
    // position by 5, so the right edge stays put.
    _anchoredPosition += change * (Vector2::One() - _pivot);
    Layout(false);
}

void RectTransform::SetOffsetMax(Vector2 offset)
{
    Sync();
    const Vector2 change = offset - offsetMax();
    _sizeDelta += change;
    _anchoredPosition += change * _pivot;
    Layout(false);
}

void RectTransform::Stretch(Vector2 insetMin, Vector2 insetMax)
{
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _sizeDelta = -insetMax - insetMin;
    // Insets of 10 and 20 give a _sizeDelta of -30 and, with the pivot at 0.5, a position of -5.
    _anchoredPosition = insetMin + _sizeDelta * _pivot;
    Layout(false);
}

void RectTransform::Place(Vector2 anchor, Vector2 size, Vector2 position)
{
    _anchorMin = _anchorMax = _pivot = anchor;
    _sizeDelta = size;
    _anchoredPosition = position;
    Layout(false);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    Sync();
    const Rect parentRect = ParentRect();
    Vector2 parentSize{parentRect.width, parentRect.height};
    Vector2 span = _anchorMax - _anchorMin;
    // For a size of 300 in a parent 400 wide with anchors half the width apart, _sizeDelta becomes
    // 100.
    Along(_sizeDelta, axis) = size - Along(parentSize, axis) * Along(span, axis);
    Layout(false);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const
{
    std::array<Vector3, 4> corners{Vector3{_rect.x, _rect.y}, Vector3{_rect.x, _rect.YMax()},
                                   Vector3{_rect.XMax(), _rect.YMax()}, Vector3{_rect.XMax(), _rect.y}};
    TransformPoints(corners);
    return corners;
}

Rect RectTransform::WorldRect() const
{
    return BoundsOf(GetWorldCorners());
}

Vector2 RectTransform::WorldToLocal(Vector2 world) const { return InverseTransformPoint(world).Xy(); }

bool RectTransform::ContainsWorldPoint(Vector2 world) const
{
    // Testing in local space takes rotation and scale into account; points on the edges count as
    // inside.
    const Vector2 local = WorldToLocal(world);
    return local.x >= _rect.x && local.x <= _rect.XMax() && local.y >= _rect.y && local.y <= _rect.YMax();
}

void RectTransform::SetParent(Transform* parent, bool worldPositionStays)
{
    Sync();
    Transform::SetParent(parent, worldPositionStays);
    // Recording the new parent and position as already laid out makes the next Sync keep the
    // anchored position. Otherwise Sync sees a changed parent and derives the anchored position
    // from the local one.
    if (!worldPositionStays) {
        _layoutParent = parent;
        _writtenPosition = localPosition().Xy();
    }
    ForceUpdateLayout();
}

} // namespace brindo
