// EngineExtension: small helpers over the engine's objects and the value
// types: calls and routines that tolerate "nothing there", float
// comparisons, rich-text and colour formatting, transform and vector
// shortcuts, the states of an object handle, and shuffling with one shared
// generator. The collection shortcuts are in EngineExtensionCollections.h.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Task.h"
#include "platform/engine/GameObject.h"
#include "toolkit/Exceptions.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace brindo::EngineExtension {

// --- Calls, routines and activation ---------------------------------------

// Calls the function when it holds one; an empty function gives Result{}.
template <typename Result, typename... Parameters, typename... Arguments>
Result CallSafe(const std::function<Result(Parameters...)>& function, Arguments&&... arguments)
{
    if (!function) return Result();
    return function(std::forward<Arguments>(arguments)...);
}

// Disposes a disposable held by pointer when there is one, or one held by value.
template <typename Disposable>
void DisposeSafe(Disposable& disposable)
{
    if constexpr (requires { disposable->Dispose(); }) {
        if (disposable) disposable->Dispose();
    } else {
        disposable.Dispose();
    }
}

// Stops the routine when it is still running.
void StopRoutineSafe(const RoutineHandle& routine, Component& component);
// Stops the routine held in the slot, then starts the new one there.
void StartRoutineSafe(Component& component, RoutineHandle& slot, Task<> routine);
// Changes the active state only when it differs (no enable/disable steps otherwise).
void SetActiveSafe(GameObject& object, bool active);

template <typename T>
T& GetOrAddComponent(GameObject& object)
{
    if (T* existing = object.GetComponent<T>()) return *existing;
    return object.AddComponent<T>();
}
template <typename T>
T& AddOrGetComponent(GameObject& object) { return GetOrAddComponent<T>(object); }

// --- Numbers --------------------------------------------------------------

// Closer to zero (or to each other) than the engine's float epsilon.
[[nodiscard]] bool IsZero(float value);
[[nodiscard]] bool IsZero(double value);
[[nodiscard]] bool IsEqual(float a, float b);

// min <= value <= max
template <typename T>
[[nodiscard]] constexpr bool IsBetween(const T& value, const T& min, const T& max) { return min <= value && value <= max; }
// min < value < max
template <typename T>
[[nodiscard]] constexpr bool IsBetweenThan(const T& value, const T& min, const T& max) { return min < value && value < max; }

// --- Text and colours -----------------------------------------------------

// "HelloWorld" → "hello_world": "_" before every capital, leading "_" dropped,
// ASCII lower case (other characters pass through).
[[nodiscard]] std::string CamelToSnakeCase(std::string_view text);
// Title case: each word's first letter upper, the rest lower; words written
// all in capitals (acronyms) stay as they are.
[[nodiscard]] std::string LowerToUpperCase(std::string_view text);
// The text with `count` copies of the character appended.
[[nodiscard]] std::string AddCharacter(std::string_view text, char character, int count);
// "<tag=value>target</tag>"
[[nodiscard]] std::string AddTag(std::string_view target, std::string_view tag, std::string_view value);

// "#RRGGBB" of the clamped channels (alpha ignored).
[[nodiscard]] std::string ToRGBHex(Color color);
// Parses "RRGGBB" or "RRGGBBAA" (no "#"; alpha FF when absent). Anything
// else is an ArgumentException.
[[nodiscard]] Color HexadecimalToColor(std::string_view code);
// Clamped to 0..1, times 255, truncated.
[[nodiscard]] std::uint8_t ToByte(float value);

// "year/month/day" without padding: "2024/3/7".
[[nodiscard]] std::string DateTimeToString(std::chrono::year_month_day date);
[[nodiscard]] std::string DateTimeToString(const std::optional<std::chrono::year_month_day>& date,
                                           std::string_view absent);
// "HH<separator>MM" for that many minutes: 75 → "01:15"; hours are not
// wrapped at a day (1500 → "25:00"). Fractions of a minute are dropped.
[[nodiscard]] std::string IntToTimeSpan(int minutes, std::string_view separator);
[[nodiscard]] std::string FloatToTimeSpan(float minutes, std::string_view separator);

// --- Transforms -----------------------------------------------------------

