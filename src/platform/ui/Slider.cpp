/*
 * Holds a value within its limits, shows it through the anchors of the fill and the handle, and
 * turns pointer and arrow input back into a value. UpdateDrag converts the pointer to a share of
 * the track and OnMove adds a step; both end in Set, which clamps, stores, redraws and notifies.
 * Anchors are fractions of the parent rectangle, so the parent also serves as the track for
 * measuring the pointer.
 */
#include "platform/ui/Slider.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"

#include <cmath>

namespace brindo {
namespace {

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

RectTransform* ParentRect(RectTransform* rect)
{
    return rect != nullptr ? dynamic_cast<RectTransform*>(rect->parent()) : nullptr;
}

} // namespace

bool Slider::Reversed() const
{
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

int Slider::AxisIndex() const
{
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

float Slider::ClampValue(float value) const
{
    // Sorting the limits allows a range that runs downwards, such as minValue 10 and maxValue 0,
    // where 7.5 normalises to 0.25.
    float clamped = Mathf::Clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) clamped = std::round(clamped);
    return clamped;
}

float Slider::normalizedValue() const
{
    if (Mathf::Approximately(minValue, maxValue)) return 0;
    return Mathf::Clamp01((value() - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::LerpUnclamped(minValue, maxValue, value)); }

bool Slider::OnMove(MoveDirection direction)
{
    const bool horizontal = direction == MoveDirection::Left || direction == MoveDirection::Right;
    // An arrow across the slider's axis is left alone, and false tells the caller so.
    if (!MayDrag() || horizontal != (AxisIndex() == 0)) return false;
    const bool towardsEnd = direction == MoveDirection::Right || direction == MoveDirection::Up;
    const float step = wholeNumbers ? 1.0f : (maxValue - minValue) / 10;
    // On a reversed slider the sign flips: with RightToLeft, the right arrow lowers the value.
    SetValue(value() + (towardsEnd != Reversed() ? step : -step));
    return true;
}

void Slider::Set(float value, bool notify)
{
    const float clamped = ClampValue(value);
    // Compared after clamping and rounding, so with whole numbers a drag from 3.2 to 3.4 raises no
    // event.
    if (clamped == _value) return;
    // Stored and drawn before the listeners run, so they read the new value.
    _value = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(clamped);
}

void Slider::UpdateVisuals()
{
    const int axis = AxisIndex();
    const float normalized = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        auto* image = fill->gameObject().GetComponent<Image>();
        if (image != nullptr && image->type == ImageType::Filled) {
            image->fillAmount = normalized;
        } else {
            Vector2 min{0, 0};
            Vector2 max{1, 1};
            if (Reversed()) {
                // A reversed fill grows from the far end: at 0.3 it spans 0.7 to 1.
                At(min, axis) = 1 - normalized;
            } else {
                At(max, axis) = normalized;
            }
            fill->SetAnchors(min, max);
        }
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 min = handle->anchorMin();
        Vector2 max = handle->anchorMax();
        // Both anchors meet at the value along the axis; those across it keep their setting.
        At(min, axis) = At(max, axis) = Reversed() ? 1 - normalized : normalized;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData)
{
    RectTransform* area = ParentRect(handleRect.Get());
    if (area == nullptr) area = ParentRect(fillRect.Get());
    if (area == nullptr) return;
    const int axis = AxisIndex();
    const Rect rect = area->rect();
    const float length = axis == 0 ? rect.width : rect.height;
    if (length <= 0) return;
    // With a track from 0 to 200 and a handle grabbed 5 past its origin, a pointer at 105 counts
    // as 100 and gives 0.5.
    const Vector2 cursor = area->WorldToLocal(eventData.position) - _grabOffset;
    const float start = axis == 0 ? rect.x : rect.y;
    const float along = Mathf::Clamp01(((axis == 0 ? cursor.x : cursor.y) - start) / length);
    SetNormalizedValue(Reversed() ? 1 - along : along);
}

void Slider::OnPointerDown(PointerEventData& eventData)
{
    if (!MayDrag()) return;
    Selectable::OnPointerDown(eventData);
    _grabOffset = {};
    RectTransform* handle = handleRect.Get();
    // Grabbing the handle only notes the offset, so the value does not jump; a press elsewhere
    // moves it at once.
    if (handle != nullptr && handle->ContainsWorldPoint(eventData.position)) {
        _grabOffset = handle->WorldToLocal(eventData.position);
    } else {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData)
{
    if (MayDrag()) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnEnable()
{
    Selectable::OnEnable();
    // The limits may have changed since the value was stored. It is assigned directly, so enabling
    // raises no event.
    _value = ClampValue(_value);
    UpdateVisuals();
}

} // namespace brindo
