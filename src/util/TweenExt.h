// TweenExt: shortcuts over the tween animations placed on an object (play,
// rewind or restart all of them at once) and tweens that count a number in
// a label, written by a converter function or a number format
// ("{0}", "{0:N0}"; see NumberFormat.h). Integer counts show the rounded
// value of the moment; the label is untouched until the tween begins.
#pragma once

#include "platform/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace brindo {

class GameObject;
class Text;

// Which of several restarted tweens DORestartAll returns.
enum class ReturnedTween { First, Last };

namespace TweenExt {

// Each acts on every tween animation of the object, in component order.
void DOPlayAll(GameObject& object);
void DORewindAll(GameObject& object);
void DOSmoothRewindAll(GameObject& object);
void DOPlayForwardsAll(GameObject& object);
void DOPlayBackwardsAll(GameObject& object);
// Restarts them all; returns the first or the last one's tween (null when there is none).
Tween* DORestartAll(GameObject& object, DelayPolicy includeDelay = DelayPolicy::Include,
                    ReturnedTween firstReturn = ReturnedTween::First);
// Restarts the object's tween animations whose id is `id`.
void DORestartAllByIdEx(GameObject& object, const std::string& id);

// Counts from the initial to the final value in the label over `duration`
// seconds; the tween is bound to the label.
Tween& DOTextInt(Text& target, int initialValue, int finalValue, float duration,
                 std::function<std::string(int)> converter);
Tween& DOTextInt(Text& target, int initialValue, int finalValue, float duration, std::string_view format = "{0}");
Tween& DOTextLong(Text& target, std::int64_t initialValue, std::int64_t finalValue, float duration,
                  std::function<std::string(std::int64_t)> converter);
Tween& DOTextLong(Text& target, std::int64_t initialValue, std::int64_t finalValue, float duration,
                  std::string_view format = "{0}");
Tween& DOTextFloat(Text& target, float initialValue, float finalValue, float duration,
                   std::function<std::string(float)> converter);
Tween& DOTextFloat(Text& target, float initialValue, float finalValue, float duration,
                   std::string_view format = "{0}");
Tween& DOTextDouble(Text& target, double initialValue, double finalValue, float duration,
                    std::function<std::string(double)> converter);
Tween& DOTextDouble(Text& target, double initialValue, double finalValue, float duration,
                    std::string_view format = "{0}");

} // namespace TweenExt
} // namespace brindo
