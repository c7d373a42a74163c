/*
 * Two groups of tween helpers. The first runs one command on the tween animations of a single
 * object by walking its component list. The second counts a number up or down in a text label: the
 * typed functions all end in DOTextNumber, which tweens a double and converts each value back to
 * the label's number type before turning it into text. The format variants only build a converter
 * first.
 */
#include "util/TweenExt.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Text.h"
#include "util/NumberFormat.h"

#include <cmath>
#include <cstddef>
#include <type_traits>

namespace brindo::TweenExt {
namespace {

// Calls the action on each TweenAnimation of this object in component order. Children are not
// visited, and an object without animations is simply left as it is.
template <typename Action>
void ForEachAnimation(GameObject& object, Action action)
{
    const auto& components = object.components();
    // Index and size are read afresh at each step, so no iterator is held while the action runs.
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (auto* animation = dynamic_cast<TweenAnimation*>(components[i].get())) action(*animation);
    }
}

// The counted value as the label shows it: integers rounded to the nearest.
template <typename Number>
Number Shown(double value)
{
    if constexpr (std::is_integral_v<Number>) {
        // A bare cast would cut off the fraction and show 9 for 9.99. Halves go away from zero:
        // 2.5 gives 3 and -2.5 gives -3.
        return static_cast<Number>(std::llround(value));
    } else {
        return static_cast<Number>(value);
    }
}

// The count starts from initialValue, not from what the label says at the time. The setter keeps
// the label's address, so the label must still exist whenever the tween sets a value.
template <typename Number>
Tween& DOTextNumber(Text& target, Number initialValue, Number finalValue, float duration,
                    std::function<std::string(Number)> converter)
{
    return DOTween::To(
        target, [initialValue] { return static_cast<double>(initialValue); },
        [label = &target, converter = std::move(converter)](double value) {
            label->text = converter(Shown<Number>(value));
        },
        static_cast<double>(finalValue), duration);
}

template <typename Number>
std::function<std::string(Number)> Formatter(std::string_view format)
{
    // The format is copied into a string because the converter runs long after this call, when the
    // caller's text may be gone.
    return [format = std::string(format)](Number value) { return FormatNumber(format, value); };
}

} // namespace

void DOPlayAll(GameObject& object)
{
    ForEachAnimation(object, [](TweenAnimation& animation) { animation.DOPlay(); });
}

void DORewindAll(GameObject& object)
{
    ForEachAnimation(object, [](TweenAnimation& animation) { animation.DORewind(); });
}

void DOSmoothRewindAll(GameObject& object)
{
    ForEachAnimation(object, [](TweenAnimation& animation) { animation.DOSmoothRewind(); });
}

void DOPlayForwardsAll(GameObject& object)
{
    ForEachAnimation(object, [](TweenAnimation& animation) { animation.DOPlayForward(); });
}

void DOPlayBackwardsAll(GameObject& object)
{
    ForEachAnimation(object, [](TweenAnimation& animation) { animation.DOPlayBackwards(); });
}

Tween* DORestartAll(GameObject& object, DelayPolicy includeDelay, ReturnedTween firstReturn)
{
    Tween* returned = nullptr;
    ForEachAnimation(object, [&](TweenAnimation& animation) {
        animation.DORestart(includeDelay);
        // With animations A, B and C, Last ends on C's tween. Otherwise the first tween that is
        // not null is kept, normally A's. Without animations the result is null.
        if (returned == nullptr || firstReturn == ReturnedTween::Last) returned = animation.GetTween();
    });
    return returned;
}

void DORestartAllByIdEx(GameObject& object, const std::string& id)
{
    // Unlike the functions above, this asks only the one animation GetComponent returns and passes
    // the id on to it.
    if (auto* animation = object.GetComponent<TweenAnimation>()) animation->DORestartById(id);
}

Tween& DOTextInt(Text& target, int initialValue, int finalValue, float duration,
                 std::function<std::string(int)> converter)
{
    return DOTextNumber(target, initialValue, finalValue, duration, std::move(converter));
}

Tween& DOTextInt(Text& target, int initialValue, int finalValue, float duration, std::string_view format)
{
    // Counting from 0 to 10 with "{0:D2}", an in-between value of 4.6 is rounded to 5 and shown as
    // "05".
    return DOTextNumber(target, initialValue, finalValue, duration, Formatter<int>(format));
}

Tween& DOTextLong(Text& target, std::int64_t initialValue, std::int64_t finalValue, float duration,
                  std::function<std::string(std::int64_t)> converter)
{
    return DOTextNumber(target, initialValue, finalValue, duration, std::move(converter));
}

Tween& DOTextLong(Text& target, std::int64_t initialValue, std::int64_t finalValue, float duration,
                  std::string_view format)
{
    return DOTextNumber(target, initialValue, finalValue, duration, Formatter<std::int64_t>(format));
}

Tween& DOTextFloat(Text& target, float initialValue, float finalValue, float duration,
                   std::function<std::string(float)> converter)
{
    return DOTextNumber(target, initialValue, finalValue, duration, std::move(converter));
}

Tween& DOTextFloat(Text& target, float initialValue, float finalValue, float duration, std::string_view format)
{
    // The number stays a float up to FormatNumber, so 0.1f is written as 0.1 and not with the
    // digits of a widened double.
    return DOTextNumber(target, initialValue, finalValue, duration, Formatter<float>(format));
}

Tween& DOTextDouble(Text& target, double initialValue, double finalValue, float duration,
                    std::function<std::string(double)> converter)
{
    return DOTextNumber(target, initialValue, finalValue, duration, std::move(converter));
}

Tween& DOTextDouble(Text& target, double initialValue, double finalValue, float duration, std::string_view format)
{
    // In-between values are not rounded before formatting, so the format decides how many decimals
    // appear while counting.
    return DOTextNumber(target, initialValue, finalValue, duration, Formatter<double>(format));
}

} // namespace brindo::TweenExt
