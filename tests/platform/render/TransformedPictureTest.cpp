// Drawing a rotated picture straight into a target: exact pixels where the
// quad lines up with the pixel grid, the area it covers, mirroring, blending,
// tint and clip.
#include "platform/render/SdlPointers.h"
#include "platform/render/TransformedPicture.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace brindo;

namespace {

// The target is a small square, so every test can scan all its pixels and spot stray writes.
constexpr int SIZE = 12;
constexpr std::uint32_t BLUE = 0xFF0000FF;
constexpr SDL_Color WHITE{255, 255, 255, 255};
constexpr SDL_Rect EVERYWHERE{0, 0, SIZE, SIZE};

SurfacePtr Target(std::uint32_t fill)
{
    // With this format a raw 32-bit value reads as alpha, red, green, blue from the top byte down,
    // so the fill constants go in and the pixels come out without any conversion.
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, SIZE, SIZE, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(target.get(), nullptr, fill);
    return target;
}

std::uint32_t& At(SDL_Surface& surface, int x, int y)
{
    // The pitch is in bytes, so the row offset is added to a byte pointer before the cast, and
    // only x counts whole 32-bit pixels. Neither index is checked, so callers must stay inside the
    // surface.
    return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch)[x];
}

// A 3 × 2 opaque picture whose every pixel differs.
PremultipliedPicture Numbered()
{
    PremultipliedPicture picture{3, 2, {}};
    // Red rises by 40 and blue falls by 30 per pixel: pixel 0 has red 0 and blue 200, pixel 5 has
    // red 200 and blue 50. Blue never reaches 255, so none of them equals the BLUE background and
    // each drawn pixel counts as changed.
    for (std::uint32_t i = 0; i < 6; ++i) picture.pixels.push_back(0xFF000000 | (i * 40) << 16 | (200 - i * 30));
    return picture;
}

PremultipliedPicture Solid(int side, std::uint32_t premultiplied)
{
    // The colour channels must already be multiplied by alpha, as in 0x80800000 for red at half
    // strength.
    return {side, side, std::vector<std::uint32_t>(static_cast<std::size_t>(side * side), premultiplied)};
}

} // namespace

TEST(TransformedPicture, AQuarterTurnOnThePixelGridMovesEveryPixelExactlyAndTouchesNothingElse)
{
    const PremultipliedPicture picture = Numbered();
    // The picture's x runs down the target and its y to the left: picture (i, j) lands on (4 - j, 1 + i).
    const std::array<Vector2, 4> corners{Vector2{5, 1}, Vector2{5, 4}, Vector2{3, 4}, Vector2{3, 1}};
    struct Case {
        UvRect uv;
        bool mirrored;
    };
    // The second case swaps the first and third uv values, so the same quad reads the picture from
    // right to left.
    for (const Case& c : {Case{{0, 0, 1, 1}, false}, Case{{1, 0, 0, 1}, true}}) {
        SurfacePtr target = Target(BLUE);
        DrawTransformed(*target, picture, corners, c.uv, WHITE, EVERYWHERE);
        // The quad covers columns 3 and 4 and rows 1 to 3, which is 6 pixels. Counting over the
        // whole target also catches anything written outside it.
        int changed = 0;
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x) changed += At(*target, x, y) != BLUE;
        }
        EXPECT_EQ(changed, 6);
        for (int j = 0; j < 2; ++j) {
            for (int i = 0; i < 3; ++i) {
                // For i = 2, j = 1 the target pixel is (3, 3). It holds picture pixel 1 * 3 + 2 =
                // 5 when drawn plainly and pixel 3 when mirrored.
                const int column = c.mirrored ? 2 - i : i;
                EXPECT_EQ(At(*target, 4 - j, 1 + i), picture.pixels[j * 3 + column]) << i << "," << j;
            }
        }
    }
}

