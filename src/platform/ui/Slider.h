// Slider: a value between minValue and maxValue, shown by a fill rectangle
// stretched to the value and a handle placed at it, and set by pressing or
// dragging anywhere along the slider (dragging the handle keeps the point
// where it was grabbed under the touch). With the keyboard's focus on it,
// the arrows along its axis step the value by a tenth of the range (one for
// whole numbers).
#pragma once

#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace brindo {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler, public IMoveHandler {
public:
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    // Changing the limits takes effect at the next read or write of the value.
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    UIEvent<float> onValueChanged;

    [[nodiscard]] float value() const { return ClampValue(_value); }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The value as 0..1 of the range.
    [[nodiscard]] float normalizedValue() const;
    void SetNormalizedValue(float value);

    // Places the fill and the handle for the current value.
    void UpdateVisuals();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    bool OnMove(MoveDirection direction) override;
    void OnEnable() override;

private:
    [[nodiscard]] float ClampValue(float value) const;
    [[nodiscard]] bool MayDrag() const { return isActiveAndEnabled() && IsInteractable(); }
    [[nodiscard]] bool Reversed() const;
    [[nodiscard]] int AxisIndex() const;
    void Set(float value, bool notify);
    void UpdateDrag(const PointerEventData& eventData);

    float _value = 0;
    Vector2 _grabOffset;
};

} // namespace brindo
