// ScrollRect: a scroll view. Dragging moves its content inside the viewport
// (with a RectMask2D on the viewport, the content is clipped to it); after
// the drag the content glides on and slows down (inertia), and content
// dragged past its edges springs back (Elastic) or stops at them (Clamped).
// Positions are normalised: 0 shows the left or bottom end, 1 the right or top end.
#pragma once

#include "platform/core/Math.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIEvent.h"

namespace brindo {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    Handle<RectTransform> content;
    // The visible area; by default the scroll view's own rectangle.
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    // The share of the velocity left after one second.
    float decelerationRate = 0.135f;
    UIEvent<Vector2> onValueChanged;

    [[nodiscard]] Vector2 velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {}; }

    [[nodiscard]] Vector2 normalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    [[nodiscard]] float horizontalNormalizedPosition();
    [[nodiscard]] float verticalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float position);
    void SetVerticalNormalizedPosition(float position);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vector2 min;
        Vector2 max;
        [[nodiscard]] Vector2 size() const { return max - min; }
        friend bool operator==(Bounds, Bounds) = default;
    };

    [[nodiscard]] RectTransform& ViewRect();
    void UpdateBounds();
    [[nodiscard]] Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    // Along one axis: where the view and the content start, and how much of the content is out of view.
    struct AxisSpan {
        float viewMin;
        float contentMin;
        float hidden;
    };
    [[nodiscard]] AxisSpan Span(int axis);
    [[nodiscard]] float NormalizedPosition(int axis);
    void SetNormalizedPosition(float value, int axis);

    Bounds _viewBounds;
    Bounds _contentBounds;
    Bounds _previousViewBounds;
    Bounds _previousContentBounds;
    Vector2 _previousPosition;
    Vector2 _velocity;
    Vector2 _pointerStart;
    Vector2 _contentStart;
    bool _dragging = false;
};

} // namespace brindo
