#include "platform/render/FrameSignature.h"

#include <algorithm>
#include <cmath>

namespace brindo {
namespace {

bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

bool SameUv(const UvRect& a, const UvRect& b) { return a.u0 == b.u0 && a.v0 == b.v0 && a.u1 == b.u1 && a.v1 == b.v1; }

bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b)
{
    return a.position.x == b.position.x && a.position.y == b.position.y && SameColor(a.color, b.color) &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner)
{
    SDL_Rect both{0, 0, 0, 0};
    return SDL_IntersectRect(&outer, &inner, &both) && SDL_RectEquals(&both, &inner);
}

// The raster size a picture command copies from: the size it was rasterised at.
Vector2 RasterSize(const DrawSource& source)
{
    if (source.text != nullptr) return {static_cast<float>(source.text->width), static_cast<float>(source.text->height)};
    if (source.stream != nullptr) return {static_cast<float>(source.stream->width()), static_cast<float>(source.stream->height())};
    if (source.sprite->HasFixedRaster() && source.slice.width == 0) return source.sprite->size();
    return {static_cast<float>(source.rasterWidth), static_cast<float>(source.rasterHeight)};
}

// Whether drawing the command clipped to part of it gives that part's pixels exactly
// as drawing it whole does: an upright fill, or a picture copied one pixel to one.
// (A scaled or turned copy samples its picture from where the clip starts.)
bool ExactWhenClipped(const DrawCommand& command)
{
    if (command.kind != DrawKind::Quad) return false;
    const auto& c = command.corners;
    constexpr float EPSILON = 0.01f;
    const bool upright = std::fabs(c[0].y - c[1].y) < EPSILON && std::fabs(c[0].x - c[3].x) < EPSILON &&
                         c[1].x > c[0].x && c[3].y > c[0].y;
    if (!upright) return false;
    const DrawSource& source = command.source;
    if (!source.IsPicture()) return true;
    if (command.uv.u0 > command.uv.u1 || command.uv.v0 > command.uv.v1) return false;
    const Vector2 raster = RasterSize(source);
    const float width = raster.x * (command.uv.u1 - command.uv.u0);
    const float height = raster.y * (command.uv.v1 - command.uv.v0);
    return std::fabs(c[1].x - c[0].x - width) <= 1 && std::fabs(c[3].y - c[0].y - height) <= 1;
}

// The area grown until every command it cuts through draws exactly when clipped to it.
SDL_Rect GrowToExactCuts(SDL_Rect area, const DrawList& list)
{
    for (bool grown = true; grown;) {
        grown = false;
        for (const DrawCommand& command : list.commands()) {
            const SDL_Rect bounds = PixelBounds(command, list);
            if (!SDL_HasIntersection(&area, &bounds) || Contains(area, bounds) || ExactWhenClipped(command)) continue;
            SDL_UnionRect(&area, &bounds, &area);
            grown = true;
        }
    }
    return area;
}

} // namespace

FrameSignature::Command FrameSignature::Describe(const DrawCommand& command, const DrawList& list)
{
    const DrawSource& source = command.source;
    Command described{.kind = command.kind,
                      .sprite = source.sprite != nullptr ? source.sprite->id() : 0,
                      .text = source.text != nullptr ? source.text->id : 0,
                      .stream = source.stream != nullptr ? source.stream->id() : 0,
                      .streamVersion = source.stream != nullptr ? source.stream->version() : 0,
                      .rasterWidth = source.rasterWidth,
                      .rasterHeight = source.rasterHeight,
                      .slice = source.slice,
                      .corners = command.corners,
                      .uv = command.uv,
                      .color = command.color,
                      .firstVertex = command.firstVertex,
                      .vertexCount = command.vertexCount,
                      .blurRadius = command.blurRadius,
                      .bounds = PixelBounds(command, list)};
    if (command.clip >= 0) described.clip = list.clips()[static_cast<std::size_t>(command.clip)];
    return described;
}

bool FrameSignature::Same(const Command& a, const Command& b)
{
    return a.kind == b.kind && a.sprite == b.sprite && a.text == b.text && a.stream == b.stream &&
           a.streamVersion == b.streamVersion && a.rasterWidth == b.rasterWidth &&
           a.rasterHeight == b.rasterHeight && a.slice == b.slice && a.corners == b.corners && SameUv(a.uv, b.uv) &&
           SameColor(a.color, b.color) && SameRect(a.clip, b.clip) && a.firstVertex == b.firstVertex &&
           a.vertexCount == b.vertexCount && a.blurRadius == b.blurRadius;
}

FrameDifference FrameSignature::Compare(const DrawList& list, Color background) const
{
    const FrameDifference everything{};
    if (!_recorded || list.width() != _width || list.height() != _height) return everything;
    if (!SameColor(ToSdlColor(background), _background)) return everything;
    const std::vector<DrawCommand>& commands = list.commands();
    if (commands.size() != _commands.size() || list.vertices().size() != _vertices.size()) return everything;
    SDL_Rect area{0, 0, 0, 0};
    const auto include = [&area](const SDL_Rect& bounds) {
        if (SDL_RectEmpty(&bounds)) return;
        if (SDL_RectEmpty(&area)) {
            area = bounds;
        } else {
            SDL_UnionRect(&area, &bounds, &area);
        }
    };
    bool blurs = false;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        blurs = blurs || commands[i].kind == DrawKind::Blur;
        const Command now = Describe(commands[i], list);
        if (Same(now, _commands[i])) continue;
        include(_commands[i].bounds);
        include(now.bounds);
    }
    for (std::size_t i = 0; i < _vertices.size(); ++i) {
        if (!SameVertex(_vertices[i], list.vertices()[i])) return everything;
    }
    return Area(SDL_RectEmpty(&area) ? area : GrowToExactCuts(area, list), blurs);
}

FrameDifference FrameSignature::Area(const SDL_Rect& area, bool blurs) const
{
    const SDL_Rect target{0, 0, _width, _height};
    SDL_Rect inside{0, 0, 0, 0};
    if (!SDL_IntersectRect(&area, &target, &inside)) return {.change = FrameChange::None};
    const float share = static_cast<float>(inside.w) * static_cast<float>(inside.h) /
                        (static_cast<float>(_width) * static_cast<float>(_height));
    // NOTE: a blur reads back what is under it, which a partial redraw would read half old.
    if (blurs || share > MAX_AREA_SHARE) return {};
    return {.change = FrameChange::Area, .area = inside};
}

void FrameSignature::Record(const DrawList& list, Color background)
{
    _recorded = true;
    _width = list.width();
    _height = list.height();
    _background = ToSdlColor(background);
    _commands.clear();
    for (const DrawCommand& command : list.commands()) _commands.push_back(Describe(command, list));
    _vertices = list.vertices();
}

void FrameSignature::Clear() { _recorded = false; }

} // namespace brindo
