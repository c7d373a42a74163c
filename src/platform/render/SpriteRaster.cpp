/*
 * Makes a sprite's surface by plain rasterising or, when the slice has a positive width, by
 * composing nine cells. The composition rasterises the whole sprite once at the slice's size, cuts
 * it along the borders and stretches each piece onto a transparent target. Null comes back when a
 * surface cannot be created.
 */
#include "platform/render/SpriteRaster.h"

#include <cmath>

namespace brindo {
namespace {

// The sprite's nine cells rasterised at the slice's scale and stretched onto a surface of width × height.
SurfacePtr ComposeNineSlice(const Sprite& sprite, NineSlice slice, int width, int height)
{
    SurfacePtr natural = sprite.Rasterize(slice.width, slice.height);
    if (!natural) return nullptr;
    // SDL's linear stretch needs 32-bit surfaces of the same format, so the source is converted to
    // match the target.
    natural.reset(SDL_ConvertSurfaceFormat(natural.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!natural || !target) return nullptr;
    SDL_FillRect(target.get(), nullptr, 0);
    const SpriteBorder border = sprite.border();
    // Measured from the surface and not from the slice, because a bitmap ignores the requested
    // size and then has a scale of 1.
    const float scaleX = static_cast<float>(natural->w) / sprite.size().x;
    const float scaleY = static_cast<float>(natural->h) / sprite.size().y;
    auto pixels = [](float value) { return static_cast<int>(std::lround(value)); };
    const int left = pixels(border.left * scaleX);
    const int right = pixels(border.right * scaleX);
    const int top = pixels(border.top * scaleY);
    const int bottom = pixels(border.bottom * scaleY);
    // Borders wider than the target shrink together.
    const float shrinkX = left + right > width ? static_cast<float>(width) / static_cast<float>(left + right) : 1.0f;
    // With top 30, bottom 50 and height 40 the factor is 0.5: the borders become 15 and 25 and the
    // middle row vanishes.
    const float shrinkY = top + bottom > height ? static_cast<float>(height) / static_cast<float>(top + bottom) : 1.0f;
    const int fromX[4] = {0, left, natural->w - right, natural->w};
    const int fromY[4] = {0, top, natural->h - bottom, natural->h};
    // The far border is measured back from the edge, so the cells meet without gaps: width 100
    // with borders 10 and 20 gives 0, 10, 80, 100.
    const int toX[4] = {0, pixels(static_cast<float>(left) * shrinkX), width - pixels(static_cast<float>(right) * shrinkX), width};
    const int toY[4] = {0, pixels(static_cast<float>(top) * shrinkY), height - pixels(static_cast<float>(bottom) * shrinkY), height};
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            if (!slice.center && column == 1 && row == 1) continue;
            SDL_Rect from{fromX[column], fromY[row], fromX[column + 1] - fromX[column], fromY[row + 1] - fromY[row]};
            SDL_Rect to{toX[column], toY[row], toX[column + 1] - toX[column], toY[row + 1] - toY[row]};
            // Zero borders, or borders that use up the whole side, leave cells without area.
            if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) continue;
            SDL_SoftStretchLinear(natural.get(), &from, target.get(), &to);
        }
    }
    return target;
}

} // namespace

SurfacePtr RasterizeSprite(const Sprite& sprite, int width, int height, NineSlice slice)
{
    return slice.width > 0 ? ComposeNineSlice(sprite, slice, width, height) : sprite.Rasterize(width, height);
}

} // namespace brindo
