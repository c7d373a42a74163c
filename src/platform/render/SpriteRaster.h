// SpriteRaster: a sprite's pixels at the size it is drawn, nine-sliced when
// asked (the borders keep the slice's scale while the middle stretches).
#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/SdlPointers.h"
#include "platform/render/Sprite.h"

namespace brindo {

// A new surface of the sprite at width × height; null when it cannot be made.
[[nodiscard]] SurfacePtr RasterizeSprite(const Sprite& sprite, int width, int height, NineSlice slice);

} // namespace brindo
