/*
 * Moves a content rectangle under a view rectangle, by drag or by velocity, and reports where it
 * stands as a normalised position. UpdateBounds measures both rectangles in the view's local
 * space, CalculateOffset derives from them the move that closes a gap at an edge, and
 * SetContentAnchoredPosition applies a move and measures again. Drag events place the content
 * directly; LateUpdate runs the glide and the spring while no drag is on, samples the velocity
 * during one, and raises onValueChanged. The measured bounds are a cache, so they must be
 * refreshed before CalculateOffset is called.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/engine/Time.h"
#include "platform/ui/PointerEventData.h"

#include <cmath>
#include <limits>

namespace brindo {
namespace {

// Gaps up to this size count as closed, so rounding errors neither start the spring nor end up as
// a divisor in NormalizedPosition.
constexpr float BOUNDS_EPSILON = 0.001f;
// Exponential decay never reaches zero by itself; below this speed an axis is stopped, which lets
// LateUpdate skip content at rest.
constexpr float STOP_SPEED = 1;
constexpr float RUBBER_BAND = 0.55f;
// Times the frame time, this is the weight of the newest drag speed: 0.2 for a frame of 0.02 s.
constexpr float DRAG_VELOCITY_BLEND = 10;

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far content dragged `overStretching` past its edge moves when the view is `viewSize` long.
float RubberDelta(float overStretching, float viewSize)
{
    // The result nears viewSize but never reaches it: 100 past the edge of a view 100 long gives a
    // stretch of 0.55 and a move of about 35.5.
    const float stretch = std::fabs(overStretching) * RUBBER_BAND / viewSize;
    return (1 - 1 / (stretch + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring from `current` towards `target` (velocity is carried between calls).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    // Keeps an elasticity of 0 from dividing by zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) and stays between 0 and 1 for a positive x, so a long frame cannot make
    // the spring blow up. With smoothTime 0.1 and deltaTime 0.02, x is 0.4 and decay about 0.67.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Output beyond the target, seen from where it started, is put on the target and stopped, so
    // the spring does not swing.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

} // namespace

RectTransform& ScrollRect::ViewRect()
{
    if (RectTransform* view = viewport.Get()) return *view;
    return rectTransform();
}

// Transforms all four content corners, so scaled or rotated content is measured by the upright box
// around it. Without content the content bounds become empty.
void ScrollRect::UpdateBounds()
{
    RectTransform& view = ViewRect();
    const Rect viewRect = view.rect();
    _viewBounds = {{viewRect.x, viewRect.y}, {viewRect.XMax(), viewRect.YMax()}};
    RectTransform* moving = content.Get();
    if (moving == nullptr) {
        _contentBounds = {};
        return;
    }
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Vector3& corner : moving->GetWorldCorners()) {
        const Vector2 local = view.WorldToLocal(corner.Xy());
        min = {std::min(min.x, local.x), std::min(min.y, local.y)};
        max = {std::max(max.x, local.x), std::max(max.y, local.y)};
    }
    // Content smaller than the view is treated as filling it, placed by its pivot.
    const Vector2 pivot = moving->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        Vector2 viewSize = _viewBounds.size();
        Vector2 contentSize = max - min;
        const float excess = At(viewSize, axis) - At(contentSize, axis);
        if (excess <= 0) continue;
        // A view from 0 to 100 with content from 40 to 100 and pivot 1 has an excess of 40 and a
        // shift of 20; the centre goes from 70 to 50 and the bounds become 0 to 100. Content
        // resting at its pivot's side thus needs no correction.
        const float shift = excess * ((axis == 0 ? pivot.x : pivot.y) - 0.5f);
        const float center = (At(min, axis) + At(max, axis)) / 2 - shift;
        At(min, axis) = center - At(viewSize, axis) / 2;
        At(max, axis) = center + At(viewSize, axis) / 2;
    }
    _contentBounds = {min, max};
}

// Returns the further move that makes content already shifted by `delta` cover the view again; an
// axis that is covered or switched off gets 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const
{
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Vector2 min = _contentBounds.min + delta;
    const Vector2 max = _contentBounds.max + delta;
    if (horizontal) {
        const float minOffset = _viewBounds.min.x - min.x;
        const float maxOffset = _viewBounds.max.x - max.x;
        // With the view at 0 to 100 and content at 10 to 210, minOffset is -10, which pulls the
        // content back left. UpdateBounds makes the content at least as long as the view, so apart
        // from rounding only one end can show a gap.
        if (minOffset < -BOUNDS_EPSILON) {
            offset.x = minOffset;
        } else if (maxOffset > BOUNDS_EPSILON) {
            offset.x = maxOffset;
        }
    }
    if (vertical) {
        const float minOffset = _viewBounds.min.y - min.y;
        const float maxOffset = _viewBounds.max.y - max.y;
        if (maxOffset > BOUNDS_EPSILON) {
            offset.y = maxOffset;
        } else if (minOffset < -BOUNDS_EPSILON) {
            offset.y = minOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position)
{
    RectTransform* moving = content.Get();
    if (moving == nullptr) return;
    const Vector2 current = moving->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position == current) return;
    moving->SetAnchoredPosition(position);
    // The bounds must follow the move, as LateUpdate compares them with the last reported ones.
    UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { _velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& eventData)
{
    if (!isActiveAndEnabled() || !content) return;
    UpdateBounds();
    // Both starting points are kept so that OnDrag works from the whole distance travelled;
    // rounding does not add up over many events.
    _pointerStart = ViewRect().WorldToLocal(eventData.position);
    _contentStart = content->anchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData)
{
    // OnBeginDrag may have declined the drag, and the starting points would then be old.
    if (!_dragging || !isActiveAndEnabled() || !content) return;
    UpdateBounds();
    const Vector2 cursor = ViewRect().WorldToLocal(eventData.position);
    Vector2 position = _contentStart + (cursor - _pointerStart);
    // The bounds describe the content where it is now, so the proposed position is passed as a
    // difference from it.
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    // The offset has already put the content back at the edge, which is where Clamped leaves it.
    // Elastic then lets it out again by the damped distance.
    if (movementType == MovementType::Elastic) {
        const Vector2 viewSize = _viewBounds.size();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewSize.x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewSize.y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

// The order of the steps matters: the drag speed is measured against _previousPosition, which the
// last step overwrites.
void ScrollRect::LateUpdate()
{
    RectTransform* moving = content.Get();
    if (moving == nullptr) return;
    UpdateBounds();
    const float deltaTime = Time::UnscaledDeltaTime();
    const Vector2 offset = CalculateOffset({});
    if (deltaTime > 0 && !_dragging && (offset != Vector2{} || _velocity != Vector2{})) {
        Vector2 position = moving->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            Vector2 bounceOffset = offset;
            // Past an edge the spring takes over from inertia on that axis and inherits its speed,
            // so flung content runs on a little before it returns.
            if (movementType == MovementType::Elastic && At(bounceOffset, axis) != 0) {
                float speed = At(_velocity, axis);
                At(position, axis) = SmoothDamp(At(position, axis), At(position, axis) + At(bounceOffset, axis), speed,
                                                elasticity, deltaTime);
                At(_velocity, axis) = std::fabs(speed) < STOP_SPEED ? 0 : speed;
            } else if (inertia) {
                // The power makes the slowdown independent of the frame rate: at 0.135, two steps
                // of half a second leave about 0.367 each, together 0.135.
                At(_velocity, axis) *= std::pow(decelerationRate, deltaTime);
                if (std::fabs(At(_velocity, axis)) < STOP_SPEED) At(_velocity, axis) = 0;
                At(position, axis) += At(_velocity, axis) * deltaTime;
            } else {
                At(_velocity, axis) = 0;
            }
        }
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - moving->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (_dragging && inertia && deltaTime > 0) {
        const Vector2 dragVelocity = (moving->anchoredPosition() - _previousPosition) / deltaTime;
        // Blending evens out jerky frames, and a pointer held still draws the velocity towards
        // zero, so a release after a pause hardly flings the content.
        _velocity = Mathf::Lerp(_velocity, dragVelocity, deltaTime * DRAG_VELOCITY_BLEND);
    }
    if (_viewBounds != _previousViewBounds || _contentBounds != _previousContentBounds ||
        moving->anchoredPosition() != _previousPosition) {
        // Stored before the listeners run, so that content moved by a listener still counts as a
        // change at the next LateUpdate.
        _previousViewBounds = _viewBounds;
        _previousContentBounds = _contentBounds;
        _previousPosition = moving->anchoredPosition();
        onValueChanged.Invoke(normalizedPosition());
    }
}

ScrollRect::AxisSpan ScrollRect::Span(int axis)
{
    UpdateBounds();
    const auto along = [axis](Vector2 v) { return axis == 0 ? v.x : v.y; };
    return {along(_viewBounds.min), along(_contentBounds.min),
            along(_contentBounds.size()) - along(_viewBounds.size())};
}

float ScrollRect::NormalizedPosition(int axis)
{
    const AxisSpan span = Span(axis);
    // With nothing hidden there is no range to divide by, so the answer is one of the two ends.
    if (span.hidden <= BOUNDS_EPSILON) return span.viewMin > span.contentMin ? 1.0f : 0.0f;
    // A view from 0 to 100 over content from -50 to 250 hides 200, which gives 50 / 200 = 0.25.
    return (span.viewMin - span.contentMin) / span.hidden;
}

void ScrollRect::SetNormalizedPosition(float value, int axis)
{
    RectTransform* moving = content.Get();
    if (moving == nullptr) return;
    const AxisSpan span = Span(axis);
    // The inverse of NormalizedPosition: in the same example, 0.75 wants the content to start at
    // -150, a shift of -100.
    const float shift = span.viewMin - value * span.hidden - span.contentMin;
    if (std::fabs(shift) <= 0.01f) return;
    Vector2 position = moving->anchoredPosition();
    At(position, axis) += shift;
    // Set directly, not through SetContentAnchoredPosition, so it also works on an axis closed to
    // dragging. The glide on that axis is stopped, or it would carry the content away again.
    moving->SetAnchoredPosition(position);
    At(_velocity, axis) = 0;
    UpdateBounds();
}

Vector2 ScrollRect::normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }

void ScrollRect::SetNormalizedPosition(Vector2 position)
{
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

float ScrollRect::horizontalNormalizedPosition() { return NormalizedPosition(0); }
float ScrollRect::verticalNormalizedPosition() { return NormalizedPosition(1); }
void ScrollRect::SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(position, 0); }
void ScrollRect::SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(position, 1); }

} // namespace brindo
