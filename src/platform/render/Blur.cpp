/*
 * Blurs an image in place by averaging along every row, then along every column, and repeating
 * both. BoxLine writes its averages to a scratch line, which BoxBlur copies back before it goes on
 * to the next line. All four bytes of a pixel, alpha included, are averaged alike.
 */
#include "platform/render/Blur.h"

#include <algorithm>
#include <cassert>
#include <vector>

namespace brindo {
namespace {

constexpr int PASSES = 3;

// One box pass over `count` pixels spaced `stride` apart, from `line` into `out` (packed).
void BoxLine(const std::uint32_t* line, int count, int stride, int radius, std::uint32_t* out)
{
    const int window = 2 * radius + 1;
    auto at = [&](int index) { return line[static_cast<std::ptrdiff_t>(std::clamp(index, 0, count - 1)) * stride]; };
    std::uint32_t sum[4] = {};
    // Fills the window around pixel 0. With radius 2, indices -2 and -1 are clamped, so pixel 0
    // counts three times.
    for (int i = -radius; i <= radius; ++i) {
        const std::uint32_t pixel = at(i);
        for (int c = 0; c < 4; ++c) sum[c] += (pixel >> (8 * c)) & 0xFF;
    }
    for (int i = 0; i < count; ++i) {
        std::uint32_t value = 0;
        for (int c = 0; c < 4; ++c) value |= (sum[c] / static_cast<std::uint32_t>(window)) << (8 * c);
        out[i] = value;
        // This pixel may lie behind i, so `out` must not overlap `line`.
        const std::uint32_t leaving = at(i - radius);
        const std::uint32_t entering = at(i + radius + 1);
        // The unsigned difference may wrap, but the sum comes out right: 600 with 10 entering and
        // 200 leaving gives 410.
        for (int c = 0; c < 4; ++c) sum[c] += ((entering >> (8 * c)) & 0xFF) - ((leaving >> (8 * c)) & 0xFF);
    }
}

} // namespace

void BoxBlur(std::span<std::uint32_t> pixels, int width, int height, int radius)
{
    assert(pixels.size() >= static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    if (radius <= 0 || width <= 0 || height <= 0) return;
    std::vector<std::uint32_t> line(static_cast<std::size_t>(std::max(width, height)));
    for (int pass = 0; pass < PASSES; ++pass) {
        for (int y = 0; y < height; ++y) {
            std::uint32_t* row = pixels.data() + static_cast<std::ptrdiff_t>(y) * width;
            BoxLine(row, width, 1, radius, line.data());
            std::copy_n(line.data(), width, row);
        }
        for (int x = 0; x < width; ++x) {
            std::uint32_t* column = pixels.data() + x;
            BoxLine(column, height, width, radius, line.data());
            for (int y = 0; y < height; ++y) column[static_cast<std::ptrdiff_t>(y) * width] = line[static_cast<std::size_t>(y)];
        }
    }
}

} // namespace brindo
