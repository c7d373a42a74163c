// Blur: the blur of the Blur material, done on pixels read back from the
// render target: three box passes each way, which come close to a
// Gaussian of about the radius. Each pass is a running sum, so its cost
// does not grow with the radius.
#pragma once

#include <cstdint>
#include <span>

namespace brindo {

// Blurs width × height ARGB8888 pixels (rows packed) in place by `radius` pixels; edges are repeated.
void BoxBlur(std::span<std::uint32_t> pixels, int width, int height, int radius);

} // namespace brindo
