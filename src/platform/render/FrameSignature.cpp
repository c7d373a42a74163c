/*
 * Records a draw list as plain values and works out which pixels the next list would change.
 * Record copies the frame; Compare pairs the new commands with the recorded ones by index and
 * collects the old and new bounds of those that differ. Separate then merges and grows these
 * rectangles until a clipped redraw gives the same pixels as a whole one, and Areas decides
 * whether a partial redraw is worth it. A difference that cannot be tied to single commands is
 * reported as the whole frame.
 */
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

// SDL finds no intersection with an empty rectangle, so an empty `inner` counts as not contained.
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
    // An unsliced sprite with a fixed raster keeps its own size whatever size the command asked
    // for, as the renderer's cache key does too.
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
    // Corner 0 is the top left, 1 the top right and 3 the bottom left. The strict comparisons also
    // turn away mirrored quads and those without width or height.
    const bool upright = std::fabs(c[0].y - c[1].y) < EPSILON && std::fabs(c[0].x - c[3].x) < EPSILON &&
                         c[1].x > c[0].x && c[3].y > c[0].y;
    if (!upright) return false;
    const DrawSource& source = command.source;
    if (!source.IsPicture()) return true;
    if (command.uv.u0 > command.uv.u1 || command.uv.v0 > command.uv.v1) return false;
    const Vector2 raster = RasterSize(source);
    // A raster 200 wide shown with u from 0 to 0.5 should cover 100 pixels: a quad 100.6 wide
    // passes as one to one, one 102 wide does not.
    const float width = raster.x * (command.uv.u1 - command.uv.u0);
    const float height = raster.y * (command.uv.v1 - command.uv.v0);
    return std::fabs(c[1].x - c[0].x - width) <= 1 && std::fabs(c[3].y - c[0].y - height) <= 1;
}

// The area grown until every command it cuts through draws exactly when clipped to it.
SDL_Rect GrowToExactCuts(SDL_Rect area, const DrawList& list)
{
    // Each growth can make the area cut a command that was already passed, so the list is walked
    // again until a pass changes nothing. It ends because a command whose bounds were taken in is
    // contained from then on.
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

bool Touch(const SDL_Rect& a, const SDL_Rect& b)
{
    // One pixel of margin makes neighbours count as touching: with `a` covering x 0 to 9, a `b`
    // starting at x 10 touches it and one starting at x 11 does not.
    const SDL_Rect grown{a.x - 1, a.y - 1, a.w + 2, a.h + 2};
    return SDL_HasIntersection(&grown, &b) == SDL_TRUE;
}

// Joins the areas that overlap or touch, until those left are apart.
void JoinTouching(std::vector<SDL_Rect>& areas)
{
    // A joined rectangle may reach one that was compared before it grew, so passes repeat until
    // none joins anything.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size();) {
                if (!Touch(areas[i], areas[j])) {
                    ++j;
                    continue;
                }
                SDL_UnionRect(&areas[i], &areas[j], &areas[i]);
                // The last area fills the gap, and `j` stays where it is so that the moved one is
                // compared too.
                areas[j] = areas.back();
                areas.pop_back();
                joined = true;
            }
        }
    }
}

// The areas apart from each other, each grown until every command it cuts through draws exactly when clipped to it.
std::vector<SDL_Rect> Separate(std::vector<SDL_Rect> areas, const DrawList& list)
{
    // The two steps undo each other's result: growing can bring areas together, and the rectangle
    // around two joined areas can cut new commands. Only a round without growth leaves the areas
    // both apart and exact.
    for (bool grown = true; grown;) {
        JoinTouching(areas);
        grown = false;
        for (SDL_Rect& area : areas) {
            const SDL_Rect before = area;
            area = GrowToExactCuts(area, list);
            grown = grown || !SDL_RectEquals(&before, &area);
        }
    }
    return areas;
}

} // namespace

FrameSignature::Command FrameSignature::Describe(const DrawCommand& command, const DrawList& list)
{
    const DrawSource& source = command.source;
    // Ids, versions and bounds are taken now, because the sprites, the texts and the list itself
    // may be gone when the next frame is compared.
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
    // Without a clip the default width of -1 stays, which keeps "no clip" distinct from an empty
    // clip of width 0.
    if (command.clip >= 0) described.clip = list.clips()[static_cast<std::size_t>(command.clip)];
    return described;
}

bool FrameSignature::Same(const Command& a, const Command& b)
{
    // The bounds are left out: they only tell where a change lies. Mesh commands compare just
    // their vertex range here, and Compare checks the vertices themselves.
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
    // Commands are paired by index, so one added or removed would shift all that follow; differing
    // counts end the comparison before any indexing.
    if (commands.size() != _commands.size() || list.vertices().size() != _vertices.size()) return everything;
    std::vector<SDL_Rect> areas;
    const auto include = [&areas](const SDL_Rect& bounds) {
        if (!SDL_RectEmpty(&bounds)) areas.push_back(bounds);
    };
    bool blurs = false;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        // Noted before the unchanged commands are skipped, since a blur that did not change itself
        // still shows what changed beneath it.
        blurs = blurs || commands[i].kind == DrawKind::Blur;
        const Command now = Describe(commands[i], list);
        if (Same(now, _commands[i])) continue;
        // Both places need redrawing: the old one to uncover what was behind the command, the new
        // one to show it.
        include(_commands[i].bounds);
        include(now.bounds);
    }
    for (std::size_t i = 0; i < _vertices.size(); ++i) {
        // A vertex is not traced back to the command that uses it, so a single changed one redraws
        // the whole frame.
        if (!SameVertex(_vertices[i], list.vertices()[i])) return everything;
    }
    return Areas(Separate(std::move(areas), list), blurs);
}

FrameDifference FrameSignature::Areas(std::vector<SDL_Rect> areas, bool blurs) const
{
    const SDL_Rect target{0, 0, _width, _height};
    float covered = 0;
    std::erase_if(areas, [&](SDL_Rect& area) {
        if (!SDL_IntersectRect(&area, &target, &area)) return true;
        covered += static_cast<float>(area.w) * static_cast<float>(area.h);
        return false;
    });
    if (areas.empty()) return {.change = FrameChange::None, .areas = {}};
    // The areas are apart, so no pixel is counted twice. On a 1000 by 800 target, one area of 500
    // by 800 gives 0.5 and is still redrawn alone; 501 by 800 is redrawn whole. An empty target
    // leaves no areas and returns before this division.
    const float share = covered / (static_cast<float>(_width) * static_cast<float>(_height));
    // NOTE: a blur reads back what is under it, which a partial redraw would read half old.
    if (blurs || share > MAX_AREA_SHARE) return {};
    return {.change = FrameChange::Area, .areas = std::move(areas)};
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

// The old values stay in memory but are not read again, as Compare tests this flag first.
void FrameSignature::Clear() { _recorded = false; }

} // namespace brindo
