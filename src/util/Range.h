// Range: a float interval [min, max] written in scene data (spawn spreads,
// random delays). Index 0 is min, 1 is max.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace brindo {

struct Range {
    float min = 0;
    float max = 0;

    // 0 → min, 1 → max; any other index throws std::out_of_range("Invalid Range index!").
    [[nodiscard]] float& operator[](int index);
    [[nodiscard]] float operator[](int index) const;

    void Set(float newMin, float newMax);

    // "(min, max)" with one decimal each in the current culture: "(0.5, 2.0)",
    // "(0,5, 2,0)" in de-DE. Each float is rounded from its shortest text, so
    // 9.95f is 10.0.
    [[nodiscard]] std::string ToString() const;
    // "(min, max)" with both numbers in an invariant-culture number format:
    // "F<digits>" for fixed decimals, "G" or "" for the general format
    // ("0.5", "1E+07"). Any other format is an ArgumentException.
    [[nodiscard]] std::string ToString(std::string_view format) const;

    friend bool operator==(const Range&, const Range&) = default;
    // hash(min) xor (hash(max) << 2)
    [[nodiscard]] std::size_t GetHashCode() const;
};

} // namespace brindo

template <>
struct std::hash<brindo::Range> {
    std::size_t operator()(const brindo::Range& range) const noexcept { return range.GetHashCode(); }
};
