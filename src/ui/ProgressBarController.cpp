/*
 * Keeps a slider's value and its label's text in step, and moves the value over frames. The chosen
 * formatter is stored as a function, and from Start on the slider's change event passes new values
 * to it; the initialising calls show the value directly. An animated change is first worked out as
 * a limit and a result from the value at that moment, then played by one shared loop that writes
 * to the slider.
 */
#include "ui/ProgressBarController.h"

#include "platform/async/FrameAwaitables.h"
#include "platform/core/Math.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/localization/TextFormat.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "toolkit/Log.h"
#include "util/NumberFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace brindo {
namespace {

constexpr const char* TAG = "ProgressBarController";

const char* FormatterName(FormatterType type)
{
    switch (type) {
    case FormatterType::None: return "None";
    case FormatterType::Custom: return "Custom";
    case FormatterType::Percent: return "Percent";
    case FormatterType::Ratio: return "Ratio";
    case FormatterType::CustomRatio: return "CustomRatio";
    }
    return "?";
}

// A float in the general format: at most seven significant digits, so a value
// that a lerp left at 3.2800002 reads 3.28.
std::string General(float value)
{
    // Seven digits with sign, point and exponent need at most 13 characters (-1.234568e-38);
    // to_chars writes no terminator, so the end pointer gives the length.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 7);
    return std::string(text, written.ptr);
}

} // namespace

Slider* ProgressBarController::TheSlider()
{
    if (!_slider) _slider = GetComponent<Slider>();
    return _slider.Get();
}

// Cannot store what it finds, so it searches again on each call until the other overload has
// filled the handle.
const Slider* ProgressBarController::TheSlider() const { return _slider ? _slider.Get() : GetComponent<Slider>(); }

Text* ProgressBarController::TheLabel()
{
    if (!_valueLabel) _valueLabel = gameObject().GetComponentInChildren<Text>(true);
    return _valueLabel.Get();
}

void ProgressBarController::Start()
{
    SetDisplayFormat(_formatterType);
    if (Slider* slider = TheSlider()) {
        // The slider may outlive this component, so the listener holds a handle and does nothing
        // once that is empty.
        slider->onValueChanged.AddListener([self = Handle<ProgressBarController>(this)](float value) {
            if (ProgressBarController* bar = self.Get()) bar->OnValueChanged(value);
        });
    }
}

// The stored functions read the maximum and the custom format when they run, so a later change of
// either shows at the next display without choosing the formatter again.
void ProgressBarController::SetDisplayFormat(FormatterType type)
{
    _formatterType = type;
    switch (type) {
    case FormatterType::Percent:
        _display = [this](float value) {
            const float maximum = MaxValue();
            // Without a slider the maximum is 0, and the test gives 0% in place of a division by
            // zero. Rounding down makes 99.9 of 100 read 99%.
            const float percent = maximum > 0 ? std::floor(value / maximum * 100) : 0;
            ShowLabel(std::to_string(static_cast<std::int64_t>(percent)) + "%");
        };
        return;
    case FormatterType::Ratio:
        _display = [this](float value) {
            ShowLabel(FormatNumber("{0:N0}", static_cast<std::int64_t>(value)) + " / " +
                      FormatNumber("{0:N0}", MaxValue()));
        };
        return;
    case FormatterType::CustomRatio: _display = nullptr; return;
    case FormatterType::Custom: break;
    case FormatterType::None:
        if (_customFormatter.empty()) {
            Log::Error(TAG, std::string(" : Attempts to create a delegate using an unacceptable FormatterType (") +
                                FormatterName(type) + ")");
            return;
        }
        break;
    }
    _display = [this](float value) {
        const std::string grouped = FormatNumber("{0:N0}", value);
        if (_customFormatter.empty()) {
            ShowLabel(grouped);
        } else {
            ShowLabel(FormatText(_customFormatter, std::array{grouped}));
        }
    };
}

void ProgressBarController::ChangeDisplayFormat(FormatterType type)
{
    SetDisplayFormat(type);
    OnValueChanged(Value());
}

void ProgressBarController::SetInitializedValue(FormatterType type, float maximum, float current, std::string format)
{
    // The format goes in first: None is refused if the custom format is empty at the moment the
    // formatter is chosen.
    SetValueLabelFormat(std::move(format));
    SetInitializedValue(type, maximum, current);
}

void ProgressBarController::SetInitializedValue(FormatterType type, float maximum, float current)
{
    SetDisplayFormat(type);
    SetInitializedValue(maximum, current);
}

