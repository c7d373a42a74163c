// TransformedPicture: draws a rotated (or skewed) picture straight into a
// 32-bit software target, sampling it bilinearly and blending it over what
// is there. SDL's software renderer rotates through temporary surfaces; this
// walks only the target pixels the quad covers, from a premultiplied copy of
// the picture made once.
#pragma once

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <vector>

namespace brindo {

// A picture's pixels with their colours premultiplied by alpha, packed ARGB, rows without padding.
struct PremultipliedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// The surface's pixels, premultiplied; empty when the surface cannot be converted.
[[nodiscard]] PremultipliedPicture Premultiply(SDL_Surface& surface);

// Whether DrawTransformed can draw into the surface: 32 bits a pixel with red, green and
// blue at bits 16, 8 and 0 (with alpha at 24 or none), as the window's and the offscreen targets are.
[[nodiscard]] bool CanDrawTransformed(const SDL_Surface& target);

// Draws the `uv` part of the picture onto the parallelogram whose target-pixel corners are
// top-left, top-right, bottom-right, bottom-left (the fourth corner is implied by
// the other three), tinted by `tint` (its alpha fades it), within `clip`. Outside
// the picture counts as transparent, so the edges are smooth.
void DrawTransformed(SDL_Surface& target, const PremultipliedPicture& picture, const std::array<Vector2, 4>& corners,
                     UvRect uv, SDL_Color tint, const SDL_Rect& clip);

} // namespace brindo
