// ProgressBarController: a slider with a value label in one of five
// formats, and animated increases and decreases of its value:
//
//   Percent      ⌊value ÷ maximum × 100⌋ and "%"  (33.9 of 100: "33%")
//   Ratio        the value truncated and the maximum, grouped: "12 / 50"
//   Custom       the value grouped without decimals, filled into the custom
//                format ("{0}%") when there is one
//   CustomRatio  the custom format filled with the value and the maximum
//   None         as Custom while there is a custom format
//
// A format that cannot be made is logged as an error and the label keeps
// the formatter it had.
#pragma once

#include "platform/core/Task.h"
#include "platform/engine/Component.h"

#include <functional>
#include <string>

namespace brindo {

class Slider;
class Text;

enum class FormatterType { None = 0, Custom = 1, Percent = 2, Ratio = 3, CustomRatio = 4 };

class ProgressBarController : public Component {
public:
    static constexpr float PRODUCTION_SPEED = 3.5f;
    static constexpr float ROUTINE_SPEED = 15;

    // By default the slider on its object and the first text under it (found at first use).
    Handle<Slider> _slider;
    Handle<Text> _valueLabel;
    FormatterType _formatterType = FormatterType::None;
    std::string _customFormatter = "{0}%";

    void Start() override;

    // Chooses the label's formatter (CustomRatio has none: it formats on each change).
    void SetDisplayFormat(FormatterType type);
    // Chooses the formatter and shows the current value with it.
    void ChangeDisplayFormat(FormatterType type);
    void SetValueLabelFormat(std::string format) { _customFormatter = std::move(format); }
    // Sets the format string, the maximum, the formatter and the value, and shows the value.
    void SetInitializedValue(FormatterType type, float maximum, float current, std::string format);
    void SetInitializedValue(FormatterType type, float maximum, float current);
    // Sets the maximum and the value, and shows the value.
    void SetInitializedValue(float maximum, float current);
    void SetInitializedValue(float maximum);

    [[nodiscard]] float Value() const;
    void SetValue(float value);
    [[nodiscard]] float MaxValue() const;
    [[nodiscard]] FormatterType formatterType() const { return _formatterType; }
    [[nodiscard]] bool IsProgressCompleted() const { return Value() >= MaxValue(); }

    // Fills the bar by `amount` (up to full) over frames; yields what went
    // beyond full (negative while short of it): +30 at 80 of 100 yields 10.
    [[nodiscard]] Task<float> IncreaseProduction(float amount);
    // Changes the bar by a signed `amount` (down to empty) over frames; an empty
    // bar first becomes full. Yields the value plus the amount: −30 at 0 of 100 yields 70.
    [[nodiscard]] Task<float> DecreaseProduction(float amount);
    // The same as routines of this component, `speed` times faster than 15 per
    // second, calling `callback` with the result at the end.
    void coIncreaseProduction(float amount, float speed, std::function<void(float)> callback);
    void coDecreaseProduction(float amount, float speed, std::function<void(float)> callback);

private:
    enum class Direction { Up, Down };
    struct Production {
        float limit = 0;
        float result = 0;
        Direction direction = Direction::Up;
    };

    [[nodiscard]] Slider* TheSlider();
    [[nodiscard]] const Slider* TheSlider() const;
    [[nodiscard]] Text* TheLabel();
    [[nodiscard]] Production PrepareIncrease(float amount) const;
    [[nodiscard]] Production PrepareDecrease(float amount);
    // Moves the value towards the limit over frames, at `rate` of the whole change per second,
    // while it is short of the limit in the production's direction; then sets the limit.
    [[nodiscard]] Task<> Animate(Production production, float rate);
    [[nodiscard]] Task<> RunAndReport(Production production, float rate, std::function<void(float)> callback);
    void OnValueChanged(float value);
    void ShowLabel(const std::string& text);

    std::function<void(float)> _display;
};

} // namespace brindo
