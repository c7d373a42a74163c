// GradientBackground: a two-pixel texture stretched into a vertical gradient.
#include "screens/GradientBackground.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

#include <SDL.h>

#include <cassert>
#include <cstdint>

namespace brindo {
namespace {

// Adding 0.5 before the cast rounds to the nearest step: 0.5 becomes 128 and 1.0 becomes 255.5,
// cut to 255. The clamp comes first because a value outside 0 to 1 would not fit in a Uint8.
Uint32 Pixel(const SDL_PixelFormat* format, Color color)
{
    const auto channel = [](float value) { return static_cast<Uint8>(Mathf::Clamp01(value) * 255.0f + 0.5f); };
    return SDL_MapRGBA(format, channel(color.r), channel(color.g), channel(color.b), channel(color.a));
}

} // namespace

// The image has to be found before SetColor, which uses it without a check.
void GradientBackground::Awake()
{
    if (image == nullptr) image = gameObject().GetComponent<Image>();
    assert(image != nullptr && "GradientBackground paints an Image");
    SetColor(bottomColor, topColor);
}

void GradientBackground::SetColor(Color bottom, Color top)
{
    bottomColor = bottom;
    topColor = top;
    // One pixel wide, two high, 32 bits each. The pitch counts bytes, so the second row is reached
    // through a byte pointer.
    SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, 1, 2, 32, SDL_PIXELFORMAT_RGBA32));
    // The surface's first row is its top.
    auto* row = static_cast<std::uint8_t*>(pixels->pixels);
    *reinterpret_cast<Uint32*>(row) = Pixel(pixels->format, top);
    *reinterpret_cast<Uint32*>(row + pixels->pitch) = Pixel(pixels->format, bottom);
    backgroundTexture = Sprite::FromBitmap("GradientBackground", std::move(pixels));
    image->sprite = backgroundTexture;
    image->type = ImageType::Simple;
    // White leaves the gradient's own colours untinted.
    image->color = Color::White();
}

} // namespace brindo