// Replace one or two coordinates of the world or local position.
Transform& SetPositionX(Transform& transform, float x);
Transform& SetPositionY(Transform& transform, float y);
Transform& SetPositionZ(Transform& transform, float z);
Transform& SetPositionXy(Transform& transform, float x, float y);
Transform& SetLocalPositionX(Transform& transform, float x);
Transform& SetLocalPositionY(Transform& transform, float y);
Transform& SetLocalPositionZ(Transform& transform, float z);
Transform& SetLocalPositionXy(Transform& transform, float x, float y);

// Moves under the parent with local position zero, no rotation and scale one.
void SetParentLocalReset(Transform& transform, Transform* parent);
// The child's index among the direct children, or -1.
[[nodiscard]] int GetChildIndex(const Transform& transform, const Transform& child);
// Depth-first search of the descendants by name.
[[nodiscard]] Transform* FindRecurrent(const Transform& transform, const std::string& name);

// --- Vectors --------------------------------------------------------------

[[nodiscard]] constexpr Vector2 Xy(Vector3 v) { return {v.x, v.y}; }
[[nodiscard]] constexpr Vector2 Xz(Vector3 v) { return {v.x, v.z}; }
[[nodiscard]] constexpr Vector2 Yz(Vector3 v) { return {v.y, v.z}; }
[[nodiscard]] constexpr Vector3 FilterXy(Vector3 v) { return {v.x, v.y, 0}; }
[[nodiscard]] constexpr Vector3 FilterXz(Vector3 v) { return {v.x, 0, v.z}; }
[[nodiscard]] constexpr Vector3 FilterYz(Vector3 v) { return {0, v.y, v.z}; }

// The z angle in degrees, 0..360, of the rotation that turns "up" towards
// (to - from) in the xy plane: right is 270, left 90, down 180.
[[nodiscard]] float CalculateAngle(Vector3 from, Vector3 to);
// The vector turned counter-clockwise by `radians`.
[[nodiscard]] Vector2 Rotate(Vector2 v, float radians);

// --- Object handles -------------------------------------------------------

// Never pointed at an object.
template <typename T>
[[nodiscard]] bool IsNull(const Handle<T>& handle) { return handle == Handle<T>(); }
// Pointed at an object that has been destroyed since.
template <typename T>
[[nodiscard]] bool IsFakeNull(const Handle<T>& handle) { return !IsNull(handle) && !handle; }
// Points at a live object.
template <typename T>
[[nodiscard]] bool IsAssigned(const Handle<T>& handle) { return static_cast<bool>(handle); }

// The value itself, or ArgumentException naming the component's object when it is null.
template <typename T>
T CheckNotNull(const Component& component, T value)
{
    if (!value) throw ArgumentException(component.name() + ": Value cannot be null.");
    return value;
}

// --- Shuffling and choosing -----------------------------------------------

// The generator behind Shuffle and Choice, seeded from the clock at first use.
std::mt19937& SharedGenerator();

// Fisher–Yates in place.
template <std::ranges::random_access_range Items>
    requires(!std::is_const_v<Items>)
void Shuffle(Items& items)
{
    auto first = std::ranges::begin(items);
    for (auto last = std::ranges::distance(items) - 1; last > 0; --last) {
        std::uniform_int_distribution<decltype(last)> pick(0, last);
        std::ranges::iter_swap(first + last, first + pick(SharedGenerator()));
    }
}

// A shuffled copy of any sequence.
template <std::ranges::input_range Items>
[[nodiscard]] std::vector<std::ranges::range_value_t<Items>> Shuffle(const Items& items)
{
    std::vector<std::ranges::range_value_t<Items>> list(std::ranges::begin(items), std::ranges::end(items));
    Shuffle(list);
    return list;
}

// A uniformly chosen element; an empty sequence is an ArgumentException.
template <std::ranges::forward_range Items>
[[nodiscard]] std::ranges::range_value_t<Items> Choice(const Items& items)
{
    const auto count = std::ranges::distance(items);
    if (count == 0) throw ArgumentException("Choice needs at least one item");
    std::uniform_int_distribution<decltype(count + 0)> pick(0, count - 1);
    return *std::ranges::next(std::ranges::begin(items), pick(SharedGenerator()));
}

} // namespace brindo::EngineExtension
