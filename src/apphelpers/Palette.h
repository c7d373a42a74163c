// Palette: the game's colours, the same warm set the sprites are drawn in
// (assets/sprites/README.md), for tints and texts set from code.
#pragma once

#include "platform/core/Math.h"

#include <cstdint>

namespace brindo::Palette {

constexpr Color Rgb(std::uint32_t rgb)
{
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1};
}

inline constexpr Color CREAM = Rgb(0xFBF3E4);
inline constexpr Color IVORY = Rgb(0xFFFBF2);
inline constexpr Color SAND = Rgb(0xEED9B7);
inline constexpr Color TAN = Rgb(0xD8BF98);
inline constexpr Color CORAL = Rgb(0xEE6C4D);
inline constexpr Color TERRACOTTA = Rgb(0xC24E2E);
inline constexpr Color MUSTARD = Rgb(0xEDB33C);
inline constexpr Color AMBER = Rgb(0xC98B16);
inline constexpr Color TEAL = Rgb(0x1E7B78);
inline constexpr Color DEEP_TEAL = Rgb(0x125552);
inline constexpr Color INK = Rgb(0x243A57);
inline constexpr Color SLATE = Rgb(0x6E7C87);
inline constexpr Color MIST = Rgb(0xDDD5C9);
inline constexpr Color WALNUT = Rgb(0x7A4A2F);

} // namespace brindo::Palette
