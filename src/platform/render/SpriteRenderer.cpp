/*
 * Tracks the enabled renderers in one shared list and turns a renderer into a quad for the draw
 * list. OnEnable adds to the list, while OnDisable and the destructor remove, so no pointer in it
 * outlives its object. AppendTo projects the world corners through the camera first, because the
 * raster size depends on how large the sprite appears on screen.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace brindo {
namespace {

// Raster sizes step by an eighth of an octave, so a sprite that is scaled
// by an animation is rasterised again only every few frames.
constexpr float STEPS_PER_OCTAVE = 8;

std::vector<SpriteRenderer*>& Enabled()
{
    static std::vector<SpriteRenderer*> enabled;
    return enabled;
}

// Rounds a length up to the next power of 2^(1/8), then to a whole pixel. Lengths from 99 to 107
// all give 108, so they can share one raster.
int RasterStep(float pixels)
{
    if (pixels <= 1) return 1;
    // The small subtraction keeps a length already on a step, such as 64, from moving up a step
    // through float error.
    const float steps = std::ceil(std::log2(pixels) * STEPS_PER_OCTAVE - 1e-3f);
    return static_cast<int>(std::ceil(std::exp2(steps / STEPS_PER_OCTAVE)));
}

} // namespace

Vector2 SpriteRenderer::drawSize() const
{
    if (size) return *size;
    if (!sprite) return {};
    return sprite->size() / sprite->pixelsPerUnit();
}

std::array<Vector3, 4> SpriteRenderer::WorldCorners() const
{
    const Vector2 half = drawSize() * 0.5f;
    const Transform& own = transform();
    return {own.TransformPoint({-half.x, -half.y}), own.TransformPoint({-half.x, half.y}),
            own.TransformPoint({half.x, half.y}), own.TransformPoint({half.x, -half.y})};
}

void SpriteRenderer::AppendTo(DrawList& list, const Camera& camera) const
{
    if (!sprite) return;
    std::array<Vector2, 4> screen;
    const std::array<Vector3, 4> world = WorldCorners();
    for (std::size_t i = 0; i < 4; ++i) screen[i] = camera.WorldToScreenPoint(world[i]).Xy();
    // Edge lengths, unlike differences in x and y, stay the same when the sprite rotates.
    const float width = (screen[2] - screen[1]).Magnitude();
    const float height = (screen[1] - screen[0]).Magnitude();
    const DrawSource source = DrawSource::Picture(sprite.get(), RasterStep(width), RasterStep(height));
    UvRect uv;
    // Swapping texture coordinates mirrors the picture while the corners stay in place.
    if (flipX) std::swap(uv.u0, uv.u1);
    if (flipY) std::swap(uv.v0, uv.v1);
    list.AddQuad(source, screen, uv, color, -1);
}

std::vector<SpriteRenderer*> SpriteRenderer::InDrawingOrder()
{
    // Sorts a copy, since the shared list has to keep the enabling order that breaks ties.
    std::vector<SpriteRenderer*> ordered = Enabled();
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const SpriteRenderer* a, const SpriteRenderer* b) { return a->sortingOrder < b->sortingOrder; });
    return ordered;
}

void SpriteRenderer::OnEnable() { Enabled().push_back(this); }

void SpriteRenderer::OnDisable() { std::erase(Enabled(), this); }

// Covers destruction while still enabled; after OnDisable there is nothing left to erase.
SpriteRenderer::~SpriteRenderer() { std::erase(Enabled(), this); }

} // namespace brindo
