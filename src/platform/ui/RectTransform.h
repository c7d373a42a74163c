// RectTransform: the layout rectangle of an interface element. Its rect is
// computed from the parent's rect: the anchors mark fractions of the parent
// (anchorMin == anchorMax pins a point, anchors apart stretch), sizeDelta
// is the size beyond the anchored span, the pivot is the point of the rect
// that sits at anchoredPosition from the anchor reference point. Setters
// lay out this rectangle and its children at once (a child whose parent's
// rect is unchanged keeps its own); local positions moved by plain Transform
// calls (tweens) are taken over by the next setter, and the canvas lays out
// the whole tree again after an object changed its parent.
#pragma once

#include "platform/core/Math.h"
#include "platform/engine/Transform.h"

#include <array>

namespace brindo {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    [[nodiscard]] Vector2 anchorMin() const { return _anchorMin; }
    [[nodiscard]] Vector2 anchorMax() const { return _anchorMax; }
    [[nodiscard]] Vector2 pivot() const { return _pivot; }
    [[nodiscard]] Vector2 sizeDelta() const { return _sizeDelta; }
    [[nodiscard]] Vector2 anchoredPosition() const;
    // The edges relative to the anchors: bottom-left and top-right.
    [[nodiscard]] Vector2 offsetMin() const;
    [[nodiscard]] Vector2 offsetMax() const;

    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);
    void SetSizeDelta(Vector2 size);
    void SetAnchoredPosition(Vector2 position);
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);
    // Anchors at the parent's corners with these insets (left/bottom and right/top).
    void Stretch(Vector2 insetMin = {}, Vector2 insetMax = {});
    // Pins the rect at `anchor` of the parent (anchor, pivot = anchor) with this size and offset.
    void Place(Vector2 anchor, Vector2 size, Vector2 position = {});
    // Makes the rect this size along an axis, keeping its anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in local space, relative to the pivot.
    [[nodiscard]] Rect rect() const { return _rect; }
    // World corners: bottom-left, top-left, top-right, bottom-right.
    [[nodiscard]] std::array<Vector3, 4> GetWorldCorners() const;
    // The axis-aligned bounds of the world corners.
    [[nodiscard]] Rect WorldRect() const;
    // Whether a world point (for screen-space canvases: a screen pixel) lies inside.
    [[nodiscard]] bool ContainsWorldPoint(Vector2 world) const;
    // A world point in this rectangle's local space (relative to the pivot).
    [[nodiscard]] Vector2 WorldToLocal(Vector2 world) const;

    // Re-parents, keeping the world position (the default) or the anchored position.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    // Lays out this rectangle from its parent's, then its whole subtree.
    void ForceUpdateLayout();

    void Awake() override;

private:
    // Takes over a local position that was moved, or a parent that changed, since the last layout.
    void Sync();
    // Lays out this rectangle, then the whole subtree or only children whose parent rect changed.
    void Layout(bool wholeSubtree);
    [[nodiscard]] Rect ParentRect() const;
    [[nodiscard]] Vector2 Reference() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100, 100};
    Vector2 _anchoredPosition;
    Rect _rect{-50, -50, 100, 100};
    // The anchor reference point and local position the last layout used,
    // and the parent it was computed for.
    Vector2 _reference;
    Vector2 _writtenPosition;
    const Transform* _layoutParent = nullptr;
    bool _laidOut = false;
};

} // namespace brindo
