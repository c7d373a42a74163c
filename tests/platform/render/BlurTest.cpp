// The box blur: flat areas stay flat, an edge becomes a ramp, nothing at radius 0.
#include "platform/render/Blur.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace brindo;

namespace {

// Alpha sits in the top byte, so both colours are opaque and differ only in red, green and blue.
constexpr std::uint32_t WHITE = 0xFFFFFFFF;
constexpr std::uint32_t BLACK = 0xFF000000;

int Red(std::uint32_t pixel) { return static_cast<int>((pixel >> 16) & 0xFF); }

} // namespace

TEST(BoxBlur, AnEdgeBecomesAMonotonicRampWhileFlatAreasAndAlphaStay)
{
    constexpr int width = 40;
    constexpr int height = 6;
    std::vector<std::uint32_t> pixels(width * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels[y * width + x] = x < width / 2 ? WHITE : BLACK;
    }
    std::vector<std::uint32_t> untouched = pixels;
    BoxBlur(pixels, width, height, 0);
    EXPECT_EQ(pixels, untouched);

    BoxBlur(pixels, width, height, 3);
    // The corners lie far from the edge, so a change here would mean the border itself bleeds in.
    EXPECT_EQ(pixels[0], WHITE);
    EXPECT_EQ(pixels[width - 1], BLACK);
    // A single average over 7 pixels would give about 146 here and 109 across the edge; the margin
    // of 40 leaves room for other weights.
    EXPECT_GT(Red(pixels[width / 2 - 1]), 128 - 40);
    EXPECT_LT(Red(pixels[width / 2]), 128 + 40);
    for (int x = 1; x < width; ++x) EXPECT_LE(Red(pixels[2 * width + x]), Red(pixels[2 * width + x - 1])) << x;
    for (std::uint32_t pixel : pixels) EXPECT_EQ(pixel >> 24, 0xFFu);
    EXPECT_EQ(pixels[width + 17], pixels[4 * width + 17]) << "rows alike stay alike";
}
