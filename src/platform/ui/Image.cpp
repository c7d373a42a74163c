/*
 * Turns an image's settings into quads, a triangle fan or a blur entry in the draw list. AppendTo
 * settles the drawn rectangle once, then picks one path by material and type, and that path
 * chooses the raster size in screen pixels, the part of the picture to show and the geometry.
 * Geometry stays in local units until ScreenCorners or TransformPoint converts it, while raster
 * sizes are scaled by pixelsPerUnit.
 */
#include "platform/ui/Image.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace brindo {
namespace {

// Rounds to the nearest pixel but never below one, so 0.3 units at scale 1 still gives a raster of
// 1 rather than an empty one.
int RasterPixels(float units, float pixelsPerUnit)
{
    return std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit)));
}

// Angles are in degrees, counter-clockwise from the right, to suit the cosine and sine in
// SquareEdge. The final return covers a fillOrigin number outside the enum.
float StartAngle(Origin360 origin)
{
    switch (origin) {
    case Origin360::Bottom: return 270;
    case Origin360::Right: return 0;
    case Origin360::Top: return 90;
    case Origin360::Left: return 180;
    }
    return 270;
}

// The point where a ray from the centre of the square [-1, 1]² at `degrees` leaves it.
Vector2 SquareEdge(float degrees)
{
    const float radians = degrees * Mathf::Deg2Rad;
    const Vector2 direction{std::cos(radians), std::sin(radians)};
    // Dividing by the larger component puts that one at 1 or -1: 45 degrees gives (1, 1), 0
    // degrees gives (1, 0). A unit vector has no zero larger component, so the division holds.
    return direction / std::max(std::fabs(direction.x), std::fabs(direction.y));
}

float Wrap360(float degrees)
{
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 below.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

} // namespace

float Image::SpritePixelsPerUnit(float referencePixelsPerUnit) const
{
    // A sprite at 200 pixels per unit with a reference of 100 gives 2, so 400 sprite pixels span
    // 200 canvas units.
    return sprite ? sprite->pixelsPerUnit() / referencePixelsPerUnit : 1.0f;
}

void Image::SetNativeSize()
{
    if (!sprite) return;
    // This value stands when the image has no canvas or the root canvas has no scaler.
    float reference = CanvasScaler::DEFAULT_REFERENCE_PIXELS_PER_UNIT;
    if (Canvas* owner = canvas()) {
        if (const auto* scaler = owner->rootCanvas().GetComponent<CanvasScaler>()) {
            reference = scaler->referencePixelsPerUnit;
        }
    }
    rectTransform().SetSizeDelta(sprite->size() / SpritePixelsPerUnit(reference));
}

Rect Image::DrawRect() const
{
    Rect rect = rectTransform().rect();
    const bool keepsAspect = preserveAspect || envelopeAspect;
    // The size checks also keep the aspect division below from dividing by zero.
    if (!keepsAspect || !sprite || type == ImageType::Sliced || rect.width <= 0 || rect.height <= 0) return rect;
    const Vector2 pivot = rectTransform().pivot();
    const float spriteAspect = sprite->size().x / sprite->size().y;
    // Fitting keeps the whole width of a sprite wider than the rectangle; enveloping keeps the whole height.
    if ((spriteAspect > rect.width / rect.height) != envelopeAspect) {
        // Fitting a 2:1 sprite into 100 by 100 gives a height of 50; with the pivot at 0.5 the
        // bottom edge rises by 25.
        const float height = rect.width / spriteAspect;
        rect.y += (rect.height - height) * pivot.y;
        rect.height = height;
    } else {
        // Enveloping the same square with that sprite gives a width of 200, and x moves left by
        // 50, so the overhang is shared out by the pivot.
        const float width = rect.height * spriteAspect;
        rect.x += (rect.width - width) * pivot.x;
        rect.width = width;
    }
    return rect;
}

void Image::AppendTo(const GraphicContext& context)
{
    const Rect rect = DrawRect();
    if (rect.width <= 0 || rect.height <= 0) return;
    // Tested before the type, so a blurred image ignores its slicing and fill settings.
    if (material && material->shader() == MaterialShader::Blur) {
        AppendBlur(context, rect);
        return;
    }
    switch (type) {
    case ImageType::Simple: AppendSimple(context, rect); break;
    case ImageType::Sliced: AppendSliced(context, rect); break;
    case ImageType::Filled: AppendFilled(context, rect); break;
    }
}

void Image::AppendQuad(const GraphicContext& context, const DrawSource& source, Rect local, UvRect uv) const
{
    context.list.AddQuad(source, ScreenCorners(local), uv, DrawColor(color, context.alpha), context.clip);
}

void Image::AppendBlur(const GraphicContext& context, Rect rect) const
{
    const float radius = material->GetFloat(Material::BLUR_SIZE) * context.pixelsPerUnit;
    context.list.AddBlur(ScreenCorners(rect), radius, DrawColor(color, context.alpha), context.clip);
}

void Image::AppendSimple(const GraphicContext& context, Rect rect) const
{
    const DrawSource source = DrawSource::Picture(sprite.get(), RasterPixels(rect.width, context.pixelsPerUnit),
                                                  RasterPixels(rect.height, context.pixelsPerUnit));
    AppendQuad(context, source, rect, {});
}

