/*
 * Encodes a patterned surface to PNG in memory, decodes it with SDL_image and compares each pixel,
 * once per channel order. A second test checks that saving to an impossible path returns false.
 */
#include "SpriteFixtures.h"

#include "platform/render/PngFile.h"
#include "platform/render/SdlPointers.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

using namespace brindo;
using brindo::testing::PixelAt;
using brindo::testing::Rgba;

// Every pixel of a written file reads back as it was, colour and alpha, whatever the surface's channel order.
TEST(PngFile, WrittenPixelsReadBackExactly)
{
    constexpr int WIDTH = 37;
    constexpr int HEIGHT = 11;
    for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGBA32}) {
        SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, format));
        ASSERT_TRUE(surface);
        // Each channel follows its own formula, so swapped channels or axes show up. At (36, 10)
        // it gives red 252, green 230, blue 360 % 256 = 104 and alpha 255 - 108 = 147, the lowest
        // alpha in the picture.
        auto colourAt = [](int x, int y) { return Rgba{x * 7 % 256, y * 23 % 256, (x * y) % 256, 255 - x * 3}; };
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                const Rgba c = colourAt(x, y);
                // SDL_MapRGBA packs the colour in the surface's own channel order, so the two
                // formats hold the same picture in different bytes.
                static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] =
                    SDL_MapRGBA(surface->format, static_cast<Uint8>(c.r), static_cast<Uint8>(c.g),
                                static_cast<Uint8>(c.b), static_cast<Uint8>(c.a));
            }
        }
        const std::string png = PngFile::Encode(*surface);
        // The stream reads png's memory in place, so png has to outlive it; the final 1 makes
        // SDL_image close the stream.
        SurfacePtr read(IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1));
        ASSERT_TRUE(read) << IMG_GetError();
        ASSERT_EQ(read->w, WIDTH);
        ASSERT_EQ(read->h, HEIGHT);
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) ASSERT_EQ(PixelAt(read.get(), x, y), colourAt(x, y)) << x << "," << y;
        }
    }
}

TEST(PngFile, AnUnwritableFileIsReported)
{
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(surface);
    EXPECT_FALSE(PngFile::Save(*surface, "/nonexistent-folder/shot.png"));
}