TEST(TransformedPicture, ATiltedSquareCoversItsAreaWithSmoothEdges)
{
    const PremultipliedPicture picture = Solid(6, 0xFFFFFFFF);
    // A 6 × 6 square turned by 45 degrees about (6, 6).
    const float half = 6 * 0.70710678f;
    // Half the diagonal is about 4.24, so the corners lie between 1.76 and 10.24 on each axis. The
    // whole square fits in the target and no area is lost at its border.
    const std::array<Vector2, 4> corners{Vector2{6 - half, 6}, Vector2{6, 6 - half}, Vector2{6 + half, 6},
                                         Vector2{6, 6 + half}};
    // On a transparent target, the alpha left by an opaque white picture is the share of each
    // pixel that was covered.
    SurfacePtr target = Target(0);
    DrawTransformed(*target, picture, corners, {}, WHITE, EVERYWHERE);
    double coverage = 0;
    int partial = 0;
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            const std::uint32_t alpha = At(*target, x, y) >> 24;
            // Summing alpha as a fraction of 255 measures the drawn area in pixels, which should
            // come near 6 × 6 = 36.
            coverage += alpha / 255.0;
            partial += alpha > 0 && alpha < 255;
        }
    }
    EXPECT_NEAR(coverage, 36, 3);
    EXPECT_GT(partial, 8) << "the edges are blended, not stepped";
    EXPECT_EQ(At(*target, 6, 6), 0xFFFFFFFFu);
    EXPECT_EQ(At(*target, 0, 0), 0u);
}

TEST(TransformedPicture, TranslucencyTintAndClipAreHonoured)
{
    // Half-transparent red, premultiplied, on the pixel grid at (2, 2)-(6, 6).
    const PremultipliedPicture picture = Solid(4, 0x80800000);
    // The quad fills pixels 2 to 5 in both directions, so (3, 3) lies inside it and (7, 3)
    // outside.
    const std::array<Vector2, 4> upright{Vector2{2, 2}, Vector2{6, 2}, Vector2{6, 6}, Vector2{2, 6}};
    auto red = [](std::uint32_t pixel) { return static_cast<int>((pixel >> 16) & 0xFF); };
    auto blue = [](std::uint32_t pixel) { return static_cast<int>(pixel & 0xFF); };
    struct Case {
        SDL_Color tint;
        SDL_Rect clip;
        int red;   // at (3, 3), ±2
        int blue;  // at (3, 3), ±2
    };
    // Source-over blending gives the numbers. Untinted, alpha 128 leaves 255 - 128 = 127 of the
    // blue. Tint alpha 128 halves red and alpha to about 64, leaving 191. A tint without red
    // removes the red but keeps the alpha, so blue still drops to 127. The clips end after column
    // 3 or start at column 4, which keeps or loses the probed pixel.
    const Case cases[] = {
        {WHITE, EVERYWHERE, 128, 127},
        {{255, 255, 255, 128}, EVERYWHERE, 64, 191},
        {{0, 255, 255, 255}, EVERYWHERE, 0, 127},
        {WHITE, {0, 0, 4, 12}, 128, 127},
        {WHITE, {4, 0, 8, 12}, 0, 255},
        {{255, 255, 255, 0}, EVERYWHERE, 0, 255},
    };
    for (const Case& c : cases) {
        SurfacePtr target = Target(BLUE);
        DrawTransformed(*target, picture, upright, {}, c.tint, c.clip);
        const std::uint32_t pixel = At(*target, 3, 3);
        EXPECT_NEAR(red(pixel), c.red, 2) << c.clip.x << " " << int(c.tint.a);
        EXPECT_NEAR(blue(pixel), c.blue, 2) << c.clip.x << " " << int(c.tint.a);
        // This pixel is outside the quad but inside most of the clips, so a clip must limit the
        // drawing and not widen it.
        EXPECT_EQ(At(*target, 7, 3), BLUE);
        EXPECT_EQ(At(*target, 3, 3) >> 24, 0xFFu) << "an opaque target stays opaque";
    }
}

TEST(TransformedPicture, OnlyTargetsWithRedGreenBlueAtTheUsualBitsAreDrawnInto)
{
    struct Case {
        Uint32 format;
        bool drawable;
    };
    // The two accepted formats both keep red, green and blue in the low three bytes, in that order
    // from the top, and differ in whether the top byte is alpha. ABGR8888 swaps red and blue, and
    // RGB565 packs a pixel into 16 bits.
    for (const Case& c : {Case{SDL_PIXELFORMAT_ARGB8888, true}, Case{SDL_PIXELFORMAT_RGB888, true},
                          Case{SDL_PIXELFORMAT_ABGR8888, false}, Case{SDL_PIXELFORMAT_RGB565, false}}) {
        SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, c.format));
        ASSERT_TRUE(surface);
        EXPECT_EQ(CanDrawTransformed(*surface), c.drawable) << SDL_GetPixelFormatName(c.format);
    }
}