void Image::AppendSliced(const GraphicContext& context, Rect rect) const
{
    if (!sprite || sprite->border().IsZero()) {
        AppendSimple(context, rect);
        return;
    }
    // The sprite is rasterised at the scale its border is drawn at; the
    // renderer stretches the middle around the border (and shrinks the
    // border when the rectangle is smaller than it).
    const Vector2 natural =
        sprite->size() / (SpritePixelsPerUnit(context.referencePixelsPerUnit) * pixelsPerUnitMultiplier);
    // The slice carries the sprite's natural size in screen pixels: 64 sprite pixels at ratio 1
    // and multiplier 2 are 32 units, or 64 raster pixels at 2 screen pixels per unit.
    const NineSlice slice{RasterPixels(natural.x, context.pixelsPerUnit), RasterPixels(natural.y, context.pixelsPerUnit),
                          fillCenter};
    const DrawSource source = DrawSource::Picture(sprite.get(), RasterPixels(rect.width, context.pixelsPerUnit),
                                                  RasterPixels(rect.height, context.pixelsPerUnit), slice);
    AppendQuad(context, source, rect, {});
}

void Image::AppendFilled(const GraphicContext& context, Rect rect) const
{
    float amount = Mathf::Clamp01(fillAmount);
    if (amount <= 0) return;
    const DrawSource source = DrawSource::Picture(sprite.get(), RasterPixels(rect.width, context.pixelsPerUnit),
                                                  RasterPixels(rect.height, context.pixelsPerUnit));
    // A bar shows whole pixels of its picture: snapped to them, the draw list changes (and the frame is
    // redrawn) only when the shown length does, not every frame a clock moves it by a fraction.
    if (fillMethod != FillMethod::Radial360) {
        const int along = fillMethod == FillMethod::Horizontal ? source.rasterWidth : source.rasterHeight;
        // At least one pixel, as the renderer draws the thinnest sliver.
        const long pixels = std::max(1L, std::lround(amount * static_cast<float>(along)));
        // On a 200 pixel raster, 0.3337 gives 66.74, rounds to 67 and becomes 0.335. The quad and
        // its UVs both use this value, so they stay in step.
        amount = static_cast<float>(pixels) / static_cast<float>(along);
    }
    switch (fillMethod) {
    case FillMethod::Horizontal: {
        const float width = rect.width * amount;
        if (static_cast<OriginHorizontal>(fillOrigin) == OriginHorizontal::Right) {
            // The UVs are cut along with the quad, so the picture is revealed rather than
            // squeezed: at 0.25 from the right, u runs from 0.75 to 1.
            AppendQuad(context, source, {rect.XMax() - width, rect.y, width, rect.height}, {1 - amount, 0, 1, 1});
        } else {
            AppendQuad(context, source, {rect.x, rect.y, width, rect.height}, {0, 0, amount, 1});
        }
        break;
    }
    case FillMethod::Vertical: {
        const float height = rect.height * amount;
        if (static_cast<OriginVertical>(fillOrigin) == OriginVertical::Top) {
            AppendQuad(context, source, {rect.x, rect.YMax() - height, rect.width, height}, {0, 0, 1, amount});
        } else {
            // v runs downwards from the picture's top, so a fill from the bottom shows the last
            // part, from 1 - amount to 1.
            AppendQuad(context, source, {rect.x, rect.y, rect.width, height}, {0, 1 - amount, 1, 1});
        }
        break;
    }
    case FillMethod::Radial360:
        // A full circle covers the whole rectangle, so a plain quad serves and the fan only
        // handles partial sweeps.
        if (amount >= 1) {
            AppendQuad(context, source, rect, {});
        } else {
            AppendRadial(context, source, rect);
        }
        break;
    }
}

void Image::AppendRadial(const GraphicContext& context, const DrawSource& source, Rect rect) const
{
    const float start = StartAngle(static_cast<Origin360>(fillOrigin));
    const float direction = fillClockwise ? -1.0f : 1.0f;
    const float sweep = Mathf::Clamp01(fillAmount) * 360;
    // Offsets are degrees travelled from the start in the fill direction. The square's corners
    // inside the sweep must join them, or a triangle spanning a corner would cut it off.
    std::vector<float> offsets{0, sweep};
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // From the bottom (270) clockwise, corner 225 lies at offset 45 and corner 135 at 135. A
        // half fill therefore has offsets 0, 45, 135 and 180, making three triangles.
        const float offset = Wrap360(direction > 0 ? corner - start : start - corner);
        if (offset > 0 && offset < sweep) offsets.push_back(offset);
    }
    std::sort(offsets.begin(), offsets.end());

    const RectTransform& transform = rectTransform();
    const Vector2 center = rect.Center();
    const Vector2 half{rect.width / 2, rect.height / 2};
    auto vertex = [&](Vector2 square) {
        const Vector2 local = center + square * half;
        // Maps the square from -1 to 1 onto UVs from 0 to 1, flipping v because local y points up.
        return MeshVertex{transform.TransformPoint(local).Xy(), {(square.x + 1) / 2, 1 - (square.y + 1) / 2}};
    };
    const MeshVertex middle = vertex({0, 0});
    std::vector<MeshVertex> triangles;
    triangles.reserve((offsets.size() - 1) * 3);
    for (std::size_t i = 0; i + 1 < offsets.size(); ++i) {
        triangles.push_back(middle);
        triangles.push_back(vertex(SquareEdge(start + direction * offsets[i])));
        triangles.push_back(vertex(SquareEdge(start + direction * offsets[i + 1])));
    }
    context.list.AddMesh(source, triangles, DrawColor(color, context.alpha), context.clip);
}

} // namespace brindo
