// The gradient background: its two colours as the two pixels of the texture its image shows.
#include "TestEngine.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIFactory.h"
#include "screens/GradientBackground.h"

#include <SDL.h>

namespace brindo::testing {
namespace {

class GradientBackgroundTest : public EngineTest {};

// The RGBA of a texture pixel in its raster (row 0 at the top).
SDL_Color PixelAt(const Sprite& sprite, int row)
{
    SurfacePtr raster = sprite.Rasterize(1, 2);
    const auto* pixels = static_cast<const Uint8*>(raster->pixels);
    const Uint32 value = *reinterpret_cast<const Uint32*>(pixels + row * raster->pitch);
    SDL_Color color;
    SDL_GetRGBA(value, raster->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

TEST_F(GradientBackgroundTest, PaintsBottomAndTopColoursIntoATwoPixelTexture)
{
    GameObject& canvas = UIFactory::CreateCanvas("Canvas");
    Image& image = UIFactory::CreateImage("Background", canvas.transform());
    auto& gradient = image.gameObject().AddComponent<GradientBackground>();
    ASSERT_NE(gradient.backgroundTexture, nullptr);
    EXPECT_EQ(image.sprite, gradient.backgroundTexture);
    EXPECT_EQ(gradient.backgroundTexture->size(), (Vector2{1, 2}));
    EXPECT_EQ(PixelAt(*image.sprite, 0).r, 0);    // top: black by default
    EXPECT_EQ(PixelAt(*image.sprite, 1).r, 255);  // bottom: white

    gradient.SetColor(Color{1, 0, 0, 1}, Color{0, 0, 1, 0.5f});
    const SDL_Color top = PixelAt(*image.sprite, 0);
    const SDL_Color bottom = PixelAt(*image.sprite, 1);
    EXPECT_EQ((std::array<int, 4>{top.r, top.g, top.b, top.a}), (std::array<int, 4>{0, 0, 255, 128}));
    EXPECT_EQ((std::array<int, 4>{bottom.r, bottom.g, bottom.b, bottom.a}), (std::array<int, 4>{255, 0, 0, 255}));
}

} // namespace
} // namespace brindo::testing