void ProgressBarController::SetInitializedValue(float maximum, float current)
{
    SetInitializedValue(maximum);
    // Set silently and shown by the next call, so the label is written even before Start has added
    // the listener.
    if (Slider* slider = TheSlider()) slider->SetValueWithoutNotify(current);
    OnValueChanged(Value());
}

void ProgressBarController::SetInitializedValue(float maximum)
{
    if (Slider* slider = TheSlider()) slider->maxValue = maximum;
}

float ProgressBarController::Value() const
{
    const Slider* slider = TheSlider();
    return slider != nullptr ? slider->value() : 0;
}

void ProgressBarController::SetValue(float value)
{
    if (Slider* slider = TheSlider()) slider->SetValue(value);
}

float ProgressBarController::MaxValue() const
{
    const Slider* slider = TheSlider();
    return slider != nullptr ? slider->maxValue : 0;
}

void ProgressBarController::OnValueChanged(float value)
{
    if (_formatterType != FormatterType::CustomRatio) {
        if (_display) _display(value);
        return;
    }
    ShowLabel(FormatText(_customFormatter, std::array{General(value), General(MaxValue())}));
}

void ProgressBarController::ShowLabel(const std::string& text)
{
    if (Text* label = TheLabel()) label->text = text;
}

// The limit is held within the slider's range but the result is not: +15 at 80 of 100 gives limit
// 95 and result −5. Clamping needs a minimum no greater than the maximum.
ProgressBarController::Production ProgressBarController::PrepareIncrease(float amount) const
{
    const float start = Value();
    const float minimum = TheSlider() != nullptr ? TheSlider()->minValue : 0;
    return {std::clamp(start + amount, minimum, MaxValue()), start + amount - MaxValue(), Direction::Up};
}

ProgressBarController::Production ProgressBarController::PrepareDecrease(float amount)
{
    // Refills at once, before the start is read, so the decrease runs from the maximum. Only a
    // value of exactly 0 counts as empty, whatever the minimum is.
    if (Value() == 0) SetValue(MaxValue());
    const float start = Value();
    const float minimum = TheSlider() != nullptr ? TheSlider()->minValue : 0;
    return {std::clamp(start + amount, minimum, MaxValue()), start + amount, Direction::Down};
}

Task<> ProgressBarController::Animate(Production production, float rate)
{
    const CancellationToken token = GetCancellationTokenOnDestroy();
    const float start = Value();
    const float limit = production.limit;
    const bool up = production.direction == Direction::Up;
    float t = 0;
    // An amount whose sign runs against the direction puts the limit behind the start, so the loop
    // is skipped and the value jumps there.
    while (up ? Value() < limit : Value() > limit) {
        // The rate sets the time for the whole change, whatever its size: 3.5 takes about 0.29 s
        // of game time.
        t = std::min(1.0f, t + Time::DeltaTime() * rate);
        // At t = 1 exactly the limit: start + (limit − start) may round short of it, and the loop would not end.
        SetValue(t >= 1 ? limit : Mathf::Lerp(start, limit, t));
        co_await NextFrame(token);
    }
    SetValue(limit);
}

Task<float> ProgressBarController::IncreaseProduction(float amount)
{
    const Production production = PrepareIncrease(amount);
    co_await Animate(production, PRODUCTION_SPEED);
    co_return production.result;
}

Task<float> ProgressBarController::DecreaseProduction(float amount)
{
    const Production production = PrepareDecrease(amount);
    co_await Animate(production, PRODUCTION_SPEED);
    co_return production.result;
}

Task<> ProgressBarController::RunAndReport(Production production, float rate, std::function<void(float)> callback)
{
    co_await Animate(production, rate);
    if (callback) callback(production.result);
}

void ProgressBarController::coIncreaseProduction(float amount, float speed, std::function<void(float)> callback)
{
    // Prepared now and not inside the routine, so the amount counts from the value at this call.
    // Speed 2 gives a rate of 30, about 0.03 s for the change.
    StartRoutine(RunAndReport(PrepareIncrease(amount), ROUTINE_SPEED * speed, std::move(callback)));
}

void ProgressBarController::coDecreaseProduction(float amount, float speed, std::function<void(float)> callback)
{
    StartRoutine(RunAndReport(PrepareDecrease(amount), ROUTINE_SPEED * speed, std::move(callback)));
}

} // namespace brindo
