// Util: game-wide static helpers: pausing game time, random draws and
// weighted picks over the shared Random source, text checks for names and
// versions, and a few number and date conversions.
#pragma once

#include "toolkit/Exceptions.h"
#include "util/Random.h"

#include <chrono>
#include <cstddef>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace brindo {

class Util {
public:
    // Game time almost stops (time scale 0.00001, not 0): scaled waits and the
    // clock freeze while unscaled tweens go on. ResumeTime restores scale 1.
    static void PauseTime();
    static void ResumeTime();

    // [min, max) for integers, [min, max] for floats.
    [[nodiscard]] static int RandomRange(int min, int max);
    [[nodiscard]] static float RandomRange(float min, float max);
    // A multiple of `unit` from floor(min / unit) × unit up to (not including)
    // floor(max / unit) × unit; `unit` below 1 is an ArgumentException.
    [[nodiscard]] static int RandomRange(int min, int max, int unit);

    // True when a draw in 0..unit-1 is even.
    [[nodiscard]] static bool RandomBool(int unit);
    // True when a draw in 0..99 is below `percent`.
    [[nodiscard]] static bool RandomPercentage(float percent);
    // True when a draw in 0..unit-1 is below `value`.
    [[nodiscard]] static bool RandomBoolValue(int value, int unit);
    // An index drawn by weight: the first whose running total exceeds a draw
    // in [0, 1] times the total; 0 when none does.
    [[nodiscard]] static int RandomPercentageList(std::span<const int> weights);
    // The same over weights given in hundredths of a percent.
    [[nodiscard]] static int RandomPerTenThousandSignList(std::span<const int> weights);

    // A uniformly drawn element; an empty list is an ArgumentException.
    template <std::ranges::random_access_range Items>
    [[nodiscard]] static std::ranges::range_value_t<Items> Choice(const Items& items);
    // (value, index) drawn by integer rates, one rate per value: r in
    // [0, sum of rates), the first entry whose running total exceeds r, or
    // (first value, 0) when none does (all rates 0).
    template <std::ranges::random_access_range Rates, std::ranges::random_access_range Values>
    [[nodiscard]] static std::pair<std::ranges::range_value_t<Values>, int> Choice(const Rates& rates,
                                                                                  const Values& values);

    // Floor.
    [[nodiscard]] static int FloatToInt(float value);
    [[nodiscard]] static int Sum(std::span<const int> values);
    [[nodiscard]] static float Sum(std::span<const float> values);
    // The floor as text: 12.9 → "12".
    [[nodiscard]] static std::string PercentValueToString(float value);

    // Parses "yyyy-MM-ddTHH:mm:ss.fffZ" (universal time) and returns the
    // device's local time; malformed text is an ArgumentException.
    [[nodiscard]] static std::chrono::local_time<std::chrono::milliseconds> UniversalToLocalDateTime(
        std::string_view text);
    // "<color=#code>text</color>"
    [[nodiscard]] static std::string CombineTextWithColorCode(std::string_view code, std::string_view text);

    // False when the text holds a Hangul compatibility letter (U+3130..U+318F),
    // a lone consonant or vowel that no finished name may contain.
    [[nodiscard]] static bool CheckHangul(std::string_view text);
    // True when the text holds a space or one of the characters names may not use.
    [[nodiscard]] static bool ExistSpecialChar(std::string_view text);
    // True when the app's version is newer than the market's: both split at
    // "." into integers, the first differing part over the shorter length
    // decides; equal prefixes give false. A part that is not a number is an
    // ArgumentException.
    [[nodiscard]] static bool CheckVersion(std::string_view app, std::string_view market);

    // The target equals every one / any one of two to five arguments.
    template <typename T, typename... Arguments>
        requires(sizeof...(Arguments) >= 2 && sizeof...(Arguments) <= 5)
    [[nodiscard]] static bool All(const T& target, const Arguments&... arguments)
    {
        return ((target == arguments) && ...);
    }
    template <typename T, typename... Arguments>
        requires(sizeof...(Arguments) >= 2 && sizeof...(Arguments) <= 5)
    [[nodiscard]] static bool Any(const T& target, const Arguments&... arguments)
    {
        return ((target == arguments) || ...);
    }

    // The value itself, or ArgumentException when it is null.
    template <typename T>
    static T CheckNotNull(T value)
    {
        if (!value) throw ArgumentException("Value cannot be null.");
        return value;
    }
};

template <std::ranges::random_access_range Items>
std::ranges::range_value_t<Items> Util::Choice(const Items& items)
{
    const auto count = std::ranges::ssize(items);
    if (count == 0) throw ArgumentException("Choice needs at least one item");
    return std::ranges::begin(items)[Random::Range(0, static_cast<int>(count))];
}

template <std::ranges::random_access_range Rates, std::ranges::random_access_range Values>
std::pair<std::ranges::range_value_t<Values>, int> Util::Choice(const Rates& rates, const Values& values)
{
    if (std::ranges::empty(values) || std::ranges::ssize(rates) != std::ranges::ssize(values)) {
        throw ArgumentException("Choice needs one rate per value and at least one value");
    }
    int total = 0;
    for (const int rate : rates) total += rate;
    const int draw = Random::Range(0, total);
    int running = 0;
    for (int index = 0; index < static_cast<int>(std::ranges::ssize(rates)); ++index) {
        running += std::ranges::begin(rates)[index];
        if (running > draw) return {std::ranges::begin(values)[index], index};
    }
    return {*std::ranges::begin(values), 0};
}

} // namespace brindo
